#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ECS/ColliderComponent.h"
#include "ECS/EnemyComponent.h"
#include "ECS/SpriteComponent.h"
#include "ECS/TimerComponent.h"
#include "ECS/TransformComponent.h"
#include "Game.h"
#include "Map.h"
#include "common/PlayFixture.h"

// The player stands in room (10, 10), which the room table does not know: no room is ever built
// there but ours, and no enemy of the roster wakes.
class FrameRulesTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        if (HasFatalFailure()) return;
        playerTransform().mapPos = Vector2D(10, 10);
    }

    // A motionless enemy of `profile` at (x, y), 70 x 70, with 1000 hit points.
    static Entity* enemyAt(int x, int y, unsigned int profile, int mapx = 10, int mapy = 10) {
        Game::makenemy(0.0f, 70, 70, x, y, mapx, mapy, 1000, "res/img/happy.png", profile);
        return enemies.back();
    }

    // The explosions standing now, in the order made.
    static std::vector<Vector2D> explosions() {
        std::vector<Vector2D> found;
        for (Entity* e : players) {
            if (e != &player && e->isActive())
                found.push_back(e->getComponent<TransformComponent>().position);
        }
        return found;
    }

    // Clears the shots, bullets and explosions of an earlier case and the enemies made here.
    void clearField() {
        for (Entity* e : projectiles) e->destroy();
        for (Entity* e : bullets) e->destroy();
        for (Entity* e : players) {
            if (e != &player) e->destroy();
        }
        for (Entity* e : enemies) {
            if (e->getComponent<EnemyComponent>().mapx == 10 ||
                e->getComponent<EnemyComponent>().mapx == 11) {
                e->destroy();
            }
        }
        frame();
    }
};

// --- walls -------------------------------------------------------------------------------------

TEST_F(FrameRulesTest, WallUndoesEveryMoveThatStartsInsideIt) {
    // A wall at (420, 350); the player walks right at 6 pixels a frame from (350, 350), then turns back.
    buildRoom({{12, 10, 'b'}});
    placePlayer(350, 350);
    const SDL_Keycode none = 0;
    const struct {
        SDL_Keycode key;
        float x;
    } steps[] = {
        {SDLK_RIGHT, 350}, // the velocity takes effect from the next frame
        {none, 356},       {none, 362}, {none, 368},      {none, 374},
        {none, 380},       {none, 386}, // the first move into the wall stands: it started outside
        {none, 386},       {none, 386}, {SDLK_LEFT, 386}, // still moving right in this frame: undone
        {none, 386}, // the first move away started inside: undone as well
        {none, 380},       {none, 374},
    };
    int f = 0;
    for (const auto& s : steps) {
        ++f;
        if (s.key != none) pushKey(SDL_KEYDOWN, s.key);
        frame();
        EXPECT_EQ(playerTransform().position.x, s.x) << "frame " << f;
        EXPECT_EQ(playerTransform().position.y, 350.0f) << "frame " << f;
    }
}

TEST_F(FrameRulesTest, WallOpenedInThisFrameStillBlocksItsLastMove) {
    buildRoom({{12, 10, 'p'}}); // a lock of key 1
    placePlayer(350, 350);
    pushKey(SDL_KEYDOWN, SDLK_RIGHT);
    frames(9);
    ASSERT_EQ(playerTransform().position.x, 386.0f);
    kred = true;
    frame();
    EXPECT_EQ(playerTransform().position.x, 386.0f) << "the lock vanished in this update but still counts";
    frame();
    EXPECT_EQ(playerTransform().position.x, 392.0f);
}

TEST_F(FrameRulesTest, FirstMoveInANewRoomTestsTheRectangleFromTheOldRoom) {
    placePlayer(-28, 350);
    pushKey(SDL_KEYDOWN, SDLK_LEFT);
    frames(2);
    ASSERT_EQ(playerTransform().mapPos.x, 11.0f);
    ASSERT_EQ(playerTransform().position.x, 699.0f);
    // The new room has a wall at the far left, where the rectangle noted in the old room lies.
    buildRoom({{0, 10, 'b'}});
    maploaded = true;
    frame();
    EXPECT_EQ(playerTransform().position.x, 699.0f) << "undone by a wall across the canvas";
    frame();
    EXPECT_EQ(playerTransform().position.x, 693.0f);
}

// --- screen edges ------------------------------------------------------------------------------

