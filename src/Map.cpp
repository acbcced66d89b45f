/*
 * Builds a room from a text map file. LoadMap clears the previous room through Game::changebg and
 * records the room's data file. It then reads one cell character and one separator per tile, row
 * by row, and hands each cell to AddTile. AddTile creates a tile entity and attaches colliders,
 * groups, sign texts or a shooter according to the TileComponent fields it reads. Last, the
 * pickups that the data file lists as taken are removed, so the room must be fully built before
 * deletestars runs.
 */
#include "Map.h"

#include <fstream>

#include "ECS/ColliderComponent.h"
#include "ECS/ShooterComponent.h"
#include "ECS/SpriteComponent.h"
#include "ECS/TileComponent.h"
#include "Game.h"
#include "RegularFile.h"

Map::Map() {}

Map::~Map() {}

namespace {

// Reads one character, taking a CR LF pair as a single line end. Returns false at the end of the file.
bool readCell(std::istream& in, char& c) {
    const int got = in.get();
    if (got == std::char_traits<char>::eof()) return false;
    c = static_cast<char>(got);
    // Folding CR LF into one '\n' keeps the cell and separator reads aligned; otherwise the CR
    // would be read as a separator and every later cell would shift by one.
    if (c == '\r' && in.peek() == '\n') {
        in.get();
        c = '\n';
    }
    return true;
}

struct SignText {
    const char* text;
    const char* text2;
};

const SignText signTexts[] = {
    {"Welcome to Brambleholt", "DO NOT PRESS ESC OR ELSE"},
    {"bear candy = 10 st", "pill = 20 st ... key = 150 st"},
    {"try bottom left corner", ""},
    {"you can't remember the times when you were human...", ""},
};

} // namespace

void Game::changebg(const char* path) {
    // Every entity in these groups is destroyed, so nothing of the old room survives into the next
    // one.
    for (Entity* e : tiles) e->destroy();
    for (Entity* e : colliders) e->destroy();
    for (Entity* e : projectiles) e->destroy();
    for (Entity* e : bullets) e->destroy();
    background.getComponent<SpriteComponent>().changeTexture(path);
}

void Map::LoadMap(const char* path, const char* pathC, const char* bgpath, int sizeX, int sizeY) {
    // Runs before any new tile is added, so the clearing cannot destroy the tiles this call
    // creates.
    Game::changebg(bgpath);
    // The map is only read, so a read-only installation still builds its rooms. Anything but a regular
    // file (a named pipe would wait for a writer) reads as a missing map.
    std::ifstream mapFile;
    if (isRegularFile(path)) mapFile.open(path, std::ios::in | std::ios::binary);
    Game::setcurrentpathc(pathC);

    // A file that ends early repeats the last character read; one with none builds floor.
    char c = '.';
    // Cells are placed on a tileSize grid: cell (3, 2) lands at pixel (105, 70).
    for (int y = 0; y < sizeY; ++y) {
        for (int x = 0; x < sizeX; ++x) {
            readCell(mapFile, c);
            AddTile(c, x * tileSize, y * tileSize);
            char separator;
            // Each cell character is followed by exactly one separator, a comma or a line end,
            // which is read and discarded.
            readCell(mapFile, separator);
        }
    }

    // Comes after the loop because it can only destroy pickups that already exist.
    Game::deletestars(pathC);
    mapFile.close();
}

void Map::AddTile(char id, int x, int y) {
    Entity& tile = manager.addEntity();
    const TileComponent& t = tile.addComponent<TileComponent>(x, y, static_cast<int>(id));

    auto collider = [&](const char* tag, Group group) {
        tile.addComponent<ColliderComponent>(tag, x, y, tileSize);
        tile.addGroup(group);
    };

    // Every tile gets one base collider, in groupMap or in groupColliders depending on colison,
    // and may then get further tagged colliders.
    if (!t.colison) collider("colliders", groupMap);
    if (t.colison) collider("colliders", groupColliders);
    if (t.apple) collider("apple", groupCoin);
    if (t.apple2) collider("apple2", groupCoin);
    if (t.bomb) collider("bomb", groupBombs);
    if (t.coin) collider("coin", groupCoin);
    if (t.pill) collider("pill", groupCoin);
    if (t.hp) collider("bear", groupCoin);
    if (t.redkey) collider("key1", groupCoin);
    if (t.key == 2) collider("key2", groupCoin);
    if (t.key == 3) collider("key3", groupCoin);
    if (t.key == 4) collider("key4", groupColliders);
    if (t.key == 5) collider("key5", groupColliders);
    if (t.key == 6) collider("key6", groupColliders);
    if (t.item) collider("item", groupCoin);
    if (t.sign >= 1 && t.sign <= 4) {
        // Sign numbers 1 to 4 select signTexts entries 0 to 3. Sign colliders are added to no
        // group.
        const SignText& s = signTexts[t.sign - 1];
        tile.addComponent<ColliderComponent>("sign", x, y, tileSize, s.text, s.text2);
    }
    if (t.damagePlayer) collider("obstacle", groupObstacle);
    if (t.shooter >= 1 && t.shooter <= 5) {
        const unsigned int s = t.shooter;
        // Shooter 1 sets all four direction flags; shooters 2 to 5 each set exactly one of them.
        tile.addComponent<ShooterComponent>(40, s == 1 || s == 2, s == 1 || s == 3, s == 1 || s == 4,
                                            s == 1 || s == 5, "res/img/obst.png", false);
    }
    if (t.shop == 1) collider("bearshop", groupCoin);
    if (t.shop == 2) collider("pillshop", groupCoin);
    if (t.shop == 3) collider("keyshop", groupCoin);
}

void Map::deleteData(const char* path) {
    if (!isRegularOrAbsent(path)) return;
    // Opening with trunc empties the file, and the stream closes when it leaves scope.
    std::ofstream file(path, std::ios::out | std::ios::trunc);
}
