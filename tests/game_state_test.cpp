/*
 * Tests the game's global state services, first without a started game and then on one. Statistics
 * are read and written by number through getStat and setStat. setStat truncates and clamps the
 * whole-number statistics and ignores read-only or unknown numbers. Each case checks both the
 * returned value and the global behind the number. Later cases cover starplus, the key flags, the
 * copied room path, playerDamage and the timed full-screen picture, part of whose effect shows
 * only in later frames.
 */
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ECS/SpriteComponent.h"
#include "Game.h"
#include "common/GameFixture.h"

// The statistics by number as a new game starts.
TEST(GameState, StatisticsStartAtTheirInitialValues) {
    const struct {
        unsigned int number;
        float expected;
    } cases[] = {{0, 0},  {1, 1.0f}, {2, 1.2f}, {3, 200}, {4, 200}, {5, 0},
                 {6, 10}, {7, 0},    {8, 1},    {9, 0},   {1000, 0}};
    for (const auto& c : cases) EXPECT_EQ(Game::getStat(c.number), c.expected) << "statistic " << c.number;
    EXPECT_EQ(Game::getcurrentpathc(), "") << "no room has been built";
}

TEST(GameState, SetStatStoresByNumberTruncatingTheWholeNumbers) {
    const struct {
        unsigned int number;
        float value;
        float expected;
    } cases[] = {
        {1, 2.5f, 2.5f}, {1, -0.25f, -0.25f}, {2, 0.3f, 0.3f}, {3, 250.9f, 250}, {4, -0.5f, 0},
        {4, -2.9f, -2},  {5, 9.99f, 9},       {5, -7.5f, -7},  {6, 14.999f, 14}, {6, 3.0f, 3},
    };
    for (const auto& c : cases) {
        Game::setStat(c.number, c.value);
        EXPECT_EQ(Game::getStat(c.number), c.expected) << "setStat(" << c.number << ", " << c.value << ")";
    }
    // And the globals behind the numbers hold what was stored last.
    EXPECT_EQ(speed, -0.25f);
    EXPECT_EQ(ballspeed, 0.3f);
    EXPECT_EQ(maxhp, 250);
    EXPECT_EQ(HP, -2);
    EXPECT_EQ(starcount, -7);
    EXPECT_EQ(pdamamge, 3);
}

// Values beyond int (and not-a-number) clamp rather than overflow.
TEST(GameState, SetStatClampsWhatNoIntHolds) {
    // Not-a-number becomes 0 rather than either bound.
    Game::setStat(5, NAN);
    EXPECT_EQ(starcount, 0);
    Game::setStat(5, 3e9f);
    EXPECT_EQ(starcount, INT_MAX);
    Game::setStat(5, -3e9f);
    EXPECT_EQ(starcount, INT_MIN);
    Game::setStat(4, INFINITY);
    EXPECT_EQ(HP, INT_MAX);
}

TEST(GameState, SetStatIgnoresReadOnlyAndUnknownNumbers) {
    auto all = [] {
        std::vector<float> v;
        for (unsigned int n = 0; n <= 9; ++n) v.push_back(Game::getStat(n));
        return v;
    };
    const std::vector<float> before = all();
    // Numbers 0, 7, 8 and 9 are read-only and 42 is unknown; setting any of them changes no
    // statistic.
    for (unsigned int n : {0u, 7u, 8u, 9u, 42u}) Game::setStat(n, 2);
    EXPECT_EQ(all(), before);
    EXPECT_FALSE(item1);
    EXPECT_EQ(level, 1);

    item1 = true;
    level = 2;
    // The read-only numbers follow their globals: 7 reads item1 as 1 and 8 reads level.
    EXPECT_EQ(Game::getStat(7), 1.0f);
    EXPECT_EQ(Game::getStat(8), 2.0f);
    EXPECT_EQ(Game::skullblue(), 1);
}

