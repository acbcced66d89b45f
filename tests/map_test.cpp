#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/rooms_helpers.h"
#include "ECS/ColliderComponent.h"
#include "ECS/ShooterComponent.h"
#include "ECS/SpriteComponent.h"
#include "ECS/TileComponent.h"
#include "ECS/TransformComponent.h"
#include "Game.h"
#include "Map.h"

namespace {

namespace fs = std::filesystem;

class MapTest : public OwnResGameTest {
protected:
    void SetUp() override {
        OwnResGameTest::SetUp();
        if (HasFatalFailure()) return;
        fs::create_directory("maps");
        // No frame may build the start room over the rooms these tests build.
        maploaded = true;
    }

    // A map file of 20 rows of 20 cells, each cell its tile character and then `sep`, the last
    // cell of a row followed by `eol` instead (the last row's only when `finalEol`), then `tail`.
    static std::string mapText(const std::string& cells, char sep = ',', const std::string& eol = "\n",
                               bool finalEol = true, const std::string& tail = "") {
        std::string text;
        for (int r = 0; r < 20; ++r) {
            for (int c = 0; c < 20; ++c) {
                text += cells[r * 20 + c];
                if (c < 19) text += sep;
            }
            if (r < 19 || finalEol) text += eol;
        }
        return text + tail;
    }

    // Builds the room from a map file with this text; returns its 400 tiles in row order.
    std::vector<Entity*> build(const std::string& text, const std::string& name = "room") {
        writeFile("maps/" + name, text);
        return buildFile("maps/" + name);
    }
    static std::vector<Entity*> buildFile(const std::string& path) {
        Map::LoadMap(path.c_str(), "data/none", "res/img/bg/bg.png", 20, 20);
        return rooms::lastEntities(400);
    }

    // The tile characters of a built room, in row order.
    static std::string charsOf(const std::vector<Entity*>& room) {
        std::string s;
        for (Entity* e : room) s += static_cast<char>(e->getComponent<TileComponent>().tileID);
        return s;
    }

    // Compares the room's characters with `expected` and names the first cell that differs.
    static void expectCells(const std::vector<Entity*>& room, const std::string& expected) {
        ASSERT_EQ(room.size(), 400u);
        const std::string got = charsOf(room);
        for (std::size_t i = 0; i < 400; ++i) {
            if (got[i] != expected[i]) {
                ADD_FAILURE() << "cell at column " << i % 20 << ", row " << i / 20 << ": expected code "
                              << int(expected[i]) << ", built code " << int(got[i]);
                return;
            }
        }
    }

    // The tile characters of the table and a few without a row, shifted by 7 on every row so that a
    // cell read out of place shows.
    static std::string patternCells() {
        const std::string chars = "ABCDabcdefhijklmnopqrstuvwxyz.g9";
        std::string cells;
        for (int r = 0; r < 20; ++r) {
            for (int c = 0; c < 20; ++c) cells += chars[(r * 7 + c) % chars.size()];
        }
        return cells;
    }

    static std::string lastTag(Entity* e) { return e->getComponent<ColliderComponent>().tag; }
};

} // namespace

// Any separator is skipped unread, LF and CR LF end rows alike, the final line end may be missing,
// and whatever follows the last row is ignored.
TEST_F(MapTest, ReadsCellsWhateverTheSeparatorsAndLineEnds) {
    struct Case {
        char sep;
        const char* eol;
        bool finalEol;
        const char* tail;
    };
    const Case cases[] = {
        {',', "\n", true, ""},
        {' ', "\r\n", true, ""},
        {'\t', "\n", false, ""},
        {'b', "\r\n", false, ""},
        {'#', "\n", true, "a,a,a,a\nb,b,b\n"},
        {'.', "\r\n", true, "\r\nzzzz"},
    };
    const std::string cells = patternCells();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("separator code ") + std::to_string(int(c.sep)) + ", line end " +
                     (std::string(c.eol) == "\n" ? "LF" : "CR LF") +
                     (c.finalEol ? "" : ", no final line end") +
                     (*c.tail ? ", text after the last row" : ""));
        expectCells(build(mapText(cells, c.sep, c.eol, c.finalEol, c.tail)), cells);
    }
}

