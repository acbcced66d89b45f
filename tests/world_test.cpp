// Checks the world as drawn in res/map against the room table: the file format, the frame of every
// room and its doors, the start spots, the tiles that the story needs, and that both levels can be
// walked from their first room to their exit only through the locks.  It reads the map files alone
// and keeps its own copy of the room table, so it does not depend on the game code.

#include <array>
#include <fstream>
#include <map>
#include <queue>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ECS/EnemyComponent.h"
#include "ECS/TransformComponent.h"
#include "Game.h"
#include "RoomTable.h"
#include "Roster.h"
#include "common/files.h"

namespace {

constexpr int kCells = 20;
constexpr int kTile = 35;

using Coords = std::pair<int, int>;

// A room of the game's own table that has a map: its coordinates, its map file's name under res/map/
// and its room data file's name under data/.
struct WorldRoom {
    int x, y;
    std::string map;
    std::string data;
};

const std::vector<WorldRoom> kRooms = [] {
    std::vector<WorldRoom> out;
    for (std::size_t i = 0; i < roomTableSize; ++i) {
        const RoomRow& row = roomTable[i];
        if (row.map != nullptr)
            out.push_back({row.x, row.y, std::string(row.map).substr(8), std::string(row.data).substr(5)});
    }
    return out;
}();

const std::set<Coords> kMonsterRooms = [] {
    std::set<Coords> out;
    for (std::size_t i = 0; i < roomTableSize; ++i) {
        if (roomTable[i].entry == RoomEntry::monster) out.insert({roomTable[i].x, roomTable[i].y});
    }
    return out;
}();
const std::set<Coords> kRedRooms = {{3, -1}, {3, -2}, {4, -2}, {-2, 1}, {-3, 1}};

// The room data files that a restart and the level change empty: the keys live there.
const std::set<std::string> kKeyResetData = [] {
    std::set<std::string> out;
    for (const std::string& f : keyFiles) out.insert(f.substr(5));
    return out;
}();

// An enemy of the game's own roster: its room, spawn point and box (x, y, width, height).
struct Enemy {
    Coords room;
    int x, y, w, h;
};

// The roster as start-up makes it, read back from the enemies it made where they spawn (with no renderer and
// no mixer their pictures and sounds are not loaded).
const std::vector<Enemy>& roster() {
    static const std::vector<Enemy> out = [] {
        std::vector<Enemy> r;
        const std::size_t before = manager.entityCount();
        createEnemyRoster();
        for (std::size_t i = before; i < manager.entityCount(); ++i) {
            Entity& made = manager.entityAt(i);
            const EnemyComponent& e = made.getComponent<EnemyComponent>();
            const TransformComponent& t = made.getComponent<TransformComponent>();
            r.push_back({{e.mapx, e.mapy}, int(t.position.x), int(t.position.y), t.width, t.height});
        }
        return r;
    }();
    return out;
}

const std::string kTileChars = ".ABCDabcdefhijklmnopqrstuvwxyz";
const std::string kPickups = "aklmnostw";      // taken and recorded in the room data file
const std::string kCoinGroup = "aklmnostuwxz"; // everything a room data record can remove
const std::map<char, char> kLockKey = {{'p', 'm'}, {'q', 'n'}, {'r', 'o'}};

// Level 1 holds the rows y = 1 to -3, level 2 the rows below.
int levelOf(Coords c) { return c.second >= -3 ? 1 : 2; }

using Grid = std::array<std::string, kCells>;

// Reads a map file and reports every way it departs from 20 rows of 20 "tile, separator" cells
// with a space between cells and LF at the end of each row.
bool readMap(const std::string& name, Grid& grid, std::vector<std::string>& problems) {
    std::ifstream in(std::string(QUORVEL_SOURCE_DIR) + "/res/map/" + name, std::ios::binary);
    if (!in) {
        problems.push_back("cannot open res/map/" + name);
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    if (s.size() != kCells * kCells * 2) {
        problems.push_back(name + ": " + std::to_string(s.size()) + " characters, expected 800");
        return false;
    }
    for (int r = 0; r < kCells; ++r) {
        for (int c = 0; c < kCells; ++c) {
            const char tile = s[r * 40 + c * 2];
            const char sep = s[r * 40 + c * 2 + 1];
            const char want = c == kCells - 1 ? '\n' : ' ';
            const std::string where = name + " row " + std::to_string(r) + " column " + std::to_string(c);
            if (kTileChars.find(tile) == std::string::npos)
                problems.push_back(where + ": unknown tile '" + std::string(1, tile) + "'");
            if (sep != want) problems.push_back(where + ": wrong separator");
            grid[r].push_back(tile);
        }
    }
    return problems.empty();
}

bool isWall(char t) { return t == 'b' || t == 'c'; }

// Tiles that stop the player: walls, bombs, item boxes, the two exits, and the locks whose key is
// not owned.
bool blocks(char t, const std::set<char>& keys) {
    if (std::string("bcvwxz").find(t) != std::string::npos) return true;
    auto lock = kLockKey.find(t);
    return lock != kLockKey.end() && !keys.count(lock->second);
}

struct Edge {
    const char* name;
    int dx, dy; // room coordinate step through this edge
};
// West edge (column 0) leads to x + 1, east (column 19) to x - 1, north (row 0) to y + 1.
const Edge kEdges[] = {{"west", 1, 0}, {"east", -1, 0}, {"north", 0, 1}, {"south", 0, -1}};

// The (column, row) of ring position i along edge e.
std::pair<int, int> edgeCell(int e, int i) {
    switch (e) {
    case 0: return {0, i};
    case 1: return {kCells - 1, i};
    case 2: return {i, 0};
    default: return {i, kCells - 1};
    }
}
int opposite(int e) { return e ^ 1; }

class World : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (const WorldRoom& row : kRooms) {
            index()[{row.x, row.y}] = static_cast<int>(rows().size());
            rows().push_back(&row);
            if (grids().count(row.map)) continue;
            // A file that cannot be read stands as solid wall, so that every check on it fails.
            Grid g;
            std::vector<std::string> problems;
            if (!readMap(row.map, g, problems) && g[kCells - 1].size() != kCells)
                g.fill(std::string(kCells, 'b'));
            grids()[row.map] = g;
        }
        for (const WorldRoom* row : rows()) gridOf().push_back(&grids()[row->map]);
    }
    static std::vector<const Grid*>& gridOf() {
        static std::vector<const Grid*> g;
        return g;
    }
    static std::map<Coords, int>& index() {
        static std::map<Coords, int> i;
        return i;
    }
    static std::vector<const WorldRoom*>& rows() {
        static std::vector<const WorldRoom*> r;
        return r;
    }
    static std::map<std::string, Grid>& grids() {
        static std::map<std::string, Grid> g;
        return g;
    }
    static bool known(Coords c) { return index().count(c) > 0; }
    static const WorldRoom& row(Coords c) { return *rows()[index()[c]]; }
    static const Grid& at(Coords c) { return *gridOf()[index()[c]]; }
    static char tile(Coords room, int c, int r) { return at(room)[r][c]; }
    static Coords coordsOf(int room) { return {rows()[room]->x, rows()[room]->y}; }