TEST_F(FrameRulesTest, EdgesMoveThePlayerToTheNeighbouringRoomOnlyPastTheirThresholds) {
    const struct {
        float x, y;
        float dx, dy; // change of the room coordinates
        float xAfter, yAfter;
    } cases[] = {
        {-30, 350, 0, 0, -30, 350},        {-30.5f, 350, 1, 0, 699, 350},
        {700, 350, 0, 0, 700, 350},        {700.5f, 350, -1, 0, -29, 350},
        {350, -30, 0, 0, 350, -30},        {350, -30.5f, 0, 1, 350, 699},
        {350, 700, 0, 0, 350, 700},        {350, 700.5f, 0, -1, 350, -29},
        {-30.5f, -30.5f, 1, 1, 699, 699},  {700.5f, 700.5f, -1, -1, -29, -29},
        {-30.5f, 700.5f, 1, -1, 699, -29}, {700.5f, -30.5f, -1, 1, -29, 699},
        {-29, 699, 0, 0, -29, 699}, // where an exit leaves the player
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("from " + std::to_string(c.x) + "," + std::to_string(c.y));
        playerTransform().mapPos = Vector2D(10, 10);
        maploaded = true;
        placePlayer(c.x, c.y);
        frame();
        const TransformComponent& t = playerTransform();
        EXPECT_EQ(t.mapPos.x, 10 + c.dx);
        EXPECT_EQ(t.mapPos.y, 10 + c.dy);
        EXPECT_EQ(t.position.x, c.xAfter);
        EXPECT_EQ(t.position.y, c.yAfter);
        EXPECT_EQ(maploaded, c.dx == 0 && c.dy == 0) << "a crossing asks the room table again";
    }
}

// --- the player's shots ------------------------------------------------------------------------

TEST_F(FrameRulesTest, ShotsHurtOnlyShownEnemiesOfNonZeroProfile) {
    struct Case {
        const char* name;
        std::vector<Entity*> (*make)();
        int hurt; // enemies hurt, one explosion each
    };
    const Case cases[] = {
        {"a shown chaser", [] { return std::vector<Entity*>{enemyAt(140, 140, 3)}; }, 1},
        {"profile 0", [] { return std::vector<Entity*>{enemyAt(140, 140, 0)}; }, 0},
        {"a chaser of another room", [] { return std::vector<Entity*>{enemyAt(140, 140, 3, 11, 10)}; }, 0},
        {"two shown chasers",
         [] {
             return std::vector<Entity*>{enemyAt(140, 140, 3), enemyAt(120, 130, 4)};
         },
         2},
    };
    pdamamge = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearField();
        const std::vector<Entity*> made = c.make();
        Game::shyoot(150.3f, 160.8f, 0, 0, false, nullptr);
        Entity* shot = projectiles.back();
        frame();
        int hurt = 0;
        for (Entity* e : made) hurt += e->getComponent<EnemyComponent>().currentHP() == 993 ? 1 : 0;
        EXPECT_EQ(hurt, c.hurt);
        const std::vector<Vector2D> booms = explosions();
        ASSERT_EQ(static_cast<int>(booms.size()), c.hurt);
        for (const Vector2D& b : booms) {
            EXPECT_EQ(b.x, 150.0f) << "at the shot";
            EXPECT_EQ(b.y, 160.0f);
        }
        EXPECT_EQ(shot->isActive(), c.hurt == 0) << "a shot that hurts is spent";
    }
}