// The reader counts characters: one extra character in row 3 makes every later cell read what was
// a separator, so the walls after it become floor.
TEST_F(MapTest, ExtraCharacterShiftsEveryLaterCell) {
    std::string text = mapText(std::string(400, 'b'));
    // Row 3 starts at 3 x 40; the extra character follows the separator of its sixth cell.
    text.insert(3 * 40 + 6 * 2, ".");
    const auto room = build(text);
    for (std::size_t i = 0; i < room.size(); ++i) {
        const bool wall = i < 3 * 20 + 6;
        const TileComponent& t = room[i]->getComponent<TileComponent>();
        EXPECT_EQ(t.colison, wall) << "cell at column " << i % 20 << ", row " << i / 20 << " reads code "
                                   << t.tileID;
    }
}

// A file that ends early fills the remaining cells with the last tile character read.
TEST_F(MapTest, ShortFileRepeatsTheLastCharacter) {
    struct Case {
        const char* text;
        std::string cells;
    };
    const Case cases[] = {
        {"b,b,a,d", "bba" + std::string(397, 'd')},
        {"b,a,", "b" + std::string(399, 'a')},
        {"k", std::string(400, 'k')},
        {"b,a\n", "b" + std::string(399, 'a')},
        {"v,\r\n", "v" + std::string(399, '\n')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("map text \"") + c.text + "\"");
        expectCells(build(c.text), c.cells);
    }
}

// An empty or a missing map file still clears the room, sets the background and the room data file
// and builds 400 floor tiles.
TEST_F(MapTest, EmptyOrMissingFileBuildsFloor) {
    for (bool missing : {false, true}) {
        SCOPED_TRACE(missing ? "missing map file" : "empty map file");
        const auto old = build(mapText(std::string(400, 'b')), "walls");
        if (!missing) writeFile("maps/empty", "");
        Map::LoadMap(missing ? "maps/absent" : "maps/empty", missing ? "data/m" : "data/e",
                     missing ? "res/img/bg/bg4.png" : "res/img/bg/bg5.png", 20, 20);
        const auto room = rooms::lastEntities(400);
        for (Entity* e : old) EXPECT_FALSE(e->isActive());
        EXPECT_EQ(Game::getcurrentpathc(), missing ? "data/m" : "data/e");
        {
            Canvas canvas;
            background.update();
            background.draw();
            EXPECT_EQ(canvas.at(350, 350), rooms::colourOf(missing ? "bg/bg4.png" : "bg/bg5.png"));
        }
        for (std::size_t i = 0; i < room.size(); ++i) {
            ASSERT_TRUE(room[i]->hasComponent<TileComponent>());
            const TileComponent& t = room[i]->getComponent<TileComponent>();
            EXPECT_EQ(std::string(t.path), "") << "cell " << i;
            EXPECT_FALSE(t.colison) << "cell " << i;
            EXPECT_EQ(rooms::groupsOf(room[i]), 1u << groupMap) << "cell " << i;
            EXPECT_EQ(lastTag(room[i]), "colliders") << "cell " << i;
        }
        EXPECT_FALSE(fs::exists("maps/absent")) << "the reader creates no map file";
    }
}

// Characters without a row in the table, a byte above 127 included, build passable floor without
// a picture.
TEST_F(MapTest, CharactersWithoutARowBuildFloor) {
    const std::string odd = std::string("0123456789 EFZg{~!") + '\x80' + '\xff' + '\x01';
    std::string cells(400, '.');
    cells.replace(0, odd.size(), odd);
    const auto room = build(mapText(cells));
    for (std::size_t i = 0; i < odd.size(); ++i) {
        SCOPED_TRACE("tile code " + std::to_string(int(odd[i])));
        const TileComponent& t = room[i]->getComponent<TileComponent>();
        EXPECT_EQ(t.tileID, int(odd[i]));
        EXPECT_EQ(std::string(t.path), "");
        EXPECT_EQ(rooms::describeGroups(rooms::groupsOf(room[i])), "groupMap");
        EXPECT_EQ(lastTag(room[i]), "colliders");
        EXPECT_FALSE(room[i]->hasComponent<ShooterComponent>());
    }
}

// The tile of column 3, row 2 stands at (105, 70) and its collider covers that 35 x 35 square, from
// the build and after its updates.
TEST_F(MapTest, TileAtColumn3Row2StandsAt105And70) {
    for (char id : {'a', '.', 'b', 'p', 'A', 'x'}) {
        SCOPED_TRACE(std::string("tile '") + id + "'");
        std::string cells(400, '.');
        cells[2 * 20 + 3] = id;
        Entity* tile = build(mapText(cells))[2 * 20 + 3];
        const TransformComponent& tr = tile->getComponent<TransformComponent>();
        EXPECT_EQ(tr.position.x, 105.0f);
        EXPECT_EQ(tr.position.y, 70.0f);
        for (int pass = 0; pass < 2; ++pass) {
            const SDL_Rect r = tile->getComponent<ColliderComponent>().collider;
            EXPECT_EQ(r.x, 105) << "pass " << pass;
            EXPECT_EQ(r.y, 70) << "pass " << pass;
            EXPECT_EQ(r.w, 35) << "pass " << pass;
            EXPECT_EQ(r.h, 35) << "pass " << pass;
            tile->update();
        }
    }
}