    // A spot is a room and a cell in it, numbered room * 400 + row * 20 + column.
    using Spots = std::vector<char>;
    static int spot(int room, int c, int r) { return room * kCells * kCells + r * kCells + c; }
    static Spots noSpots() { return Spots(rows().size() * kCells * kCells, 0); }

    // Walking: the player, 35 pixels square, fits wherever a 2 x 2 block of cells holds nothing
    // that blocks (set off the grid it covers exactly those four), and it touches the cells of
    // its block and their edge neighbours.  Blocks are numbered by their top-left cell.
    static bool freeBlock(int room, int c, int r, const std::set<char>& keys) {
        if (c < 0 || r < 0 || c > kCells - 2 || r > kCells - 2) return false;
        const Grid& g = *gridOf()[room];
        for (int dr = 0; dr < 2; ++dr)
            for (int dc = 0; dc < 2; ++dc)
                if (blocks(g[r + dr][c + dc], keys)) return false;
        return true;
    }
    // The room beyond edge e of a room, or -1 where there is none in the same level.
    static int neighbour(int room, int e) {
        const Coords here = coordsOf(room);
        const Coords there{here.first + kEdges[e].dx, here.second + kEdges[e].dy};
        if (!known(there) || levelOf(there) != levelOf(here)) return -1;
        return index()[there];
    }
    // Every block reachable by walking from the block at the arrival spot (350, 350) of a room,
    // through doors of one level only.  Bombs count as walls: no way may depend on shooting one.
    static Spots walk(Coords start, const std::set<char>& keys) {
        Spots seen = noSpots();
        std::queue<int> todo;
        auto visit = [&](int room, int c, int r) {
            if (room < 0 || !freeBlock(room, c, r, keys)) return;
            char& mark = seen[spot(room, c, r)];
            if (mark) return;
            mark = 1;
            todo.push(spot(room, c, r));
        };
        visit(index()[start], 9, 9);
        const int last = kCells - 2;
        while (!todo.empty()) {
            const int s = todo.front();
            todo.pop();
            const int room = s / (kCells * kCells), c = s % kCells, r = s / kCells % kCells;
            visit(room, c + 1, r);
            visit(room, c - 1, r);
            visit(room, c, r + 1);
            visit(room, c, r - 1);
            // Off the canvas into the neighbour, which places the player at its far edge.
            if (c == 0) visit(neighbour(room, 0), last, r);
            if (c == last) visit(neighbour(room, 1), 0, r);
            if (r == 0) visit(neighbour(room, 2), c, last);
            if (r == last) visit(neighbour(room, 3), c, 0);
        }
        return seen;
    }
    // The cells that the player can touch from the reachable blocks.
    static Spots touchable(const Spots& blocksSeen) {
        Spots cells = noSpots();
        for (size_t i = 0; i < blocksSeen.size(); ++i) {
            if (!blocksSeen[i]) continue;
            const int room = static_cast<int>(i) / (kCells * kCells);
            const int c0 = static_cast<int>(i) % kCells, r0 = static_cast<int>(i) / kCells % kCells;
            for (int dr = -1; dr <= 2; ++dr)
                for (int dc = -1; dc <= 2; ++dc) {
                    const bool corner = (dr == -1 || dr == 2) && (dc == -1 || dc == 2);
                    const int c = c0 + dc, r = r0 + dr;
                    if (!corner && c >= 0 && r >= 0 && c < kCells && r < kCells) cells[spot(room, c, r)] = 1;
                }
        }
        return cells;
    }
    static std::vector<int> cellsWith(int level, char what) {
        std::vector<int> found;
        for (size_t room = 0; room < rows().size(); ++room) {
            const Coords coords = coordsOf(static_cast<int>(room));
            if (levelOf(coords) != level) continue;
            for (int r = 0; r < kCells; ++r)
                for (int c = 0; c < kCells; ++c)
                    if (tile(coords, c, r) == what) found.push_back(spot(static_cast<int>(room), c, r));
        }
        return found;
    }
    static bool touches(const Spots& cells, const std::vector<int>& targets) {
        for (int t : targets)
            if (cells[t]) return true;
        return false;
    }
    // Walks from the start, picking up every key it can touch (never `withheld`) and walking again
    // through the locks they open, until no new key turns up.  Returns the cells it can touch.
    static Spots walkCollecting(Coords start, char withheld = 0) {
        std::set<char> keys;
        for (;;) {
            const Spots cells = touchable(walk(start, keys));
            const size_t before = keys.size();
            for (char key : std::string("mno"))
                if (key != withheld && touches(cells, cellsWith(levelOf(start), key))) keys.insert(key);
            if (keys.size() == before) return cells;
        }
    }
};