TEST_F(FrameRulesTest, ExplosionStandsAtTheShotPositionTruncatedTowardZero) {
    const struct { float x, y, boomX, boomY; } cases[] = {{-0.7f, 12.9f, 0, 12}, {30.99f, 0.5f, 30, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        clearField();
        enemyAt(0, 0, 3);
        Game::shyoot(c.x, c.y, 0, 0, false, nullptr);
        frame();
        const std::vector<Vector2D> booms = explosions();
        ASSERT_EQ(booms.size(), 1u);
        EXPECT_EQ(booms[0].x, c.boomX);
        EXPECT_EQ(booms[0].y, c.boomY);
    }
}

TEST_F(FrameRulesTest, ShotFiredInThisFrameTestsTheEmptyRectangle) {
    // Its collider has not been updated yet: (0, 0, 0, 0) reaches an enemy at the canvas origin.
    Entity* far = enemyAt(0, 0, 3);
    pdamamge = 10;
    press(SDLK_w);
    release(SDLK_w);
    EXPECT_EQ(far->getComponent<EnemyComponent>().currentHP(), 990);
    const std::vector<Vector2D> booms = explosions();
    ASSERT_EQ(booms.size(), 1u);
    EXPECT_EQ(booms[0].x, 350.0f) << "where the shot stands";
    EXPECT_EQ(booms[0].y, 350.0f);
    ASSERT_EQ(projectiles.size(), 1u);
    EXPECT_FALSE(projectiles[0]->isActive());
}

TEST_F(FrameRulesTest, BombGoesOffOncePerShotAndLetsTheShotFlyOn) {
    struct Case {
        const char* name;
        int shots;
        bool hidden;
        bool enemy; // a chaser overlapping the shot as well
        int bullets;
        int booms;
    };
    const Case cases[] = {
        {"one shot", 1, false, false, 4, 1},
        {"two shots in one frame", 2, false, false, 8, 2},
        {"a hidden bomb", 1, true, false, 0, 0},
        {"a shot that also hurts an enemy", 1, false, true, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearField();
        buildRoom({{4, 4, 'v'}});
        Entity* bomb = entityAt(bombs, 140, 140);
        ASSERT_NE(bomb, nullptr);
        bomb->getComponent<SpriteComponent>().rendersprite = !c.hidden;
        Entity* chaser = c.enemy ? enemyAt(120, 120, 3) : nullptr;
        for (int i = 0; i < c.shots; ++i) Game::shyoot(150, 150, 0, 0, false, nullptr);
        frame();
        EXPECT_EQ(static_cast<int>(bullets.size()), c.bullets);
        EXPECT_EQ(static_cast<int>(explosions().size()), c.booms);
        EXPECT_EQ(bomb->isActive(), c.bullets == 0);
        int flying = 0;
        for (Entity* p : projectiles) flying += p->isActive() ? 1 : 0;
        EXPECT_EQ(flying, c.enemy ? 0 : c.shots) << "a bomb does not stop a shot";
        if (chaser != nullptr) {
            EXPECT_EQ(chaser->getComponent<EnemyComponent>().currentHP(), 1000 - pdamamge);
        }
        if (c.bullets == 4) {
            const Vector2D velocities[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (int i = 0; i < 4; ++i) {
                const TransformComponent& t = bullets[i]->getComponent<TransformComponent>();
                EXPECT_EQ(t.position.x, 140.0f) << "bullet " << i;
                EXPECT_EQ(t.position.y, 140.0f) << "bullet " << i;
                EXPECT_EQ(t.velocity.x, velocities[i].x) << "bullet " << i;
                EXPECT_EQ(t.velocity.y, velocities[i].y) << "bullet " << i;
            }
        }
    }
}

TEST_F(FrameRulesTest, MovingShotSetsOffABombAndFliesOn) {
    buildRoom({{4, 4, 'v'}});
    Game::shyoot(140, 140, 1, 0, false, nullptr);
    Entity* shot = projectiles.back();
    frame();
    EXPECT_EQ(bullets.size(), 4u);
    frames(2);
    EXPECT_TRUE(shot->isActive());
    EXPECT_EQ(shot->getComponent<TransformComponent>().position.x, 158.0f);
    EXPECT_EQ(bullets.size(), 4u) << "the bomb went off once";
}

// --- pickup animation ------------------------------------------------------------------------------

// Every pickup of every kind is set to play "Star" in every frame, whatever it played in between.
// Each pickup's own table gets a "Star" that shows row 2 of its sheet (the real one shows row 0, as
// "Idle" does), so the row a pickup shows tells that "Star" was the animation played.
TEST_F(FrameRulesTest, EveryPickupPlaysStarInEveryFrame) {
    // Every kind of pickup, in this order on the map, off the player's way.
    const char kinds[] = {'a', 'k', 'l', 'm', 'n', 'o', 's', 't', 'u', 'w', 'x', 'z'};
    buildRoom({{2, 2, 'a'},
               {4, 2, 'k'},
               {6, 2, 'l'},
               {8, 2, 'm'},
               {10, 2, 'n'},
               {12, 2, 'o'},
               {2, 4, 's'},
               {4, 4, 't'},
               {6, 4, 'u'},
               {8, 4, 'w'},
               {10, 4, 'x'},
               {12, 4, 'z'}});
    frame();
    ASSERT_EQ(stars.size(), std::size(kinds)) << "the pickups of the room before are gone";
    for (Entity* s : stars) s->getComponent<SpriteComponent>().animations["Star"] = Animation(2, 1, 1);
    for (int f = 1; f <= 3; ++f) {
        for (Entity* s : stars) s->getComponent<SpriteComponent>().Play(f == 2 ? "Idle" : "Die");
        frame();
        ASSERT_EQ(stars.size(), std::size(kinds)) << "no pickup was taken";
        for (std::size_t i = 0; i < stars.size(); ++i) {
            const SpriteComponent& sprite = stars[i]->getComponent<SpriteComponent>();
            EXPECT_EQ(sprite.animIndex, 2) << "frame " << f << ", pickup '" << kinds[i] << "'";
            EXPECT_EQ(sprite.source().y, 70) << "frame " << f << ", pickup '" << kinds[i] << "'";
        }
    }
}