// Every tile is in exactly one of groupMap and groupColliders; the groups, the last collider's tag and
// the turret follow the tile character; locks are in both groups with "key4" to "key6" last.
TEST_F(MapTest, GroupsAndTagsByTileCharacter) {
    constexpr unsigned M = 1u << groupMap, W = 1u << groupColliders, C = 1u << groupCoin,
                       O = 1u << groupObstacle, B = 1u << groupBombs;
    struct Case {
        char id;
        unsigned groups;
        const char* tag;
        bool turret;
    };
    const Case cases[] = {
        {'.', M, "colliders", false},   {'A', M, "sign", false},         {'B', M, "sign", false},
        {'C', M, "sign", false},        {'D', M, "sign", false},         {'a', M | C, "coin", false},
        {'b', W, "colliders", false},   {'c', W, "colliders", false},    {'d', M | O, "obstacle", false},
        {'e', M, "colliders", true},    {'f', M, "colliders", true},     {'h', M, "colliders", true},
        {'i', M, "colliders", true},    {'j', M, "colliders", true},     {'k', M | C, "pill", false},
        {'l', M | C, "bear", false},    {'m', M | C, "key1", false},     {'n', M | C, "key2", false},
        {'o', M | C, "key3", false},    {'p', M | W, "key4", false},     {'q', M | W, "key5", false},
        {'r', M | W, "key6", false},    {'s', M | C, "bearshop", false}, {'t', M | C, "pillshop", false},
        {'u', M | C, "keyshop", false}, {'v', W | B, "bomb", false},     {'w', W | C, "item", false},
        {'x', W | C, "apple", false},   {'y', M, "colliders", false},    {'z', W | C, "apple2", false},
        {'g', M, "colliders", false},
    };
    std::string cells(400, '.');
    for (std::size_t i = 0; i < std::size(cases); ++i) cells[i * 2] = cases[i].id;
    const auto room = build(mapText(cells));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(std::string("tile '") + c.id + "'");
        Entity* e = room[i * 2];
        const unsigned groups = rooms::groupsOf(e);
        EXPECT_EQ(rooms::describeGroups(groups), rooms::describeGroups(c.groups));
        const bool passable = groups & M, blocking = (groups & W) && !(groups & M);
        EXPECT_TRUE(passable != blocking)
            << "in exactly one of groupMap and groupColliders through its first collider";
        EXPECT_EQ(lastTag(e), c.tag);
        EXPECT_EQ(e->hasComponent<ShooterComponent>(), c.turret);
    }
}

// A sign's collider holds the two lines of its sign, the second one empty for signs 3 and 4.
TEST_F(MapTest, SignsHoldTheirTwoTextLines) {
    struct Case {
        char id;
        const char* text;
        const char* text2;
    };
    const Case cases[] = {
        {'A', "Welcome to Brambleholt", "DO NOT PRESS ESC OR ELSE"},
        {'B', "bear candy = 10 st", "pill = 20 st ... key = 150 st"},
        {'C', "try bottom left corner", ""},
        {'D', "you can't remember the times when you were human...", ""},
    };
    std::string cells(400, '.');
    for (std::size_t i = 0; i < std::size(cases); ++i) cells[i] = cases[i].id;
    const auto room = build(mapText(cells));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(std::string("sign '") + cases[i].id + "'");
        const ColliderComponent& col = room[i]->getComponent<ColliderComponent>();
        EXPECT_EQ(col.tag, "sign");
        EXPECT_EQ(col.text, cases[i].text);
        EXPECT_EQ(col.text2, cases[i].text2);
    }
}

