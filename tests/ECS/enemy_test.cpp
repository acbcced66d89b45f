#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/rooms_helpers.h"
#include "ECS/EnemyComponent.h"
#include "ECS/ShooterComponent.h"
#include "ECS/SpriteComponent.h"
#include "ECS/TransformComponent.h"
#include "Game.h"

namespace {

// Test enemies live in room (7, 7), which no room and no enemy of the game uses.
class EnemyTest : public OwnResGameTest {
protected:
    void SetUp() override {
        OwnResGameTest::SetUp();
        if (HasFatalFailure()) return;
        playerRoom(7, 7);
    }

    static void playerRoom(float x, float y) {
        player.getComponent<TransformComponent>().mapPos = Vector2D(x, y);
    }
    static void playerAt(float x, float y) {
        player.getComponent<TransformComponent>().position = Vector2D(x, y);
    }

    // An enemy made the way the roster makes them, in room (7, 7).
    static Entity& makeEnemy(unsigned profile, int hp, float x = 100, float y = 100, float speed = 0.0f,
                             int sizex = 70, int sizey = 70) {
        Game::makenemy(speed, sizex, sizey, int(x), int(y), 7, 7, hp, "res/img/happy.png", profile);
        return manager.entityAt(manager.entityCount() - 1);
    }
    static EnemyComponent& enemyOf(Entity& e) { return e.getComponent<EnemyComponent>(); }
    static TransformComponent& transformOf(Entity& e) { return e.getComponent<TransformComponent>(); }

    // The velocities of the enemy bullets among `made`, in order.
    static std::vector<Vector2D> bulletVelocities(const std::vector<Entity*>& made, float x, float y) {
        std::vector<Vector2D> out;
        for (Entity* e : made) {
            if (!e->hasGroup(groupBullets)) continue;
            const TransformComponent& t = transformOf(*e);
            EXPECT_EQ(t.position.x, x);
            EXPECT_EQ(t.position.y, y);
            out.push_back(t.velocity);
        }
        return out;
    }
    static void expectVelocities(const std::vector<Vector2D>& got, const std::vector<Vector2D>& want) {
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(got[i].x, want[i].x) << "bullet " << i;
            EXPECT_EQ(got[i].y, want[i].y) << "bullet " << i;
        }
    }
    // The explosions of size 2 among `made`.
    static std::vector<Entity*> bigExplosions(const std::vector<Entity*>& made) {
        std::vector<Entity*> out;
        for (Entity* e : made) {
            if (e->hasGroup(groupPlayer) && transformOf(*e).scale == 2) out.push_back(e);
        }
        return out;
    }
    // The enemy is gone, and of the entities made after `marker` exactly one is an explosion of
    // size 2, at (x, y).
    static void expectDiedWithOneExplosionAt(const Entity& enemy, Entity* marker, float x, float y) {
        EXPECT_FALSE(enemy.isActive());
        const auto booms = bigExplosions(rooms::entitiesAfter(marker));
        ASSERT_EQ(booms.size(), 1u);
        EXPECT_EQ(transformOf(*booms[0]).position.x, x);
        EXPECT_EQ(transformOf(*booms[0]).position.y, y);
    }
};

const std::vector<Vector2D> burstOfFour = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
const std::vector<Vector2D> burstOfEight = {{1, 0},  {-1, 0}, {0, 1},   {0, -1},
                                            {1, -1}, {-1, 1}, {-1, -1}, {1, 1}};

} // namespace

