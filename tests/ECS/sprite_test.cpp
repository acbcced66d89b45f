/*
 * Builds entities with a TransformComponent and a SpriteComponent on a RendererTest fixture, then
 * checks the sprite's animation table, its source and destination rectangles, and what it draws.
 * makeSprite picks between two constructors. A path plus an animated flag installs the named rows
 * of kTable, while a path alone leaves the table empty. The path " " yields no texture, which lets
 * the rectangle and timing tests run without images. Source cells are sized from the transform's
 * width and height when the sprite is attached. An animated sprite's column comes from
 * SDL_GetTicks at each update, so the timing test brackets every update between two tick reads.
 */
#include <cstdint>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <SDL.h>

#include <gtest/gtest.h>

#include "ECS/ECS.h"
#include "ECS/SpriteComponent.h"
#include "ECS/TransformComponent.h"
#include "common/media.h"

namespace {

// The named rows every sprite built with the table can play: row, frames, milliseconds per frame.
const struct {
    const char* name;
    int index, frames, speed;
} kTable[] = {
    {"Idle", 0, 2, 300}, {"En1", 0, 2, 50},  {"En2", 0, 2, 200}, {"Left", 1, 1, 1},
    {"Right", 2, 1, 1},  {"Star", 0, 5, 30}, {"Die", 3, 1, 1},   {"Explosion", 0, 3, 50},
};

// Points into components of an entity owned by the caller's Manager. Each test uses them only
// while that Manager is in scope.
struct Sprited {
    TransformComponent* transform;
    SpriteComponent* sprite;
};

// A new entity with a transform (x, y, height, width, scale) and a sprite built from `path`.
Sprited makeSprite(Manager& m, const char* path, bool withTable, bool animated, float x = 0, float y = 0,
                   int h = 40, int w = 35, int scale = 1) {
    Entity& e = m.addEntity();
    // The argument order is height before width, matching makeSprite's own parameters.
    TransformComponent& t = e.addComponent<TransformComponent>(x, y, h, w, scale);
    SpriteComponent& s =
        withTable ? e.addComponent<SpriteComponent>(path, animated) : e.addComponent<SpriteComponent>(path);
    return {&t, &s};
}

// Printing a whole rectangle as one string lets a mismatch show all four fields at once.
std::string show(const SDL_Rect& r) {
    return "(" + std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.w) + "," +
           std::to_string(r.h) + ")";
}

} // namespace

using SpriteComponentTest = RendererTest;

TEST_F(SpriteComponentTest, BuildsWithTheAnimationTableAndStartsIdle) {
    Manager m;
    const Sprited s = makeSprite(m, " ", true, true);
    // One map entry per table row; eight in all.
    ASSERT_EQ(s.sprite->animations.size(), std::size(kTable));
    for (const auto& row : kTable) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(s.sprite->animations.count(row.name), 1u);
        const Animation& a = s.sprite->animations.at(row.name);
        EXPECT_EQ(a.index, row.index);
        EXPECT_EQ(a.frames, row.frames);
        EXPECT_EQ(a.speed, row.speed);
    }
    EXPECT_EQ(s.sprite->animIndex, 0);
    EXPECT_TRUE(s.sprite->rendersprite);
    // A sprite built from the path alone gets no named rows.
    EXPECT_TRUE(makeSprite(m, " ", false, false).sprite->animations.empty());
}

// The frame is (ticks / speed) mod frames, read from the wall clock: each update must show a frame
// that some tick between the reads before and after it gives, and over 330 ms every frame shows.
TEST_F(SpriteComponentTest, AnimatedFramesFollowTheTickCount) {
    Manager m;
    std::vector<Sprited> sprites;
    for (const auto& row : kTable) {
        sprites.push_back(makeSprite(m, " ", true, true));
        sprites.back().sprite->Play(row.name);
    }
    std::vector<std::set<int>> seen(sprites.size());
    const Uint32 start = SDL_GetTicks();
    // 330 ms is longer than Idle's 300 ms frame, so at least one frame boundary falls inside the
    // loop, and both Idle frames must appear.
    for (Uint32 now = start; now - start < 330; now = SDL_GetTicks()) {
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            const auto& row = kTable[i];
            // The update may read the clock at any tick between these two reads, so every tick in
            // that range is accepted.
            const Uint32 before = SDL_GetTicks();
            sprites[i].sprite->update();
            const Uint32 after = SDL_GetTicks();
            const SDL_Rect& src = sprites[i].sprite->source();
            bool possible = false;
            // For Star (30 ms, 5 frames) at tick 95, (95 / 30) % 5 = 3, so the source x is 105.
            for (Uint32 t = before; t <= after; ++t)
                possible = possible || src.x == 35 * static_cast<int>((t / row.speed) % row.frames);
            ASSERT_TRUE(possible) << row.name << ": srcRect.x " << src.x << " between ticks " << before
                                  << " and " << after;
            // Rows are 40 pixels high, the default transform height; columns are 35 wide.
            ASSERT_EQ(src.y, row.index * 40) << row.name;
            ASSERT_EQ(src.w, 35);
            ASSERT_EQ(src.h, 40);
            seen[i].insert(src.x / 35);
        }
        // The delay lets the tick count advance between rounds.
        SDL_Delay(2);
    }
    for (std::size_t i = 0; i < sprites.size(); ++i)
        EXPECT_EQ(static_cast<int>(seen[i].size()), kTable[i].frames) << kTable[i].name << ": frames shown";
}

