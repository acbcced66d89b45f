/*
 * Checks TransformComponent through table-driven cases: each constructor overload, attached with
 * addComponent, must leave its own arguments over the shared defaults; init must zero the
 * velocity; and update must add velocity times speed to the position. Each row builds its own
 * Manager and entity, so no row sees another's state.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "ECS/ECS.h"
#include "ECS/TransformComponent.h"

namespace {

// One constructor's expected result: mapx and mapy are mapPos, and height comes before width
// because the five-argument overload takes them in that order, so (0, 0, 10, 20, 1) gives height
// 10 and width 20.
struct Expected {
    float x, y, mapx, mapy;
    int height, width, scale;
};

} // namespace

// Each constructor starts from the defaults (35 x 35, scale 1, speed 6, no motion, room (0, 0)).
TEST(TransformComponent, ConstructorsFillTheirFieldsOverTheDefaults) {
    const struct {
        const char* call;
        // A lambda per row lets overloads with different argument counts share one table type, and
        // call only labels the trace. Four numbers set mapPos, as (5, 7, 2, -3) shows, while five
        // set size and scale and leave mapPos at (0, 0).
        std::function<TransformComponent&(Entity&)> attach;
        Expected e;
    } cases[] = {
        {"(5, 7)",
         [](Entity& e) -> TransformComponent& { return e.addComponent<TransformComponent>(5, 7); },
         {5, 7, 0, 0, 35, 35, 1}},
        {"(350.5f, -2.25f)",
         [](Entity& e) -> TransformComponent& { return e.addComponent<TransformComponent>(350.5f, -2.25f); },
         {350.5f, -2.25f, 0, 0, 35, 35, 1}},
        {"(5, 7, 2, -3)",
         [](Entity& e) -> TransformComponent& { return e.addComponent<TransformComponent>(5, 7, 2, -3); },
         {5, 7, 2, -3, 35, 35, 1}},
        {"(0, 0, 10, 20, 1)",
         [](Entity& e) -> TransformComponent& { return e.addComponent<TransformComponent>(0, 0, 10, 20, 1); },
         {0, 0, 0, 0, 10, 20, 1}},
        {"(12, 34, 70, 70, 2)",
         [](Entity& e) -> TransformComponent& {
             return e.addComponent<TransformComponent>(12, 34, 70, 70, 2);
         },
         {12, 34, 0, 0, 70, 70, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("TransformComponent") + c.call);
        Manager m;
        const TransformComponent& t = c.attach(m.addEntity());
        EXPECT_EQ(t.position.x, c.e.x);
        EXPECT_EQ(t.position.y, c.e.y);
        EXPECT_EQ(t.mapPos.x, c.e.mapx);
        EXPECT_EQ(t.mapPos.y, c.e.mapy);
        EXPECT_EQ(t.height, c.e.height);
        EXPECT_EQ(t.width, c.e.width);
        EXPECT_EQ(t.scale, c.e.scale);
        // No overload takes speed or velocity, so every row expects 6 and no motion.
        EXPECT_EQ(t.speed, 6);
        EXPECT_EQ(t.velocity.x, 0.0f);
        EXPECT_EQ(t.velocity.y, 0.0f);
    }
}

TEST(TransformComponent, InitStopsTheMotion) {
    // Built without an entity, so init runs only where the test calls it, after the velocity is
    // set.
    TransformComponent t(1, 2);
    t.velocity = Vector2D(3, -4);
    t.init();
    EXPECT_EQ(t.velocity.x, 0.0f);
    EXPECT_EQ(t.velocity.y, 0.0f);
}

// Each update adds velocity times speed (6) to the position, without bounds or rounding.
TEST(TransformComponent, UpdateMovesByVelocityTimesSpeed) {
    const struct {
        Vector2D start, velocity;
        int updates;
        float x, y;
    } cases[] = {
        {{0, 0}, {1, 0}, 1, 6, 0},
        {{0, 0}, {1, 0}, 3, 18, 0},
        {{100, 100}, {-0.5f, 0.2f}, 1, 97, 101.2f},
        {{100, 100}, {-0.5f, 0.2f}, 10, 70, 112},
        {{350, 350}, {0, 0}, 5, 350, 350},
        {{698, 2}, {1, -1}, 3, 716, -16},
        {{-29, 699}, {-1.2f, 1}, 2, -43.4f, 711},
    };
    // Worked row: (100, 100) at (-0.5, 0.2) moves -3 and 1.2 per update, reaching (70, 112) after
    // 10; (698, 2) at (1, -1) ends at y -16, so nothing clamps the position.
    for (const auto& c : cases) {
        SCOPED_TRACE("from (" + std::to_string(c.start.x) + "," + std::to_string(c.start.y) + ") at (" +
                     std::to_string(c.velocity.x) + "," + std::to_string(c.velocity.y) + "), " +
                     std::to_string(c.updates) + " updates");
        Manager m;
        TransformComponent& t = m.addEntity().addComponent<TransformComponent>(c.start.x, c.start.y);
        t.velocity = c.velocity;
        for (int i = 0; i < c.updates; ++i) t.update();
        // The tolerance is there because repeated float steps such as 0.2 times 6 do not add up
        // exactly.
        EXPECT_NEAR(t.position.x, c.x, 1e-4);
        EXPECT_NEAR(t.position.y, c.y, 1e-4);
    }
}