// A profile 2 enemy hit by two shots in one frame plays its sound twice and fires two bursts of
// four, each in the order (1, 0), (-1, 0), (0, 1), (0, -1), from its corner.
TEST_F(EnemyTest, Profile2HitTwiceInOneFrameFiresEightBullets) {
    Entity& enemy = makeEnemy(2, 150);
    frame();
    ASSERT_TRUE(enemy.getComponent<SpriteComponent>().rendersprite) << "awake in its room";
    Game::shyoot(100, 100, 0, 0, false, nullptr);
    Game::shyoot(110, 100, 0, 0, false, nullptr);
    Entity* marker = rooms::lastActiveEntity();
    frame();
    std::vector<Vector2D> want = burstOfFour;
    want.insert(want.end(), burstOfFour.begin(), burstOfFour.end());
    expectVelocities(bulletVelocities(rooms::entitiesAfter(marker), 100, 100), want);
    EXPECT_EQ(enemyOf(enemy).currentHP(), 130);
    EXPECT_EQ(rooms::channelsPlaying("xw"), 2);
}

// An enemy of 50 hit points hit once a frame by shots of damage 10 lives through its fifth hit and
// explodes in its next update, at its position truncated toward zero, with size 2.
TEST_F(EnemyTest, FiftyHitPointEnemyDiesInTheUpdateAfterItsFifthHit) {
    Entity& enemy = makeEnemy(3, 50, 200, 300);
    frame();
    for (int hit = 1; hit <= 5; ++hit) {
        Game::shyoot(200, 300, 0, 0, false, nullptr);
        Entity* marker = rooms::lastActiveEntity();
        frame();
        ASSERT_TRUE(enemy.isActive()) << "after hit " << hit;
        EXPECT_EQ(enemyOf(enemy).currentHP(), 50 - 10 * hit);
        EXPECT_TRUE(bigExplosions(rooms::entitiesAfter(marker)).empty()) << "after hit " << hit;
    }
    transformOf(enemy).position = Vector2D(200.75f, 300.5f);
    Entity* marker = rooms::lastActiveEntity();
    frame();
    expectDiedWithOneExplosionAt(enemy, marker, 200.0f, 300.0f);
    EXPECT_GE(rooms::channelsPlaying("boom"), 1);
}