struct LevelStart {
    const char* name;
    Coords room;
    int x, y; // the player's position on arrival, in pixels
};
const LevelStart kArrivals[] = {
    {"start of the game", {0, 0}, 350, 350},
    {"restart and arrival of level 2", {1, -4}, 350, 350},
    {"arrival in the boss room", {1, -8}, 350, 100},
};

// The exits and the keys each one needs: level 1's way down needs all three keys, level 2's way to
// the boss the first two (the third opens a treasure cell).
struct LevelExit {
    int level;
    Coords start;
    char exit;
    std::string keysNeeded;
};
const LevelExit kExits[] = {
    {1, {0, 0}, 'x', "mno"},
    {2, {1, -4}, 'z', "mn"},
};

TEST_F(World, EveryMapFileHasTwentyRowsOfTwentyCells) {
    std::set<std::string> names;
    for (const WorldRoom& row : kRooms) names.insert(row.map);
    ASSERT_EQ(names.size(), 37u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        Grid g;
        std::vector<std::string> problems;
        readMap(name, g, problems);
        for (const std::string& p : problems) ADD_FAILURE() << p;
    }
}

TEST_F(World, RingIsWallAndDoorsMeetTheirNeighbours) {
    for (const WorldRoom& rr : kRooms) {
        const Coords here{rr.x, rr.y};
        SCOPED_TRACE(std::string(rr.map) + " at (" + std::to_string(rr.x) + ", " + std::to_string(rr.y) +
                     ")");
        for (int e = 0; e < 4; ++e) {
            const Coords there{rr.x + kEdges[e].dx, rr.y + kEdges[e].dy};
            int run = 0;
            for (int i = 0; i <= kCells; ++i) {
                const auto [c, r] = edgeCell(e, i < kCells ? i : 0);
                const bool open = i < kCells && !isWall(tile(here, c, r));
                if (!open) {
                    if (run > 0 && run < 3)
                        ADD_FAILURE()
                            << kEdges[e].name << " door ending at " << i - 1 << " is only " << run << " wide";
                    run = 0;
                    continue;
                }
                ++run;
                const std::string where = std::string(kEdges[e].name) + " edge, column " + std::to_string(c) +
                                          ", row " + std::to_string(r);
                EXPECT_TRUE(i != 0 && i != kCells - 1) << where << ": a corner is open";
                if (kMonsterRooms.count(there)) {
                    EXPECT_TRUE(kRedRooms.count(here)) << where << ": opens into a monster room";
                    continue;
                }
                if (!known(there)) {
                    ADD_FAILURE() << where << ": opens toward (" << there.first << ", " << there.second
                                  << "), which is no room";
                    continue;
                }
                EXPECT_EQ(levelOf(here), levelOf(there)) << where << ": opens into the other level";
                const auto [oc, orow] = edgeCell(opposite(e), i);
                EXPECT_FALSE(isWall(tile(there, oc, orow)))
                    << where << ": the neighbour " << row(there).map << " is walled at column " << oc
                    << ", row " << orow;
            }
        }
    }
}

