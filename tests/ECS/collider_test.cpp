/*
 * Tests ColliderComponent, first on its own and then inside a running game. The first test checks
 * the rectangle that each constructor form starts with and how every form follows the transform
 * after one update. The rest use the PlayTest fixture: they build room tiles, place the player and
 * run frames. They cover pickup prices and effects, the one record each pickup appends to the
 * room's data file, locks, signs and their text boxes, harmful tiles, enemies, bullets and level
 * exits. Random draws are checked by replaying the seed of every tick count the pickup could have
 * seen.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <unistd.h>

#include "ECS/ColliderComponent.h"
#include "ECS/SpriteComponent.h"
#include "ECS/TransformComponent.h"
#include "Game.h"
#include "Map.h"
#include "common/PlayFixture.h"

namespace {

// The draw that the game makes for a pickup taken while the tick count read `ticks`.
unsigned int drawAt(Uint32 ticks, unsigned int n) {
    // Reseeds the C generator with the tick count and takes its first value. With n = 4, a first
    // rand() of 10 gives 10 % 4 + 1 = 3. The global generator state changes as a side effect.
    std::srand(ticks);
    return static_cast<unsigned int>(std::rand()) % n + 1;
}

// Includes both ends of the range. When the range spans many ticks, the set may hold every value,
// and then any draw passes the check.
std::set<unsigned int> drawsBetween(Uint32 from, Uint32 to, unsigned int n) {
    std::set<unsigned int> draws;
    for (Uint32 t = from; t <= to; ++t) draws.insert(drawAt(t, n));
    return draws;
}

// Formats a rectangle as "x,y wxh", so a failed comparison prints both rectangles in full.
std::string rectText(const SDL_Rect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" +
           std::to_string(r.h);
}

} // namespace

// --- the collider alone ------------------------------------------------------------

TEST(Collider, FormsStartWithTheirRectangleAndFollowTheTransformFromTheFirstUpdate) {
    struct Case {
        const char* name;
        float x, y;
        SDL_Rect afterUpdate;
    };
    // Height 35, width 70, scale 2; positions truncate toward zero.
    const Case cases[] = {
        {"positive", 105.9f, 70.2f, {105, 70, 140, 70}},
        {"negative fraction", -0.7f, 12.9f, {0, 12, 140, 70}},
        {"negative", -35.9f, -699.99f, {-35, -699, 140, 70}},
    };
    // Each case gets a fresh Manager, so no entity carries over from one case to the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Manager m;
        Entity& e = m.addEntity();
        e.addComponent<TransformComponent>(c.x, c.y, 35, 70, 2);
        // Tags without a reaction, so that the collider updates without a game around it.
        ColliderComponent& tagOnly = e.addComponent<ColliderComponent>("player");
        ColliderComponent& square = e.addComponent<ColliderComponent>("colliders", 7, 8, 35);
        ColliderComponent& sign = e.addComponent<ColliderComponent>("keyshop", 1, 2, 35, "one", "two");
        ColliderComponent& enemy = e.addComponent<ColliderComponent>("bomb", 35, 35, 35, -3, 4);

        const SDL_Rect empty{0, 0, 0, 0};
        // Tag only leaves the rectangle empty. (tag, x, y, size) and the sign form build a
        // size-sided square at x, y. The enemy form takes the same three numbers first, then the
        // room.
        const SDL_Rect built[] = {empty, {7, 8, 35, 35}, {1, 2, 35, 35}, {35, 35, 35, 35}};
        const ColliderComponent* forms[] = {&tagOnly, &square, &sign, &enemy};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(rectText(forms[i]->collider), rectText(built[i])) << forms[i]->tag << " as built";
            EXPECT_EQ(forms[i]->transform, &e.getComponent<TransformComponent>());
            EXPECT_FALSE(forms[i]->textboxcreated);
            // Only the form built with room coordinates sets fodase.
            EXPECT_EQ(forms[i]->fodase, forms[i] == &enemy) << forms[i]->tag;
        }
        EXPECT_EQ(sign.text, "one");
        EXPECT_EQ(sign.text2, "two");
        EXPECT_TRUE(square.text.empty() && square.text2.empty());
        EXPECT_EQ(enemy.mapx, -3);
        EXPECT_EQ(enemy.mapy, 4);
        EXPECT_EQ(square.mapx, 0);

        // One update copies the transform into every form. For example, (105.9, 70.2) with height
        // 35, width 70 and scale 2 becomes 105,70 140x70, and -0.7 becomes 0 rather than -1.
        e.update();
        for (const ColliderComponent* f : forms) {
            EXPECT_EQ(rectText(f->collider), rectText(c.afterUpdate)) << f->tag << " after its first update";
        }
    }
}

// --- reactions in a whole game -------------------------------------------------------

class ColliderTest : public PlayTest {
protected:
    // Builds a room holding `tile` at column 10, row 10, where the player stands, and runs one frame.
    Entity* takeAtPlayer(char tile, const char* data) {
        // Clearing the data file first means a pickup recorded by an earlier case cannot keep its
        // tile out of the rebuilt room.
        Map::deleteData(data);
        buildRoom({{10, 10, tile}}, data);
        placePlayer(350, 350);
        // Looked up before the frame runs, since that frame may take and deactivate the pickup.
        Entity* pickup = entityAt(stars, 350, 350);
        frame();
        return pickup;
    }
};

TEST_F(ColliderTest, FirstKeyCostsOneHundredFiftyStarsInLevelOneAndNothingInLevelTwo) {
    struct Case {
        int level;
        int stars;
        bool taken;
        int starsAfter;
    };
    // In level 1 the key costs 150 stars: 150 leaves 0, 151 leaves 1, and 149 is refused. In level
    // 2 it is free, so even a negative count takes it and stays unchanged.
    const Case cases[] = {{1, 149, false, 149}, {1, 150, true, 0},   {1, 151, true, 1},
                          {2, 0, true, 0},      {2, 149, true, 149}, {2, -5, true, -5}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", " + std::to_string(c.stars) + " stars");
        level = c.level;
        starcount = c.stars;
        kred = false;
        Entity* key = takeAtPlayer('m', "data/key");
        ASSERT_NE(key, nullptr);
        frames(3); // further frames of contact change nothing more
        EXPECT_EQ(kred, c.taken);
        EXPECT_EQ(starcount, c.starsAfter);
        // A taken key appends its position, 350,350, as one record.
        EXPECT_EQ(readFile("data/key"), c.taken ? "350,350\n" : "");
        if (!c.taken) {
            EXPECT_NE(entityAt(stars, 350, 350), nullptr) << "the key stays";
        }
    }
}

TEST_F(ColliderTest, ShopsSellOnlyFromTheirPrice) {
    struct Case {
        char tile;
        const char* name;
        int stars;
        bool sold;
    };
    // The bear shop asks 10 stars and the pill shop 20. One star short is refused; one star over
    // still sells.
    const Case cases[] = {{'s', "bearshop", 9, false},
                          {'s', "bearshop", 10, true},
                          {'t', "pillshop", 19, false},
                          {'t', "pillshop", 20, true},
                          {'t', "pillshop", 21, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " with " + std::to_string(c.stars) + " stars");
        starcount = c.stars;
        HP = 100;
        maxhp = 200;
        speed = 1.0f;
        ballspeed = 1.2f;
        const int price = c.tile == 's' ? 10 : 20;
        ASSERT_NE(takeAtPlayer(c.tile, "data/shop"), nullptr);
        frames(2);
        EXPECT_EQ(starcount, c.sold ? c.stars - price : c.stars);
        EXPECT_EQ(readFile("data/shop"), c.sold ? "350,350\n" : "");
        EXPECT_EQ(entityAt(stars, 350, 350) != nullptr, !c.sold) << "a sold item leaves, an unsold one stays";
        if (c.tile == 's') {
            // A bought bear adds 30 hit points, so 100 becomes 130.
            EXPECT_EQ(HP, c.sold ? 130 : 100);
        }
        if (c.tile == 't') {
            // The pill's effect is drawn at random, so any change to speed, shot speed or the
            // maximum counts as the pill taking effect.
            const bool pillEffect = speed != 1.0f || ballspeed != 1.2f || maxhp != 200;
            EXPECT_EQ(pillEffect, c.sold);
        }
    }
}

TEST_F(ColliderTest, HitPointPickupsRiseAboveTheMaximumUntilTheNextFrameCapsThem) {
    const struct {
        char tile;
        const char* name;
    } cases[] = {{'l', "bear"}, {'s', "bearshop"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HP = 190;
        maxhp = 200;
        starcount = 10;
        takeAtPlayer(c.tile, "data/bear");
        EXPECT_EQ(HP, 220) << "taken in the entity update, after this frame's cap";
        frame();
        // The next frame's cap brings HP back down to maxhp.
        EXPECT_EQ(HP, 200);
    }
}

TEST_F(ColliderTest, EveryPickupAppendsOneWholeRecordBeforeTheFrameEnds) {
    // Pickups two cells apart, so that the player touches one at a time; prices are paid.
    const struct {
        char tile;
        const char* name;
    } pickups[] = {{'a', "coin"}, {'k', "pill"}, {'l', "bear"},     {'w', "item"},    {'m', "key1"},
                   {'n', "key2"}, {'o', "key3"}, {'s', "bearshop"}, {'t', "pillshop"}};
    // Cell (c, r) stands at pixel (35c, 35r): column 2 of row 4 is (70, 140). The loop reaches
    // each cell as 70 * (i + 1).
    buildRoom({{2, 4, 'a'},
               {4, 4, 'k'},
               {6, 4, 'l'},
               {8, 4, 'w'},
               {10, 4, 'm'},
               {12, 4, 'n'},
               {14, 4, 'o'},
               {16, 4, 's'},
               {18, 4, 't'}},
              "data/many");
    // 1000 stars covers the first key's 150 and both shop prices.
    starcount = 1000;
    std::string expected;
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(pickups[i].name);
        const float x = 70.0f * (i + 1);
        Entity* pickup = entityAt(stars, x, 140);
        ASSERT_NE(pickup, nullptr);
        ASSERT_EQ(pickup->getComponent<ColliderComponent>().tag, pickups[i].name);
        placePlayer(x, 140);
        frame();
        // The collider's stream is still open here: the record must already be on disk.
        expected += std::to_string(static_cast<int>(x)) + ",140\n";
        EXPECT_EQ(readFile("data/many"), expected);
        // The pickup is taken in the same frame that writes its record.
        EXPECT_FALSE(pickup->isActive());
        frame();
        EXPECT_EQ(readFile("data/many"), expected) << "one record per pickup";
    }
    // Between them, the three key tiles m, n and o set all three key flags.
    EXPECT_TRUE(kred && kgreen && kblue);
    EXPECT_EQ(starcount, 1000 + 1 - 150 - 10 - 20) << "the star comes before the item";
}

TEST_F(ColliderTest, StarPrintsTheNewCount) {
    starcount = 41;
    const std::string out = printedBy([&] { takeAtPlayer('a', "data/star"); });
    EXPECT_EQ(starcount, 42);
    // The new count, 42, appears on exactly one printed line.
    EXPECT_EQ(countLines(out, "42"), 1) << out;
}

TEST_F(ColliderTest, NonPickupsNeverRecord) {
    // With all three keys owned, the lock tiles p, q and r open during these frames; opening
    // writes no record either.
    kred = kgreen = kblue = true;
    const struct {
        char tile;
        const char* name;
    } cases[] = {{'u', "keyshop"}, {'p', "key4"},     {'q', "key5"}, {'r', "key6"},
                 {'A', "sign"},    {'d', "obstacle"}, {'v', "bomb"}, {'b', "wall"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        takeAtPlayer(c.tile, "data/none");
        frame();
        EXPECT_EQ(readFile("data/none"), "");
    }
    takeAtPlayer('u', "data/none");
    frames(3);
    EXPECT_NE(entityAt(stars, 350, 350), nullptr) << "the key shop is a display only";
}

TEST_F(ColliderTest, UnwritableRoomDataFileStillTakesThePickup) {
    struct Case {
        const char* name;
        const char* data;
        void (*prepare)();
    };
    const Case cases[] = {
        {"no data folder", "data/room", [] { std::filesystem::remove_all("data"); }},
        {"a folder in place of the file", "data/folder",
         [] { std::filesystem::create_directories("data/folder"); }},
        {"a read-only file", "data/readonly",
         [] {
             std::filesystem::create_directories("data");
             writeFile("data/readonly", "700,700\n");
             // Made read-only for everyone, with one earlier record already inside.
             std::filesystem::permissions("data/readonly", std::filesystem::perms::owner_read |
                                                               std::filesystem::perms::group_read |
                                                               std::filesystem::perms::others_read);
         }},
    };
    // The pickup is taken as an ordinary user, since root may write a read-only file.
    std::filesystem::permissions(dir,
                                 std::filesystem::perms::group_exec | std::filesystem::perms::others_exec,
                                 std::filesystem::perm_options::add);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        starcount = 0;
        buildRoom({{10, 10, 'a'}}, c.data);
        placePlayer(350, 350);
        Entity* star = entityAt(stars, 350, 350);
        ASSERT_NE(star, nullptr);
        {
            // Only the frame that takes the star runs inside this scope; preparing, rereading and
            // rebuilding stay outside it.
            Unprivileged asNobody;
            frame();
        }
        EXPECT_EQ(starcount, 1);
        EXPECT_FALSE(star->isActive());
        frame();
        // The failed append leaves the earlier record exactly as it was.
        if (std::string(c.name) == "a read-only file") {
            EXPECT_EQ(readFile(c.data), "700,700\n");
        }
        // Nothing was recorded, so the star is back when its room is built again.
        buildRoom({{10, 10, 'a'}}, c.data);
        EXPECT_NE(entityAt(stars, 350, 350), nullptr);
    }
}

TEST_F(ColliderTest, ItemDrawShowsTheDrawnItemAndGrantsIt) {
    const char* pictures[] = {"res/img/fg/item1.png", "res/img/fg/item2.png", "res/img/fg/item3.png",
                              "res/img/fg/item4.png"};
    maxhp = 200;
    HP = 200;
    // The game seeds its draw from the tick count at some moment between these two readings, so
    // every tick in the range is replayed below.
    const Uint32 before = SDL_GetTicks();
    takeAtPlayer('w', "data/item");
    const Uint32 after = SDL_GetTicks();

    const bool owned[] = {item1, item2, item3, item4};
    int granted = 0;
    unsigned int r = 0;
    for (unsigned int i = 0; i < 4; ++i) {
        if (owned[i]) {
            ++granted;
            r = i + 1;
        }
    }
    ASSERT_EQ(granted, 1) << "exactly one item is granted";
    EXPECT_EQ(drawsBetween(before, after, 4).count(r), 1u)
        << "item " << r << " is not a draw of ticks " << before << " to " << after;
    EXPECT_TRUE(showsPicture(pictures[r - 1])) << "item " << r;
    EXPECT_EQ(maxtime, 70);
    EXPECT_EQ(itemui.size(), 1u);
    // From a maximum of 200: item 1 leaves it, item 2 adds 30, and items 3 and 4 halve it.
    const int maxhpAfter[] = {200, 230, 100, 100};
    EXPECT_EQ(maxhp, maxhpAfter[r - 1]);
    EXPECT_EQ(readFile("data/item"), "350,350\n");
}

TEST_F(ColliderTest, PillDrawShowsThePictureOfItsEffect) {
    struct Row {
        const char* picture;
        float speed, ballspeed;
        int maxhp;
    };
    // Each pill moves one value by 0.2, which is added in double and stored as float. The expected
    // values are formed the same way, so exact comparison holds: 1.0f + 0.2 rounds to the float
    // nearest 1.2.
    const Row rows[] = {
        {"res/img/fg/speedup.png", static_cast<float>(1.0f + 0.2), 1.2f, 200},
        {"res/img/fg/ssup.png", 1.0f, static_cast<float>(1.2f + 0.2), 200},
        {"res/img/fg/speeddown.png", static_cast<float>(1.0f - 0.2), 1.2f, 200},
        {"res/img/fg/ssdown.png", 1.0f, static_cast<float>(1.2f - 0.2), 200},
        {"res/img/fg/hpup.png", 1.0f, 1.2f, 230},
        {"res/img/fg/hpdown.png", 1.0f, 1.2f, 170},
    };
    const Uint32 before = SDL_GetTicks();
    takeAtPlayer('k', "data/pill");
    const Uint32 after = SDL_GetTicks();

    unsigned int r = 0;
    for (unsigned int i = 0; i < 6; ++i) {
        // The pill is identified by the one value it changed. An unchanged value still equals its
        // row exactly.
        if (speed == rows[i].speed && ballspeed == rows[i].ballspeed && maxhp == rows[i].maxhp) r = i + 1;
    }
    ASSERT_NE(r, 0u) << "no pill row gives speed " << speed << ", ballspeed " << ballspeed << ", maxhp "
                     << maxhp;
    EXPECT_EQ(drawsBetween(before, after, 6).count(r), 1u)
        << "pill " << r << " is not a draw of ticks " << before << " to " << after;
    EXPECT_TRUE(showsPicture(rows[r - 1].picture)) << "pill " << r;
    EXPECT_EQ(maxtime, 40);
}

// Pills are drawn from the tick count, so this takes pills until the wanted rows come up, undoing
// every other effect.
TEST_F(ColliderTest, PillArithmeticRunsInDoublePrecisionWithoutBounds) {
    int speedDowns = 0;
    int ballDowns = 0;
    // The loop wants six speed-down draws and seven shot-speed-down draws, and gives up after 5000
    // tries.
    for (int tries = 0; tries < 5000 && (speedDowns < 6 || ballDowns < 7); ++tries) {
        const float speedBefore = speed;
        const float ballBefore = ballspeed;
        const int maxhpBefore = maxhp;
        const int hpBefore = HP;
        // Lays a fresh pill tile under the player, to be taken in the next frame.
        Map::AddTile('k', 350, 350);
        frame();
        const bool speedDown = speed < speedBefore;
        const bool ballDown = ballspeed < ballBefore;
        if (speedDown && speedDowns < 6) {
            ++speedDowns;
            if (speedDowns == 5) {
                // Five subtractions of 0.2 from 1.0, each done in double and rounded to float,
                // leave 3.278e-08 instead of 0.
                EXPECT_EQ(speed, 3.278255533700758e-08f) << "five speed-down pills from 1.0";
            }
            if (speedDowns == 6) {
                // The sixth pill takes speed below zero; the pill itself does not stop it.
                EXPECT_EQ(speed, -0.19999997f);
                frame();
                EXPECT_EQ(speed, 0.1f) << "the floor of the next frame";
            }
        } else if (ballDown && ballDowns < 7) {
            ++ballDowns;
            if (ballDowns == 6) {
                EXPECT_EQ(ballspeed, 3.278255533700758e-08f) << "six shot-speed-down pills from 1.2";
            }
            if (ballDowns == 7) {
                frame();
                EXPECT_EQ(ballspeed, -0.19999997f) << "no floor for the shot speed";
            }
        } else {
            // Undoes an unwanted draw, including its hit-point change, so only the wanted effects
            // build up.
            speed = speedBefore;
            ballspeed = ballBefore;
            maxhp = maxhpBefore;
            HP = hpBefore;
            // Waiting one millisecond moves the tick count on, so the next pill is seeded with a
            // different value.
            SDL_Delay(1);
        }
    }
    EXPECT_EQ(speedDowns, 6);
    EXPECT_EQ(ballDowns, 7);
}

TEST_F(ColliderTest, LocksVanishOnlyWithTheirOwnKeyWithoutContactOrRecord) {
    const struct {
        char tile;
        const char* name;
        int key;
    } locks[] = {{'p', "key4", 1}, {'q', "key5", 2}, {'r', "key6", 3}};
    for (const auto& lock : locks) {
        for (int owned = 0; owned <= 3; ++owned) {
            SCOPED_TRACE(std::string(lock.name) + " with key " + std::to_string(owned) + " owned");
            // Sets exactly one key flag, or none when owned is 0.
            kred = owned == 1;
            kgreen = owned == 2;
            kblue = owned == 3;
            Map::deleteData("data/lock");
            buildRoom({{2, 2, lock.tile}}, "data/lock");
            placePlayer(350, 350);
            // Found at pixel (70, 70), well away from the player at (350, 350), so any vanishing
            // happens without contact.
            Entity* block = entityAt(colliders, 70, 70);
            ASSERT_NE(block, nullptr);
            ASSERT_EQ(block->getComponent<ColliderComponent>().tag, lock.name);
            frame();
            // Lock p needs kred, q needs kgreen and r needs kblue; the matching key removes the
            // lock in the first frame.
            EXPECT_EQ(block->isActive(), owned != lock.key);
            EXPECT_EQ(readFile("data/lock"), "");
        }
    }
}

TEST_F(ColliderTest, TouchedSignShowsOneBoxWhileAnUntouchedSignDeletesIt) {
    // Sign "A" stands earlier in the update order than sign "B". Boxes are counted as (standing, active)
    // after each frame of contact.
    struct Case {
        const char* name;
        float x, y;
        int standing[3];
        int active[3];
    };
    const Case cases[] = {
        // The later, untouched sign deletes the new box in the same frame.
        {"touching the earlier sign", 70, 70, {1, 0, 0}, {0, 0, 0}},
        // The earlier, untouched sign deletes it in the next frame.
        {"touching the later sign", 525, 525, {1, 1, 0}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        buildRoom({{2, 2, 'A'}, {15, 15, 'B'}});
        placePlayer(350, 350);
        frames(2); // the old room and its boxes go
        ASSERT_TRUE(UI.empty());
        placePlayer(c.x, c.y);
        for (int f = 0; f < 3; ++f) {
            frame();
            int active = 0;
            for (Entity* box : UI) active += box->isActive() ? 1 : 0;
            // Boxes destroyed this frame still stand in UI until the group is refreshed. That is
            // why standing and active counts can differ.
            EXPECT_EQ(static_cast<int>(UI.size()), c.standing[f]) << "frame " << f + 1;
            EXPECT_EQ(active, c.active[f]) << "frame " << f + 1;
        }
        // Leaving and touching again makes a new box.
        placePlayer(350, 350);
        frame();
        placePlayer(c.x, c.y);
        frame();
        EXPECT_EQ(UI.size(), 1u) << "a second touch";
    }
    // A single sign keeps its one box for as long as it is touched. (A room change leaves boxes
    // standing, so the old signs clear theirs first.)
    placePlayer(350, 350);
    frames(2);
    buildRoom({{2, 2, 'C'}});
    placePlayer(70, 70);
    frames(5);
    int active = 0;
    for (Entity* box : UI) active += box->isActive() ? 1 : 0;
    EXPECT_EQ(active, 1);
    // The flag stays set while the sign is touched, which keeps a new box from being made every
    // frame.
    EXPECT_TRUE(entityAt(tiles, 70, 70)->getComponent<ColliderComponent>().textboxcreated);
    placePlayer(350, 350);
    frame();
    // Cleared in the first frame after contact ends; the box itself leaves UI one frame later.
    EXPECT_FALSE(entityAt(tiles, 70, 70)->getComponent<ColliderComponent>().textboxcreated);
    frame();
    EXPECT_TRUE(UI.empty());
}

TEST_F(ColliderTest, HarmfulTileCostsOneHitPointPerFrameOfContactInAnyRoom) {
    // Cell (10, 10) is pixel (350, 350), the player's spot, so the tile spans 350 to 385.
    buildRoom({{10, 10, 'd'}});
    HP = 100;
    placePlayer(350, 350);
    frames(5);
    EXPECT_EQ(HP, 95);
    placePlayer(385, 385); // corners touching count as contact
    frames(2);
    EXPECT_EQ(HP, 93);
    // At 385 the player shares the tile's edge and still pays. At 386 there is a one-pixel gap.
    placePlayer(386, 350);
    frames(3);
    EXPECT_EQ(HP, 93) << "no contact, no cost";
    playerTransform().mapPos = Vector2D(7, -7);
    placePlayer(350, 350);
    frames(2);
    EXPECT_EQ(HP, 91) << "a tile hurts whatever the player's room";
}

TEST_F(ColliderTest, EnemyColliderHurtsOnlyInItsOwnRoom) {
    Entity& enemy = manager.addEntity();
    enemy.addComponent<TransformComponent>(350, 350);
    // An enemy-form collider for room (5, 5), standing on the player's spot.
    enemy.addComponent<ColliderComponent>("obstacle", 35, 35, 35, 5, 5);
    const struct {
        float x, y;
        int cost;
    } rooms[] = {{0, 0, 0}, {5, 0, 0}, {0, 5, 0}, {-5, -5, 0}, {5, 5, 3}};
    for (const auto& room : rooms) {
        SCOPED_TRACE("player in room " + std::to_string(room.x) + "," + std::to_string(room.y));
        HP = 100;
        playerTransform().mapPos = Vector2D(room.x, room.y);
        frames(3);
        EXPECT_EQ(HP, 100 - room.cost);
    }
}

TEST_F(ColliderTest, EnemyBulletHurtsThroughItsBulletsRectangle) {
    // In its first update the "bullets" rectangle is still (0, 0, 0, 0): it reaches only a player at
    // the canvas origin. The bullet does not move.
    struct Case {
        const char* name;
        float playerX, playerY, bulletX, bulletY;
        int cost[3];
    };
    const Case cases[] = {
        {"bullet on the player", 350, 350, 350, 350, {0, 1, 1}},
        {"player at the origin, bullet far off", 0, 0, 600, 600, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears bullets left over from the previous case.
        for (Entity* b : bullets) b->destroy();
        placePlayer(c.playerX, c.playerY);
        frame();
        Game::shyoot(c.bulletX, c.bulletY, 0, 0, true, "res/img/orb.png");
        for (int f = 0; f < 3; ++f) {
            HP = 100;
            frame();
            EXPECT_EQ(100 - HP, c.cost[f]) << "frame " << f + 1;
        }
    }
}

TEST_F(ColliderTest, ObstacleAsksAboutTheEntitysLastCollider) {
    // Built like an enemy bullet, standing far off; then one of its two rectangles is put on the player.
    Entity& shot = manager.addEntity();
    shot.addComponent<TransformComponent>(600, 600);
    ColliderComponent& own = shot.addComponent<ColliderComponent>("obstacle");
    ColliderComponent& last = shot.addComponent<ColliderComponent>("bullets");
    // Both rectangles are set by hand after this frame.
    frame();
    const SDL_Rect onPlayer = playerCollider().collider;
    const struct {
        const char* name;
        ColliderComponent* moved;
        int cost;
    } cases[] = {{"the last collider on the player", &last, 1}, {"its own rectangle on the player", &own, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only moving the last-added collider onto the player costs a hit point, as with the
        // "bullets" collider that shyoot adds last.
        c.moved->collider = onPlayer;
        HP = 100;
        frame();
        EXPECT_EQ(100 - HP, c.cost);
    }
}

TEST_F(ColliderTest, LevelExitsWriteNoRecord) {
    // Deleting both levels' data files first means the empty-file check at the end sees only what
    // the exits might write.
    Map::deleteData("data/flower1");
    Map::deleteData("data/boss");
    takeAtPlayer('z', "data/exit");
    // Tile 'z' leads to the boss room at (1, -8) and leaves the level at 1.
    EXPECT_EQ(playerTransform().mapPos.x, 1.0f);
    EXPECT_EQ(playerTransform().mapPos.y, -8.0f);
    EXPECT_EQ(Game::getcurrentpathc(), "data/boss");
    EXPECT_EQ(level, 1);

    // Tile 'x' moves to level 2 and puts the player in room (1, -4).
    takeAtPlayer('x', "data/exit");
    EXPECT_EQ(level, 2);
    EXPECT_EQ(playerTransform().mapPos.x, 1.0f);
    EXPECT_EQ(playerTransform().mapPos.y, -4.0f);
    EXPECT_EQ(maxtime, 100);
    EXPECT_TRUE(showsPicture("res/img/fg/ch2.png"));

    for (const char* data : {"data/exit", "data/flower1", "data/boss"}) {
        EXPECT_EQ(readFile(data), "") << data;
    }
}
