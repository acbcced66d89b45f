#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/rooms_helpers.h"
#include "ECS/SpriteComponent.h"
#include "ECS/TransformComponent.h"
#include "Game.h"
#include "RoomTable.h"

namespace {

namespace fs = std::filesystem;

enum Action { none, enterShop, leaveShop, enterRed, leaveRed, enterBoss, monster };

struct Room {
    int x, y;
    const char* map; // under res/map/
    const char* data;
    const char* bg; // under res/img/
    Action action;
};

// The world layout in the order the game tests its rows.
const Room expectedRooms[] = {
    {0, 0, "0-0", "data/0-0", "bg/sunflower2.png", none},
    {1, 0, "1-0", "data/1-0", "bg/sunflower2.png", none},
    {1, -1, "1-n1", "data/1-n1", "bg/sunflower2.png", none},
    {1, -2, "1-n2", "data/1-n2", "bg/sunflower2.png", leaveShop},
    {2, -2, "2-n2", "data/2-n2", "bg/sunflower2.png", none},
    {0, -2, "0-n2", "data/0-n2", "bg/shop.png", enterShop},
    {1, 1, "1-1", "data/1-1", "bg/sunflower2.png", none},
    {0, 1, "0-1", "data/0-1", "bg/sunflower2.png", none},
    {-1, 1, "n1-1", "data/n1-1", "bg/sunflower2.png", leaveRed},
    {-1, 0, "n1-0", "data/n1-0", "bg/sunflower2.png", none},
    {2, 0, "2-0", "data/2-0", "bg/sunflower2.png", none},
    {-1, -1, "n1-n1", "data/n1-n1", "bg/sunflower2.png", none},
    {0, -1, "0-n1", "data/0-n1", "bg/sunflower2.png", leaveShop},
    {3, 0, "3-0", "data/3-0", "bg/sunflower2.png", leaveRed},
    {3, -1, "3-n1", "data/3-n1", "bg/sunflower4.png", enterRed},
    {3, -2, "3-n2", "data/3-n2", "bg/sunflower4.png", none},
    {4, -2, "4-n2", "data/4-n2", "bg/sunflower4.png", none},
    {4, -1, nullptr, nullptr, nullptr, monster},
    {4, -3, nullptr, nullptr, nullptr, monster},
    {3, -3, nullptr, nullptr, nullptr, monster},
    {5, -2, nullptr, nullptr, nullptr, monster},
    {2, -1, nullptr, nullptr, nullptr, monster},
    {-2, 1, "n2-1", "data/2n-1", "bg/sunflower4.png", enterRed},
    {-3, 1, "n3-1", "data/n3-1", "bg/sunflower4.png", none},
    {1, -3, "1-n3", "data/1-n3", "bg/sunflower2.png", none},
    {2, -4, "flower0", "data/flower0", "bg/bg.png", none},
    {1, -4, "flower1", "data/flower1", "bg/bg.png", none},
    {0, -4, "flower0", "data/flower0", "bg/bg.png", none},
    {-1, -4, "flower2", "data/flower2", "bg/bg2.png", none},
    {3, -4, "flower3", "data/flower3", "bg/bg3.png", none},
    {3, -5, "flower4", "data/flower4", "bg/bg4.png", none},
    {3, -6, "flower4b", "data/flower4", "bg/bg4.png", none},
    {-1, -5, "flower5", "data/flower5", "bg/bg5.png", none},
    {-1, -6, "flower5", "data/flower5", "bg/bg5.png", none},
    {-1, -7, "flower6", "data/flower6", "bg/bg6.png", none},
    {0, -7, "flower7", "data/flower7", "bg/bg7.png", none},
    {1, -7, "flower7", "data/flower7", "bg/bg7.png", none},
    {2, -7, "flower7", "data/flower7", "bg/bg7.png", none},
    {3, -7, "flower8", "data/flower8", "bg/bg8.png", none},
    {2, -5, "empty", "data/flower9", "bg/bg10.png", none},
    {1, -5, "empty", "data/flower9", "bg/bg10.png", none},
    {0, -5, "empty", "data/flower9", "bg/bg10.png", none},
    {2, -6, "empty", "data/flower9", "bg/bg10.png", none},
    {1, -6, "flower9", "data/flower9", "bg/bg9.png", none},
    {0, -6, "empty", "data/flower9", "bg/bg10.png", none},
    {1, -8, "boss", "data/boss", "bg/end.png", enterBoss},
    {4, 0, "4-0", "data/4-0", "bg/sunflower2.png", none},
    {4, -5, "flower10", "data/flower10", "bg/bg.png", none},
    {4, -7, "flower11", "data/flower11", "bg/bg.png", none},
    {4, -6, "flower12", "data/flower12", "bg/bg.png", none},
};

// Every map file of the table holds one wall, in the cell numbered by the file's place in this list,
// so the wall of a built room tells which file was read.
std::vector<std::string> mapNames() {
    std::vector<std::string> names;
    for (const Room& r : expectedRooms) {
        if (r.map && std::find(names.begin(), names.end(), r.map) == names.end()) names.push_back(r.map);
    }
    return names;
}

class RoomTableTest : public OwnResGameTest {
protected:
    void SetUp() override {
        OwnResGameTest::SetUp();
        if (HasFatalFailure()) return;
        const auto names = mapNames();
        for (std::size_t k = 0; k < names.size(); ++k) {
            const int cell = static_cast<int>(k);
            writeFile("res/map/" + names[k], roomMap({{cell % 20, cell / 20, 'b'}}));
        }
    }

