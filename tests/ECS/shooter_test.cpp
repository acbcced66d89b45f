#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/rooms_helpers.h"
#include "ECS/EnemyComponent.h"
#include "ECS/ProjectileComponent.h"
#include "ECS/ShooterComponent.h"
#include "ECS/SpriteComponent.h"
#include "ECS/TransformComponent.h"
#include "Game.h"
#include "Map.h"

namespace {

class ShooterTest : public OwnResGameTest {
protected:
    struct Shot {
        float x, y, vx, vy;
        bool operator==(const Shot& o) const { return x == o.x && y == o.y && vx == o.vx && vy == o.vy; }
    };
    // The enemy bullets made since the bullet list had `from` entries.
    static std::vector<Shot> bulletsSince(std::size_t from) {
        std::vector<Shot> out;
        for (std::size_t i = from; i < bullets.size(); ++i) {
            const TransformComponent& t = bullets[i]->getComponent<TransformComponent>();
            out.push_back({t.position.x, t.position.y, t.velocity.x, t.velocity.y});
        }
        return out;
    }
    static std::string describe(const std::vector<Shot>& shots) {
        std::string s;
        for (const Shot& b : shots) {
            s += "(" + std::to_string(b.vx) + ", " + std::to_string(b.vy) + ") from (" + std::to_string(b.x) +
                 ", " + std::to_string(b.y) + "); ";
        }
        return s.empty() ? "none" : s;
    }
};

} // namespace

// A turret fires one bullet per set flag on every `firerate`-th update, in the order left (1, 0),
// right (-1, 0), up (0, 1), down (0, -1), from its top-left corner, and nothing on the others; its
// count runs and resets with no flag set too.
TEST_F(ShooterTest, TurretFiresOnEveryFirerateUpdate) {
    struct Case {
        int firerate;
        bool l, r, u, d;
        int updates;
        std::vector<Shot> volley;
    };
    const Case cases[] = {
        {40, true, false, false, false, 120, {{100, 200, 1, 0}}},
        {1,
         true,
         true,
         true,
         true,
         3,
         {{100, 200, 1, 0}, {100, 200, -1, 0}, {100, 200, 0, 1}, {100, 200, 0, -1}}},
        {13, false, true, false, true, 26, {{100, 200, -1, 0}, {100, 200, 0, -1}}},
        {40, false, false, false, false, 81, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("fire rate " + std::to_string(c.firerate) + ", flags " + std::to_string(c.l) +
                     std::to_string(c.r) + std::to_string(c.u) + std::to_string(c.d));
        Entity& turret = manager.addEntity();
        turret.addComponent<TransformComponent>(100, 200);
        ShooterComponent& s =
            turret.addComponent<ShooterComponent>(c.firerate, c.l, c.r, c.u, c.d, "res/img/obst.png", false);
        for (int i = 1; i <= c.updates; ++i) {
            const std::size_t before = bullets.size();
            turret.update();
            const auto made = bulletsSince(before);
            const auto expected = i % c.firerate == 0 ? c.volley : std::vector<Shot>{};
            EXPECT_TRUE(made == expected)
                << "update " << i << ": made " << describe(made) << " expected " << describe(expected);
            EXPECT_EQ(s.counted(), i % c.firerate) << "update " << i;
        }
        turret.destroy();
    }
}

// An enemy's shooter counts only while the player is in the enemy's room: a count of 10 pauses while
// the player is away and fires on the third update after the player is back.
TEST_F(ShooterTest, EnemyShooterPausesOutsideItsRoom) {
    TransformComponent& playerT = player.getComponent<TransformComponent>();
    playerT.mapPos = Vector2D(7, 7);
    Game::makenemy(0.0f, 140, 70, 350, 350, 7, 7, 300, "res/img/face.png", 1);
    Entity& enemy = manager.entityAt(manager.entityCount() - 1);
    ShooterComponent& s = enemy.getComponent<ShooterComponent>();
    const std::size_t start = bullets.size();
    for (int i = 0; i < 10; ++i) enemy.update();
    EXPECT_EQ(s.counted(), 10);
    playerT.mapPos = Vector2D(8, 7);
    for (int i = 0; i < 20; ++i) enemy.update();
    EXPECT_EQ(s.counted(), 10) << "paused while the player is away";
    EXPECT_EQ(bullets.size(), start);
    playerT.mapPos = Vector2D(7, 7);
    enemy.update();
    enemy.update();
    EXPECT_EQ(bullets.size(), start) << "nothing on the first two updates back";
    enemy.update();
    const std::vector<Shot> volley = {
        {350, 350, 1, 0}, {350, 350, -1, 0}, {350, 350, 0, 1}, {350, 350, 0, -1}};
    EXPECT_TRUE(bulletsSince(start) == volley) << describe(bulletsSince(start));
    EXPECT_EQ(s.counted(), 0);
}

// An enemy's shooter truncates the player's room coordinates toward zero before comparing them.
TEST_F(ShooterTest, EnemyShooterComparesTruncatedRoomCoordinates) {
    Game::makenemy(0.0f, 140, 70, 350, 350, 0, -3, 300, "res/img/face.png", 1);
    Entity& enemy = manager.entityAt(manager.entityCount() - 1);
    ShooterComponent& s = enemy.getComponent<ShooterComponent>();
    struct Case {
        float x, y;
        bool counts;
    };
    const Case cases[] = {{0, -3, true},  {0.9f, -3.9f, true}, {-0.9f, -3.2f, true}, {1, -3, false},
                          {0, -4, false}, {0, -2.5f, false},   {-1, -3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("player in room (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")");
        player.getComponent<TransformComponent>().mapPos = Vector2D(c.x, c.y);
        const int before = s.counted();
        enemy.getComponent<ShooterComponent>().update();
        EXPECT_EQ(s.counted(), before + (c.counts ? 1 : 0));
    }
}

// A shot leaves only when its corner is strictly beyond 700 or below -35 on an axis, tested after its
// own move in the same update.
TEST_F(ShooterTest, ShotsLeaveOnlyStrictlyBeyondTheCanvas) {
    struct Case {
        float x, y, vx, vy;
        bool leaves;
    };
    const Case cases[] = {
        {700, 0, 0, 0, false},   {0, 700, 0, 0, false},   {-35, 0, 0, 0, false},   {0, -35, 0, 0, false},
        {700, 700, 0, 0, false}, {700.5f, 0, 0, 0, true}, {0, 700.5f, 0, 0, true}, {-35.5f, 0, 0, 0, true},
        {0, -35.5f, 0, 0, true}, {694, 300, 1, 0, false}, {697, 300, 1, 0, true},  {-29, 300, -1, 0, false},
        {300, -30, 0, -1, true}, {300, 694, 0, 1, false},
    };
    for (bool enemybullet : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(enemybullet ? "enemy bullet" : "player shot") + " at (" +
                         std::to_string(c.x) + ", " + std::to_string(c.y) + ") moving (" +
                         std::to_string(c.vx) + ", " + std::to_string(c.vy) + ")");
            Game::shyoot(c.x, c.y, c.vx, c.vy, enemybullet, "res/img/orb.png");
            Entity& shot = manager.entityAt(manager.entityCount() - 1);
            shot.update();
            EXPECT_EQ(shot.isActive(), !c.leaves);
        }
    }
}