TEST(GameState, StarplusCountsTwiceWithTheThirdItemAndPrintsTheCount) {
    const struct {
        bool item3;
        int before;
        int after;
    } cases[] = {{false, 0, 1}, {true, 5, 7}, {false, -3, -2}, {true, -1, 1}};
    for (const auto& c : cases) {
        item3 = c.item3;
        starcount = c.before;
        // starplus prints the new count and a newline, which is captured and compared.
        testing::internal::CaptureStdout();
        Game::starplus();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), std::to_string(c.after) + "\n")
            << "item3 " << c.item3 << ", from " << c.before;
        EXPECT_EQ(starcount, c.after);
    }
}

TEST(GameState, GetkeyboolAnswersOnlyForKeysOneToThree) {
    auto keys = [] {
        std::vector<bool> v;
        for (unsigned int n = 0; n <= 4; ++n) v.push_back(Game::getkeybool(n));
        return v;
    };
    // Numbers 0 and 4 lie outside 1 to 3 and answer false whatever the flags hold.
    EXPECT_EQ(keys(), (std::vector<bool>{false, false, false, false, false}));
    Game::key2true();
    EXPECT_EQ(keys(), (std::vector<bool>{false, false, true, false, false}));
    Game::key1true();
    Game::key3true();
    EXPECT_EQ(keys(), (std::vector<bool>{false, true, true, true, false}));
    EXPECT_TRUE(kred && kgreen && kblue);
    EXPECT_FALSE(Game::getkeybool(UINT_MAX));
}

TEST(GameState, CurrentPathIsACopy) {
    char path[] = "data/a-b";
    Game::setcurrentpathc(path);
    // Changing the caller's buffer after the call leaves the stored path unchanged.
    path[5] = 'x';
    EXPECT_EQ(Game::getcurrentpathc(), "data/a-b");
    EXPECT_EQ(currentpathc, "data/a-b");
}

// The services that touch the player and the full-screen picture, on a started game.
using GameServices = FoundationGame;

TEST_F(GameServices, PlayerDamageHasNoFloorAndPlaysDie) {
    SpriteComponent& sprite = player.getComponent<SpriteComponent>();
    frame();
    HP = 0;
    // The damage takes HP below zero and switches the sprite to its Die row at once.
    Game::playerDamage(1);
    EXPECT_EQ(HP, -1);
    EXPECT_EQ(sprite.animIndex, 3) << "the \"Die\" row";
    EXPECT_FALSE(gameOver);

    testing::internal::CaptureStdout();
    // The death is noticed only in the next frame, which prints died and sets gameOver.
    frame();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "died\n");
    EXPECT_TRUE(gameOver);
    EXPECT_EQ(sprite.source().y, 3 * 35);
}

TEST_F(GameServices, FgbysecondsSetsMaxtimeAndLeavesTheRunningCount) {
    SpriteComponent& fgSprite = frontground.getComponent<SpriteComponent>();
    frame();
    fg = 4; // past the intro, where a timed picture is cleared when its time is up
    currenttime = 50;
    maxtime = 70;
    fgSprite.changeTexture(" ");

    // Only the length changes; the running count stays at 50.
    Game::fgbyseconds(40, "res/img/fg/title.png");
    EXPECT_EQ(maxtime, 40);
    EXPECT_EQ(currenttime, 50);
    ASSERT_NE(fgSprite.currentTexture(), nullptr);

    // The count is past the new length: it restarts from 0 and reaches 40 after 41 frames.
    int shown = 0;
    while (fgSprite.currentTexture() != nullptr && shown < 100) {
        frame();
        ++shown;
    }
    EXPECT_EQ(shown, 41);

    // From rest the picture stays for exactly its number of frames.
    Game::fgbyseconds(70, "res/img/fg/title.png");
    shown = 0;
    while (fgSprite.currentTexture() != nullptr && shown < 200) {
        frame();
        ++shown;
    }
    EXPECT_EQ(shown, 70);
}