TEST_F(World, ArrivalSpotsStandClear) {
    for (const LevelStart& a : kArrivals) {
        SCOPED_TRACE(a.name);
        // The 35-pixel box touches every cell that its edges reach.
        for (int r = (a.y - 1) / kTile; r <= (a.y + kTile) / kTile; ++r)
            for (int c = (a.x - 1) / kTile; c <= (a.x + kTile) / kTile; ++c) {
                const char t = tile(a.room, c, r);
                EXPECT_TRUE(!blocks(t, {}) && t != 'd' && t != 'k' && t != 'w')
                    << row(a.room).map << " column " << c << ", row " << r << " holds '" << t << "'";
            }
    }
}

TEST_F(World, RosterSpawnsInsideItsRooms) {
    ASSERT_FALSE(roster().empty());
    for (const Enemy& e : roster()) {
        SCOPED_TRACE("enemy of (" + std::to_string(e.room.first) + ", " + std::to_string(e.room.second) +
                     ")");
        EXPECT_TRUE(known(e.room) && !kMonsterRooms.count(e.room));
        EXPECT_TRUE(e.x >= 0 && e.y >= 0 && e.x + e.w <= 700 && e.y + e.h <= 700)
            << "spawn box (" << e.x << ", " << e.y << ") " << e.w << " x " << e.h;
    }
}