// At 0 hit points or fewer an enemy explodes and goes, exactly 0 included; the boss (6) and profile 7
// never do; profiles without a role of their own die like the others.
TEST_F(EnemyTest, DeathByProfile) {
    struct Case {
        unsigned profile;
        int hp, damage;
        bool dies;
    };
    const Case cases[] = {
        {3, 10, 10, true}, {3, 10, 9, false},  {3, 10, 25, true},  {0, 10, 10, true},
        {1, 10, 10, true}, {2, 10, 10, true},  {4, 10, 10, true},  {5, 10, 10, true},
        {9, 10, 10, true}, {7, 10, 30, false}, {6, 10, 10, false}, {6, 10, 500, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("profile " + std::to_string(c.profile) + ", " + std::to_string(c.hp) +
                     " hit points, damage " + std::to_string(c.damage));
        Entity& enemy = makeEnemy(c.profile, c.hp);
        enemy.update();
        enemyOf(enemy).damage(c.damage);
        Entity* marker = rooms::lastActiveEntity();
        enemy.update();
        EXPECT_EQ(enemy.isActive(), !c.dies);
        EXPECT_EQ(bigExplosions(rooms::entitiesAfter(marker)).size(), c.dies ? 1u : 0u);
        EXPECT_EQ(gameOver, c.profile == 6) << "only the boss wins the game";
        gameOver = false;
        enemy.destroy();
    }
}

// A defeated boss stays, calls win in every frame (a dormant one too, which then restores its hit
// points) and fires a burst of eight at every hit.
TEST_F(EnemyTest, DefeatedBossWinsEveryFrameAndFiresBurstsOfEight) {
    startPlaying();
    playerRoom(7, 7);
    Entity& boss = makeEnemy(6, 10, 350, 350, 0.0f, 99, 41);
    frame();
    for (int hit = 0; hit < 2; ++hit) {
        SCOPED_TRACE("hit " + std::to_string(hit + 1));
        Entity* marker = rooms::lastActiveEntity();
        enemyOf(boss).damage(10);
        expectVelocities(bulletVelocities(rooms::entitiesAfter(marker), 350, 350), burstOfEight);
    }
    EXPECT_EQ(enemyOf(boss).currentHP(), -10);
    for (int f = 0; f < 3; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        gameOver = false;
        frontground.getComponent<SpriteComponent>().changeTexture(" ");
        frame();
        EXPECT_TRUE(gameOver);
        EXPECT_TRUE(boss.isActive());
        Canvas canvas;
        frontground.draw();
        EXPECT_EQ(canvas.at(350, 350), rooms::colourOf("fg/win.png"));
    }
    playerRoom(8, 7);
    gameOver = false;
    frame();
    EXPECT_TRUE(gameOver) << "a dormant frame still calls win";
    EXPECT_EQ(enemyOf(boss).currentHP(), 10);
}

// The pattern rule of profile 1 writes the velocity by the player's position, later lines replacing
// earlier ones and strict bounds leaving a component as it was.
TEST_F(EnemyTest, PatternRuleOfProfile1) {
    Entity& enemy = makeEnemy(1, 300, 350, 350, 1.0f, 140, 70);
    struct Case {
        float px, py, vx, vy;
    };
    const float kx = 0.25f, ky = -0.75f; // the velocity before the update
    const Case cases[] = {
        {175, 600, kx, ky}, {100, 100, 1, 1},  {200, 200, -1, ky}, {400, 400, kx, -1}, {100, 600, -1, -1},
        {300, 600, 1, ky},  {400, 600, kx, 1}, {350, 350, kx, ky}, {525, 525, kx, ky}, {600, 100, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("player at (" + std::to_string(c.px) + ", " + std::to_string(c.py) + ")");
        playerAt(c.px, c.py);
        transformOf(enemy).velocity = Vector2D(kx, ky);
        enemyOf(enemy).update();
        EXPECT_EQ(transformOf(enemy).velocity.x, c.vx);
        EXPECT_EQ(transformOf(enemy).velocity.y, c.vy);
    }
}

// The chase rule heads for the player on each axis where they differ and leaves the velocity of an
// axis where they are level; profile 5 (and any above 7) does not move at all.
TEST_F(EnemyTest, ChaseRuleLeavesALevelAxisUnchanged) {
    struct Case {
        float px, py, vx, vy;
    };
    const float kx = 0.25f, ky = -0.75f;
    const Case chase[] = {
        {350, 500, kx, 0.5f}, {200, 350, -0.5f, ky}, {350, 350, kx, ky}, {400, 100, 0.5f, -0.5f}};
    const Case still[] = {{350, 500, kx, ky}, {200, 350, kx, ky}, {400, 100, kx, ky}};
    for (unsigned profile : {0u, 2u, 3u, 4u, 6u, 7u, 5u, 9u}) {
        Entity& enemy = makeEnemy(profile, 100, 350, 350, 0.5f);
        const bool moves = profile != 5 && profile != 9;
        for (const Case& c : moves ? std::vector<Case>(std::begin(chase), std::end(chase))
                                   : std::vector<Case>(std::begin(still), std::end(still))) {
            SCOPED_TRACE("profile " + std::to_string(profile) + ", player at (" + std::to_string(c.px) +
                         ", " + std::to_string(c.py) + ")");
            playerAt(c.px, c.py);
            transformOf(enemy).velocity = Vector2D(kx, ky);
            enemyOf(enemy).update();
            EXPECT_EQ(transformOf(enemy).velocity.x, c.vx);
            EXPECT_EQ(transformOf(enemy).velocity.y, c.vy);
        }
        enemy.destroy();
    }
}

// The edge rule turns an enemy back beyond 700 - sizex / 2 on both axes (sizey plays no part) and
// below 0, strictly.
TEST_F(EnemyTest, EdgeRuleBounds) {
    const float s = 0.5f, kx = 0.25f, ky = -0.75f;
    for (const auto& [sizex, bound] : {std::pair{200, 600}, {140, 630}, {99, 651}, {70, 665}}) {
        Entity& enemy = makeEnemy(5, 100, 350, 350, s, sizex, 10);
        struct Case {
            float x, y, vx, vy;
        };
        const float b = float(bound);
        const Case cases[] = {{b, b, kx, ky}, {b + 0.5f, b + 0.5f, -s, -s}, {-0.5f, -0.5f, s, s},
                              {0, 0, kx, ky}, {b + 0.5f, 100, -s, ky},      {100, b + 0.5f, kx, -s}};
        for (const Case& c : cases) {
            SCOPED_TRACE("sizex " + std::to_string(sizex) + ", enemy at (" + std::to_string(c.x) + ", " +
                         std::to_string(c.y) + ")");
            transformOf(enemy).position = Vector2D(c.x, c.y);
            transformOf(enemy).velocity = Vector2D(kx, ky);
            enemyOf(enemy).update();
            EXPECT_EQ(transformOf(enemy).velocity.x, c.vx);
            EXPECT_EQ(transformOf(enemy).velocity.y, c.vy);
        }
        enemy.destroy();
    }
}

// Outside its room an enemy is reset to its spawn point, still, at full hit points and hidden, in
// every frame; a profile 7 enemy below 0 hit points goes on firing until then.
TEST_F(EnemyTest, DormantEnemyReturnsToSpawnWithFullHitPoints) {
    for (unsigned profile : {3u, 1u, 7u}) {
        SCOPED_TRACE("profile " + std::to_string(profile));
        playerRoom(7, 7);
        playerAt(100, 100);
        Entity& enemy = makeEnemy(profile, 50, 100, 120, 0.3f);
        const std::size_t shots = bullets.size();
        for (int i = 0; i < 10; ++i) enemy.update();
        enemyOf(enemy).damage(profile == 7 ? 70 : 20);
        if (profile == 7) {
            for (int i = 0; i < 130; ++i) enemy.update();
            EXPECT_TRUE(enemy.isActive());
            EXPECT_EQ(bullets.size() - shots, 8u) << "volleys at its 70th and 140th counted update";
        } else {
            enemy.update();
        }
        EXPECT_TRUE(transformOf(enemy).position.x != 100.0f || transformOf(enemy).position.y != 120.0f)
            << "it moved while awake";
        EXPECT_TRUE(enemy.getComponent<SpriteComponent>().rendersprite);

        playerRoom(8, 7);
        for (int i = 0; i < 2; ++i) {
            enemy.update();
            const TransformComponent& t = transformOf(enemy);
            EXPECT_EQ(t.position.x, 100.0f);
            EXPECT_EQ(t.position.y, 120.0f);
            EXPECT_EQ(t.velocity.x, 0.0f);
            EXPECT_EQ(t.velocity.y, 0.0f);
            EXPECT_EQ(enemyOf(enemy).currentHP(), 50);
            EXPECT_FALSE(enemy.getComponent<SpriteComponent>().rendersprite);
        }
        enemy.destroy();
    }
}

// An enemy brought to exactly 0 hit points in the frame in which the player walks out of its room
// explodes and goes in its next update all the same: its death is judged before the player's absence
// makes it dormant and restores its hit points.
TEST_F(EnemyTest, EnemyAtZeroHitPointsDiesInTheFrameThePlayerLeavesItsRoom) {
    Entity& enemy = makeEnemy(3, 10, 200, 300);
    frame();
    ASSERT_TRUE(enemy.getComponent<SpriteComponent>().rendersprite) << "awake in its room";
    // The last hit and the step over the left edge of the canvas come in the same frame.
    Game::shyoot(200, 300, 0, 0, false, nullptr);
    playerAt(-30.5f, 350);
    frame();
    ASSERT_EQ(enemyOf(enemy).currentHP(), 0);
    ASSERT_EQ(player.getComponent<TransformComponent>().mapPos.x, 8.0f) << "the player left room (7, 7)";
    Entity* marker = rooms::lastActiveEntity();
    frame();
    expectDiedWithOneExplosionAt(enemy, marker, 200.0f, 300.0f);
}