    // Puts the player into room (x, y) as the screen-edge transition does, and runs one frame.
    void enter(float x, float y) {
        player.getComponent<TransformComponent>().mapPos = Vector2D(x, y);
        maploaded = false;
        frame();
    }

    // The position of the standing room's one wall, as the map file's place in mapNames(); -1 if the
    // standing room has no single wall.
    static int standingWall() {
        int found = -1, count = 0;
        for (Entity* e : colliders) {
            if (!e->isActive()) continue;
            const Vector2D p = e->getComponent<TransformComponent>().position;
            found = int(p.y / 35) * 20 + int(p.x / 35);
            ++count;
        }
        return count == 1 ? found : -1;
    }
    static int wallOf(const char* map) {
        const auto names = mapNames();
        return int(std::find(names.begin(), names.end(), map) - names.begin());
    }

    static Uint32 colourShown(Entity& e) {
        Canvas canvas;
        e.draw();
        return canvas.at(350, 350);
    }
};

} // namespace

// The table holds its 50 rows in order, and entering each room builds it from its own map file with its
// own room data file and background; a monster room builds nothing.
TEST_F(RoomTableTest, EveryRowBuildsItsRoom) {
    ASSERT_EQ(roomTableSize, std::size(expectedRooms));
    for (std::size_t i = 0; i < roomTableSize; ++i) {
        const Room& want = expectedRooms[i];
        const RoomRow& got = roomTable[i];
        SCOPED_TRACE("row " + std::to_string(i + 1) + " (" + std::to_string(want.x) + ", " +
                     std::to_string(want.y) + ")");
        EXPECT_EQ(got.x, want.x);
        EXPECT_EQ(got.y, want.y);
        EXPECT_EQ(got.entry == RoomEntry::monster, want.action == monster);
    }

    frame();
    for (const Room& r : expectedRooms) {
        SCOPED_TRACE("room (" + std::to_string(r.x) + ", " + std::to_string(r.y) + ")");
        const std::string dataBefore = Game::getcurrentpathc();
        const int wallBefore = standingWall();
        const Uint32 bgBefore = colourShown(background);
        enter(float(r.x), float(r.y));
        EXPECT_TRUE(maploaded);
        if (r.action == monster) {
            EXPECT_EQ(Game::getcurrentpathc(), dataBefore);
            EXPECT_EQ(standingWall(), wallBefore);
            EXPECT_EQ(colourShown(background), bgBefore);
            EXPECT_EQ(colourShown(frontground), rooms::colourOf("fg/monster.png"));
            continue;
        }
        EXPECT_EQ(Game::getcurrentpathc(), r.data);
        EXPECT_EQ(standingWall(), wallOf(r.map)) << "map file res/map/" << r.map;
        EXPECT_EQ(colourShown(background), rooms::colourOf(r.bg)) << "background res/img/" << r.bg;
    }
}

// Entering the shop starts its music and sets the shop flag; leaving it for (1, -2) or (0, -1) goes
// back to the level music only while the flag is set; the red rooms alike; the boss room starts its
// music; no other room changes the music.
TEST_F(RoomTableTest, EntryActionsChangeMusicAndFlags) {
    frame();
    struct Step {
        int x, y;
        int track;
        bool shop, redworld;
    };
    const Step steps[] = {
        {1, -2, 1, false, false}, {0, -1, 1, false, false}, {3, 0, 1, false, false},
        {-1, 1, 1, false, false}, {0, -2, 3, true, false},  {1, -1, 3, true, false},
        {1, -2, 2, false, false}, {0, -2, 3, true, false},  {0, -1, 2, false, false},
        {3, -1, 4, false, true},  {3, -2, 4, false, true},  {4, -2, 4, false, true},
        {3, 0, 2, false, false},  {-2, 1, 4, false, true},  {-3, 1, 4, false, true},
        {-1, 1, 2, false, false}, {1, -8, 6, false, false}, {1, -4, 6, false, false},
        {0, -2, 3, true, false},  {3, -1, 4, true, true},   {-1, 1, 2, true, false},
        {1, -2, 2, false, false},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const Step& s = steps[i];
        SCOPED_TRACE("step " + std::to_string(i + 1) + ": room (" + std::to_string(s.x) + ", " +
                     std::to_string(s.y) + ")");
        enter(float(s.x), float(s.y));
        EXPECT_EQ(se.currentTrack(), s.track);
        EXPECT_EQ(shop, s.shop);
        EXPECT_EQ(redworld, s.redworld);
        EXPECT_FALSE(se.paused());
    }
}