// Turret tiles fire a volley of enemy bullets from their own corner on every 40th frame and on no
// other, "e" in all four directions in their order and "f", "h", "i", "j" in one each.
TEST_F(MapTest, TurretsFireEvery40FramesInTheirDirections) {
    std::string cells(400, '.');
    const std::string turrets = "efhij";
    for (std::size_t i = 0; i < turrets.size(); ++i) cells[5 * 20 + 2 + 2 * i] = turrets[i];
    build(mapText(cells));

    struct Shot {
        float x, y, vx, vy;
    };
    const std::vector<Shot> volley = {{70, 175, 1, 0},  {70, 175, -1, 0}, {70, 175, 0, 1},
                                      {70, 175, 0, -1}, {140, 175, 1, 0}, {210, 175, -1, 0},
                                      {280, 175, 0, 1}, {350, 175, 0, -1}};
    for (int f = 1; f <= 120; ++f) {
        Entity* newest = rooms::lastActiveEntity();
        frame();
        std::vector<Shot> fresh;
        for (Entity* b : rooms::entitiesAfter(newest)) {
            ASSERT_TRUE(b->hasGroup(groupBullets)) << "frame " << f << " made only bullets";
            const TransformComponent& t = b->getComponent<TransformComponent>();
            fresh.push_back({t.position.x, t.position.y, t.velocity.x, t.velocity.y});
        }
        if (f % 40 != 0) {
            EXPECT_TRUE(fresh.empty()) << fresh.size() << " bullets made in frame " << f;
            continue;
        }
        ASSERT_EQ(fresh.size(), volley.size()) << "frame " << f;
        for (std::size_t i = 0; i < volley.size(); ++i) {
            SCOPED_TRACE("frame " + std::to_string(f) + ", bullet " + std::to_string(i));
            EXPECT_EQ(fresh[i].x, volley[i].x);
            EXPECT_EQ(fresh[i].y, volley[i].y);
            EXPECT_EQ(fresh[i].vx, volley[i].vx);
            EXPECT_EQ(fresh[i].vy, volley[i].vy);
        }
    }
}

// Building the standing room again replaces every tile with a new entity; after the next refresh the
// room's groups hold exactly the 400 new tiles.
TEST_F(MapTest, BuildingTheStandingRoomAgainReplacesEveryTile) {
    // Walls, floor and signs only, so that the frame below changes nothing in the room.
    std::string cells;
    for (int i = 0; i < 400; ++i) cells += "b.yAg"[i % 5];
    writeFile("maps/room", mapText(cells));
    const auto first = buildFile("maps/room");
    const auto second = buildFile("maps/room");
    for (std::size_t i = 0; i < 400; ++i) {
        EXPECT_FALSE(first[i]->isActive()) << "old tile " << i;
        EXPECT_TRUE(second[i]->isActive()) << "new tile " << i;
        EXPECT_NE(first[i], second[i]);
    }
    expectCells(second, cells);
    frame();
    std::vector<Entity*> standing(tiles.begin(), tiles.end());
    for (Entity* e : colliders) {
        if (!e->hasGroup(groupMap)) standing.push_back(e);
    }
    EXPECT_EQ(standing.size(), 400u);
    for (Entity* e : standing) EXPECT_TRUE(e->isActive());
}

// Building a room destroys the old room's tiles, walls and both kinds of shots, and leaves the fixed
// entities, the enemies, explosions and both kinds of text boxes alone.
TEST_F(MapTest, BuildingClearsTilesWallsAndShotsOnly) {
    const auto old = build(mapText(patternCells()));
    Game::shyoot(10, 10, 1, 0, false, nullptr);
    Entity& shot = manager.entityAt(manager.entityCount() - 1);
    Game::shyoot(10, 10, 1, 0, true, "res/img/orb.png");
    Entity& bullet = manager.entityAt(manager.entityCount() - 1);
    Game::explosion(10, 10, 1);
    Entity& boom = manager.entityAt(manager.entityCount() - 1);
    Game::createTextBox("sign", "");
    Entity& signBox = manager.entityAt(manager.entityCount() - 1);
    Game::itemget(1);
    Entity& itemBox = manager.entityAt(manager.entityCount() - 1);

    build(mapText(std::string(400, '.')), "floor");
    for (Entity* e : old) EXPECT_FALSE(e->isActive());
    EXPECT_FALSE(shot.isActive());
    EXPECT_FALSE(bullet.isActive());
    for (Entity* e : {&player, &background, &frontground, &starUI, &hpUI, &boom, &signBox, &itemBox}) {
        EXPECT_TRUE(e->isActive()) << rooms::describeGroups(rooms::groupsOf(e));
    }
    for (Entity* e : enemies) EXPECT_TRUE(e->isActive());
}

// The map file is only read: a read-only file still builds its room.
TEST_F(MapTest, ReadOnlyMapFileStillBuildsItsRoom) {
    writeFile("maps/locked", mapText(patternCells()));
    fs::permissions("maps/locked", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    std::vector<Entity*> room;
    {
        Unprivileged asNobody;
        room = buildFile("maps/locked");
    }
    expectCells(room, patternCells());
}