TEST_F(World, StoryTilesAreWhereTheyBelong) {
    struct Required {
        Coords room;
        std::string tiles;
    };
    const Required required[] = {
        {{0, 0}, "A"},  {{0, -2}, "stumB"}, {{4, -2}, "n"}, {{-3, 1}, "o"},
        {{4, -5}, "m"}, {{-1, -7}, "n"},    {{1, -3}, "x"}, {{1, -6}, "z"},
    };
    for (const Required& req : required)
        for (char t : req.tiles) {
            bool found = false;
            for (int r = 0; r < kCells; ++r) found = found || at(req.room)[r].find(t) != std::string::npos;
            EXPECT_TRUE(found) << row(req.room).map << " lacks '" << t << "'";
        }
    // Keys lie only where a restart brings them back; each exit belongs to its own level.
    for (const WorldRoom& rr : kRooms)
        for (int r = 0; r < kCells; ++r)
            for (int c = 0; c < kCells; ++c) {
                const Coords coords{rr.x, rr.y};
                const char t = tile(coords, c, r);
                SCOPED_TRACE(std::string(rr.map) + " column " + std::to_string(c) + ", row " +
                             std::to_string(r));
                if (t == 'm' || t == 'n' || t == 'o') {
                    EXPECT_TRUE(kKeyResetData.count(rr.data)) << "key outside the key rooms";
                }
                if (t == 'x' || t == 'z') {
                    EXPECT_EQ(levelOf(coords), t == 'x' ? 1 : 2) << "exit in the wrong level";
                }
                if (t == 'u' || t == 's' || t == 't') {
                    EXPECT_EQ(coords, Coords(0, -2)) << "shop tile outside the shop";
                }
            }
}

TEST_F(World, SharedRoomDataFilesDoNotEraseEachOthersTiles) {
    // A record of a pickup taken in one room removes whatever coin-group tile stands at the same
    // place in every room that shares the data file.
    for (const WorldRoom& a : kRooms)
        for (const WorldRoom& b : kRooms) {
            if (std::string(a.data) != b.data || std::string(a.map) == b.map) continue;
            SCOPED_TRACE(std::string(a.map) + " and " + b.map + " share data/" + a.data);
            for (int r = 0; r < kCells; ++r)
                for (int c = 0; c < kCells; ++c) {
                    const char ta = tile({a.x, a.y}, c, r), tb = tile({b.x, b.y}, c, r);
                    EXPECT_FALSE(kPickups.find(ta) != std::string::npos &&
                                 kCoinGroup.find(tb) != std::string::npos)
                        << "column " << c << ", row " << r << ": '" << ta << "' over '" << tb << "'";
                }
        }
}

TEST_F(World, EveryRoomCanBeWalkedToWithTheLocksOpen) {
    const std::set<char> allKeys = {'m', 'n', 'o'};
    const Spots one = walk({0, 0}, allKeys), two = walk({1, -4}, allKeys);
    for (size_t room = 0; room < rows().size(); ++room) {
        const Coords coords = coordsOf(static_cast<int>(room));
        if (coords == Coords(1, -8)) continue; // the boss room is entered through its exit only
        bool reached = false;
        for (int i = 0; i < kCells * kCells; ++i)
            reached = reached || one[spot(static_cast<int>(room), i % kCells, i / kCells)] ||
                      two[spot(static_cast<int>(room), i % kCells, i / kCells)];
        EXPECT_TRUE(reached) << rows()[room]->map << " at (" << coords.first << ", " << coords.second
                             << ") cannot be reached";
    }
}

TEST_F(World, LocksGuardTheExits) {
    for (const LevelExit& lx : kExits) {
        SCOPED_TRACE("level " + std::to_string(lx.level));
        const std::vector<int> exits = cellsWith(lx.level, lx.exit);
        ASSERT_FALSE(exits.empty());
        EXPECT_FALSE(touches(touchable(walk(lx.start, {})), exits)) << "the exit is open without keys";
        EXPECT_TRUE(touches(walkCollecting(lx.start), exits)) << "the keys found on the way do not open it";
        for (char key : lx.keysNeeded)
            EXPECT_FALSE(touches(walkCollecting(lx.start, key), exits))
                << "the exit opens without key " << key;
    }
}

TEST_F(World, LevelOneHoldsTheStarsForTheFirstKey) {
    const std::vector<int> stars = cellsWith(1, 'a');
    const Spots cells = touchable(walk({0, 0}, {}));
    int beforeLocks = 0, inKeyRooms = 0;
    for (int s : stars) {
        beforeLocks += cells[s] ? 1 : 0;
        inKeyRooms += kKeyResetData.count(rows()[s / (kCells * kCells)]->data) ? 1 : 0;
    }
    // The key costs 150 and can be lost to a restart, which also costs 10; the shop sells bears.
    EXPECT_GE(beforeLocks, 200) << "stars reachable before the first lock";
    EXPECT_GE(stars.size(), 300u);
    // Stars in the rooms that a restart refills would come back with every restart.
    EXPECT_EQ(inKeyRooms, 0);
}

} // namespace