TEST_F(SpriteComponentTest, NotAnimatedStaysOnTheFirstColumnAndFollowsTheRow) {
    Manager m;
    const Sprited s = makeSprite(m, " ", true, false);
    s.sprite->Play("Star");
    const Uint32 start = SDL_GetTicks();
    while (SDL_GetTicks() - start < 100) {
        s.sprite->update();
        ASSERT_EQ(s.sprite->source().x, 0) << "at tick " << SDL_GetTicks();
        SDL_Delay(3);
    }
    s.sprite->Play("Die");
    s.sprite->update();
    EXPECT_EQ(show(s.sprite->source()), show({0, 3 * 40, 35, 40}));
    // Setting the index directly, without Play, still moves the source row, so update reads
    // animIndex itself.
    s.sprite->animIndex = 2;
    s.sprite->update();
    EXPECT_EQ(s.sprite->source().y, 2 * 40);
}

TEST_F(SpriteComponentTest, UnknownNameKeepsTheCurrentAnimationAndNothingDividesByZero) {
    Manager m;
    const Sprited s = makeSprite(m, " ", true, true);
    s.sprite->Play("Die");
    // A name not in the table leaves row 3 (Die) playing.
    s.sprite->Play("NoSuchAnimation");
    EXPECT_EQ(s.sprite->animIndex, 3);
    s.sprite->update();
    EXPECT_EQ(show(s.sprite->source()), show({0, 3 * 40, 35, 40}));

    // A zero-length entry, and a sprite without the table: update must still not divide by zero.
    s.sprite->animations["Empty"] = Animation();
    s.sprite->Play("Empty");
    s.sprite->update();
    EXPECT_EQ(s.sprite->source().y, 0);
    const Sprited plain = makeSprite(m, " ", false, false);
    // Without the table, Play finds nothing, and the cell stays at (0, 0, 35, 40).
    plain.sprite->Play("Idle");
    plain.sprite->update();
    EXPECT_EQ(show(plain.sprite->source()), show({0, 0, 35, 40}));
}

// The destination is the position truncated toward zero and the size times the scale; the source
// cell keeps the size the transform had when the sprite was attached.
TEST_F(SpriteComponentTest, RectanglesFollowTheTransform) {
    const struct {
        float x, y;
        int h, w, scale;
        SDL_Rect src, dest;
    } cases[] = {
        {-0.5f, 10.7f, 35, 35, 1, {0, 0, 35, 35}, {0, 10, 35, 35}},
        {-1.7f, -0.2f, 35, 35, 1, {0, 0, 35, 35}, {-1, 0, 35, 35}},
        {350, 350, 70, 70, 2, {0, 0, 70, 70}, {350, 350, 140, 140}},
        {699.9f, -29, 10, 20, 3, {0, 0, 20, 10}, {699, -29, 60, 30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("position (" + std::to_string(c.x) + "," + std::to_string(c.y) + ") size " +
                     std::to_string(c.w) + "x" + std::to_string(c.h) + " scale " + std::to_string(c.scale));
        Manager m;
        const Sprited s = makeSprite(m, " ", false, false, c.x, c.y, c.h, c.w, c.scale);
        // The destination stays zero until the first update.
        EXPECT_EQ(show(s.sprite->destination()), show({0, 0, 0, 0})) << "before the first update";
        s.sprite->update();
        EXPECT_EQ(show(s.sprite->source()), show(c.src));
        EXPECT_EQ(show(s.sprite->destination()), show(c.dest));
    }

    Manager m;
    const Sprited s = makeSprite(m, " ", false, false, 0, 0, 35, 35, 1);
    // The width changes after attach: the destination follows it, but the source keeps 35.
    s.transform->width = 50;
    s.transform->position = Vector2D(5, 6);
    s.sprite->rendersprite = false;
    s.sprite->update();
    EXPECT_EQ(show(s.sprite->source()), show({0, 0, 35, 35})) << "the source cell keeps its size";
    EXPECT_EQ(show(s.sprite->destination()), show({5, 6, 50, 35})) << "a hidden sprite still follows";
}

TEST_F(SpriteComponentTest, DrawsOnlyWhileShownAndTextured) {
    const std::string redGreen = files.path("two.png");
    // A 70x35 sheet: the left 35 columns are red and the right ones green, so only the first cell,
    // all red, should appear.
    writePng(redGreen, 70, 35, [](int x, int) { return x < 35 ? kRed : kGreen; });
    const std::string blue = files.path("blue.png");
    writePng(blue, 35, 35, kBlue);

    Manager m;
    const Sprited s = makeSprite(m, redGreen.c_str(), false, false, 10, 10, 35, 35, 1);
    ASSERT_NE(s.sprite->currentTexture(), nullptr);
    s.sprite->update();
    auto drawn = [&] {
        clearTo(kBlack);
        s.sprite->draw();
    };

    drawn();
    EXPECT_TRUE(sameColour(pixel(10, 10), kRed));
    EXPECT_TRUE(sameColour(pixel(44, 44), kRed));
    // Exactly 35 * 35 non-black pixels, covering (10, 10) to (44, 44).
    EXPECT_EQ(countOther(kBlack), 35 * 35) << "the first cell of the sheet at (10, 10)";

    s.sprite->rendersprite = false;
    drawn();
    EXPECT_EQ(countOther(kBlack), 0) << "rendersprite false";

    s.sprite->rendersprite = true;
    s.sprite->changeTexture(blue.c_str());
    drawn();
    EXPECT_TRUE(sameColour(pixel(20, 20), kBlue)) << describe(pixel(20, 20));

    // An unloadable path leaves no texture, and drawing then paints nothing.
    s.sprite->changeTexture(" ");
    EXPECT_EQ(s.sprite->currentTexture(), nullptr);
    drawn();
    EXPECT_EQ(countOther(kBlack), 0) << "no texture";
}