// A monster room shows the monster picture over the standing room, ends the game and toggles the
// music, building and clearing nothing; walking on builds the next room as usual while the game stays
// over; after the restart the bank is still marked paused, so the next monster room resumes the music.
TEST_F(RoomTableTest, MonsterRoomsEndTheGameOverTheStandingRoom) {
    startPlaying();
    const std::vector<Entity*> standing(tiles.begin(), tiles.end());
    ASSERT_EQ(standing.size(), 399u) << "the start room stands";
    const std::size_t entitiesBefore = manager.entityCount();
    bool paused = se.paused();
    const SDL_Point monsters[] = {{4, -1}, {4, -3}, {3, -3}, {5, -2}, {2, -1}};
    for (const SDL_Point& m : monsters) {
        SCOPED_TRACE("monster room (" + std::to_string(m.x) + ", " + std::to_string(m.y) + ")");
        enter(float(m.x), float(m.y));
        EXPECT_TRUE(gameOver);
        EXPECT_TRUE(maploaded);
        EXPECT_EQ(se.paused(), !paused) << "Play_Pause toggles";
        paused = se.paused();
        EXPECT_EQ(colourShown(frontground), rooms::colourOf("fg/monster.png"));
        EXPECT_EQ(Game::getcurrentpathc(), "data/0-0");
        EXPECT_EQ(manager.entityCount(), entitiesBefore) << "nothing built";
        for (Entity* e : standing) EXPECT_TRUE(e->isActive());
        EXPECT_EQ(colourShown(background), rooms::colourOf("bg/sunflower2.png"));
        frame();
        EXPECT_EQ(colourShown(frontground), rooms::colourOf("fg/monster.png")) << "the picture stays";
    }
    ASSERT_TRUE(se.paused());

    enter(1, -1);
    EXPECT_EQ(Game::getcurrentpathc(), "data/1-n1");
    EXPECT_EQ(standingWall(), wallOf("1-n1"));
    EXPECT_TRUE(gameOver);
    EXPECT_EQ(colourShown(frontground), rooms::colourOf("fg/monster.png"));

    press(SDLK_e);
    release(SDLK_e);
    EXPECT_FALSE(gameOver) << "restarted";
    EXPECT_EQ(Game::getcurrentpathc(), "data/0-0");
    EXPECT_TRUE(se.paused()) << "starting a track keeps the paused mark";
    enter(2, -1);
    EXPECT_TRUE(gameOver);
    EXPECT_FALSE(se.paused()) << "the next monster room resumes the music";
}

// Coordinates that no row holds build nothing and keep the last room; the lookup runs again in every
// frame, so moving onto known coordinates builds that room without a new transition.
TEST_F(RoomTableTest, UnknownCoordinatesKeepTheLastRoomAndRetryEveryFrame) {
    frame();
    const std::vector<Entity*> standing(colliders.begin(), colliders.end());
    const float nan = std::nanf("");
    const Vector2D unknown[] = {{0, 2}, {5, -1}, {0.5f, 0}, {0, -0.25f}, {nan, 0}, {0, nan}, {1, -9}};
    for (const Vector2D& u : unknown) {
        SCOPED_TRACE("room (" + std::to_string(u.x) + ", " + std::to_string(u.y) + ")");
        enter(u.x, u.y);
        for (int f = 0; f < 3; ++f) {
            EXPECT_FALSE(maploaded);
            EXPECT_EQ(Game::getcurrentpathc(), "data/0-0");
            EXPECT_EQ(standingWall(), wallOf("0-0"));
            frame();
        }
    }
    for (Entity* e : standing) EXPECT_TRUE(e->isActive());
    player.getComponent<TransformComponent>().mapPos = Vector2D(0, 1);
    frame();
    EXPECT_TRUE(maploaded);
    EXPECT_EQ(Game::getcurrentpathc(), "data/0-1");
    EXPECT_EQ(standingWall(), wallOf("0-1"));
}

// The shop and red-room flags survive game over and the restart: the first room left afterwards
// starts the level music again and clears the flag.
TEST_F(RoomTableTest, MusicFlagsSurviveARestart) {
    startPlaying();
    struct Case {
        SDL_Point enterAt, leaveAt;
        bool* flag;
    };
    const Case cases[] = {{{0, -2}, {0, -1}, &shop}, {{3, -1}, {3, 0}, &redworld}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag == &shop ? "shop" : "red rooms");
        enter(float(c.enterAt.x), float(c.enterAt.y));
        ASSERT_TRUE(*c.flag);
        HP = -1;
        frame();
        ASSERT_TRUE(gameOver);
        EXPECT_EQ(se.currentTrack(), 0);
        press(SDLK_e);
        release(SDLK_e);
        ASSERT_FALSE(gameOver);
        EXPECT_EQ(se.currentTrack(), 2);
        EXPECT_TRUE(*c.flag) << "the flag survives the restart";
        enter(float(c.leaveAt.x), float(c.leaveAt.y));
        EXPECT_FALSE(*c.flag);
        EXPECT_EQ(se.currentTrack(), 2);
    }
}
