/*
 * Checks Collision::AABB against one table of rectangle pairs, first on bare SDL_Rects and then on
 * ColliderComponents whose collider rectangles are set from the same pairs. Every pair is tried in
 * both argument orders, so each case also checks that the answer does not depend on which side is
 * first.
 */
#include <string>

#include <SDL.h>

#include <gtest/gtest.h>

#include "Collision.h"
#include "ECS/ColliderComponent.h"

namespace {

// Formats a rectangle as (x,y,w,h) for the failure trace.
std::string show(const SDL_Rect& r) {
    return "(" + std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.w) + "," +
           std::to_string(r.h) + ")";
}

// Touching edges and corners count as overlap; the result is the same either way round.
const struct {
    SDL_Rect a, b;
    // The expected answer for both orders; e.g. a at x 0 with width 35 ends at 35, so b at 35
    // touches and counts, while b at 36 leaves a one-pixel gap and does not.
    bool overlap;
    const char* what;
} kCases[] = {
    {{0, 0, 35, 35}, {35, 0, 35, 35}, true, "tiles side by side"},
    {{0, 0, 35, 35}, {36, 0, 35, 35}, false, "one pixel apart"},
    {{0, 0, 35, 35}, {0, 35, 35, 35}, true, "tiles one above the other"},
    {{0, 0, 35, 35}, {0, 36, 35, 35}, false, "one pixel apart vertically"},
    {{0, 0, 35, 35}, {35, 35, 35, 35}, true, "common corner"},
    {{0, 0, 35, 35}, {36, 35, 35, 35}, false, "next to the corner"},
    {{0, 0, 35, 35}, {35, 36, 35, 35}, false, "below the corner"},
    {{0, 0, 0, 0}, {-10, -10, 20, 20}, true, "empty rect inside"},
    {{0, 0, 0, 0}, {0, 0, 35, 35}, true, "empty rect at a corner"},
    {{0, 0, 0, 0}, {-35, -35, 35, 35}, true, "empty rect at the far corner"},
    {{0, 0, 0, 0}, {-35, 0, 35, 10}, true, "empty rect on an edge"},
    {{0, 0, 0, 0}, {1, 0, 35, 35}, false, "empty rect left of"},
    {{0, 0, 0, 0}, {0, 1, 35, 35}, false, "empty rect above"},
    {{0, 0, 0, 0}, {-35, -36, 35, 35}, false, "empty rect below"},
    {{0, 0, 0, 0}, {0, 0, 0, 0}, true, "empty rect with itself"},
    {{10, 20, 35, 35}, {10, 20, 35, 35}, true, "itself"},
    {{0, 0, 700, 700}, {100, 100, 35, 35}, true, "wholly inside"},
    {{0, 0, 700, 35}, {300, -100, 35, 700}, true, "crossing bars, no corner inside"},
    {{-100, -100, 35, 35}, {0, 0, 35, 35}, false, "far off the canvas"},
};

} // namespace

TEST(Collision, RectangleTable) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.what) + ": " + show(c.a) + " and " + show(c.b));
        EXPECT_EQ(Collision::AABB(c.a, c.b), c.overlap);
        // The same table checked with the arguments swapped.
        EXPECT_EQ(Collision::AABB(c.b, c.a), c.overlap) << "reversed";
    }
}

TEST(Collision, ColliderFormTestsTheColliderRectangles) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.what) + ": " + show(c.a) + " and " + show(c.b));
        ColliderComponent a("player");
        ColliderComponent b("colliders", 1, 2, 3);
        // Setting collider after construction replaces whatever rectangle the constructor made, so
        // only the table's rectangles decide the result, whatever the tag and numbers passed in.
        a.collider = c.a;
        b.collider = c.b;
        EXPECT_EQ(Collision::AABB(a, b), c.overlap);
        EXPECT_EQ(Collision::AABB(b, a), c.overlap);
    }
}