// The shot's velocity reaches its transform although the transform's own init zeroed it.
TEST_F(ShooterTest, ProjectileVelocitySurvivesTheTransformInit) {
    Game::shyoot(10, 20, 0, -1.2f, false, nullptr);
    Entity& shot = manager.entityAt(manager.entityCount() - 1);
    TransformComponent& t = shot.getComponent<TransformComponent>();
    EXPECT_EQ(t.velocity.x, 0.0f);
    EXPECT_EQ(t.velocity.y, -1.2f);
    shot.update();
    EXPECT_EQ(t.position.x, 10.0f);
    EXPECT_FLOAT_EQ(t.position.y, 20.0f - 1.2f * 6);
}

// The bullets of every turret show its picture: the roster's shooting enemies (profiles 1 and 7)
// fire "res/img/orb.png", a turret tile of the map "res/img/obst.png".
TEST_F(ShooterTest, TurretBulletsShowTheirPicture) {
    // The colour that the bullet's picture puts at the origin of an empty canvas.
    auto pictureColour = [](Entity& bullet) -> Uint32 {
        SDL_Texture* tex = bullet.getComponent<SpriteComponent>().currentTexture();
        if (tex == nullptr) return 0;
        Canvas canvas;
        const SDL_Rect corner{0, 0, 4, 4};
        SDL_RenderCopy(Game::renderer, tex, nullptr, &corner);
        return canvas.at(1, 1);
    };
    Map::AddTile('e', 105, 105);
    Entity& tile = manager.entityAt(manager.entityCount() - 1);
    const struct {
        const char* name;
        Entity* turret;
        int firerate;
        const char* picture;
    } cases[] = {
        {"roster row 9, profile 1", &manager.entityAt(5 + 8), 13, "orb.png"},
        {"roster row 21, profile 7", &manager.entityAt(5 + 20), 70, "orb.png"},
        {"turret tile 'e'", &tile, 40, "obst.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.turret->hasComponent<ShooterComponent>());
        if (c.turret->hasComponent<EnemyComponent>()) {
            const EnemyComponent& e = c.turret->getComponent<EnemyComponent>();
            player.getComponent<TransformComponent>().mapPos = Vector2D(float(e.mapx), float(e.mapy));
        }
        const std::size_t from = bullets.size();
        for (int i = 0; i < c.firerate; ++i) c.turret->getComponent<ShooterComponent>().update();
        ASSERT_EQ(bullets.size() - from, 4u) << "one volley";
        for (std::size_t i = from; i < bullets.size(); ++i)
            EXPECT_EQ(pictureColour(*bullets[i]), rooms::colourOf(c.picture)) << "bullet " << i - from;
    }
}
