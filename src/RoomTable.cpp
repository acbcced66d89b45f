/*
 * Maps each room coordinate to its map file, room data file, background and entry behaviour, and
 * turns a change of the player's room into a room load. Each call of roomStep does nothing while
 * maploaded is set. Otherwise it looks up the player's mapPos in roomTable, loads that room
 * through Map::LoadMap, applies the music and the shop or red-world flags, and then sets
 * maploaded. Rows marked monster load nothing and end the game instead.
 */
#include "RoomTable.h"

#include "ECS/SpriteComponent.h"
#include "ECS/TransformComponent.h"
#include "Game.h"
#include "Map.h"

namespace {
constexpr const char* meadow = "res/img/bg/sunflower2.png";
constexpr const char* redBg = "res/img/bg/sunflower4.png";
} // namespace

// Rows are searched in order and the first match wins. Several rows share a data file and so share
// their taken-pickup records: (1,-5) and (0,-5), for example, both use data/flower9. Monster rows
// carry null paths and are never passed to LoadMap.
const RoomRow roomTable[] = {
    {0, 0, "res/map/0-0", "data/0-0", meadow, RoomEntry::none},
    {1, 0, "res/map/1-0", "data/1-0", meadow, RoomEntry::none},
    {1, -1, "res/map/1-n1", "data/1-n1", meadow, RoomEntry::none},
    {1, -2, "res/map/1-n2", "data/1-n2", meadow, RoomEntry::leaveShop},
    {2, -2, "res/map/2-n2", "data/2-n2", meadow, RoomEntry::none},
    {0, -2, "res/map/0-n2", "data/0-n2", "res/img/bg/shop.png", RoomEntry::enterShop},
    {1, 1, "res/map/1-1", "data/1-1", meadow, RoomEntry::none},
    {0, 1, "res/map/0-1", "data/0-1", meadow, RoomEntry::none},
    {-1, 1, "res/map/n1-1", "data/n1-1", meadow, RoomEntry::leaveRed},
    {-1, 0, "res/map/n1-0", "data/n1-0", meadow, RoomEntry::none},
    {2, 0, "res/map/2-0", "data/2-0", meadow, RoomEntry::none},
    {-1, -1, "res/map/n1-n1", "data/n1-n1", meadow, RoomEntry::none},
    {0, -1, "res/map/0-n1", "data/0-n1", meadow, RoomEntry::leaveShop},
    {3, 0, "res/map/3-0", "data/3-0", meadow, RoomEntry::leaveRed},
    {3, -1, "res/map/3-n1", "data/3-n1", redBg, RoomEntry::enterRed},
    {3, -2, "res/map/3-n2", "data/3-n2", redBg, RoomEntry::none},
    {4, -2, "res/map/4-n2", "data/4-n2", redBg, RoomEntry::none},
    {4, -1, nullptr, nullptr, nullptr, RoomEntry::monster},
    {4, -3, nullptr, nullptr, nullptr, RoomEntry::monster},
    {3, -3, nullptr, nullptr, nullptr, RoomEntry::monster},
    {5, -2, nullptr, nullptr, nullptr, RoomEntry::monster},
    {2, -1, nullptr, nullptr, nullptr, RoomEntry::monster},
    {-2, 1, "res/map/n2-1", "data/2n-1", redBg, RoomEntry::enterRed},
    {-3, 1, "res/map/n3-1", "data/n3-1", redBg, RoomEntry::none},
    {1, -3, "res/map/1-n3", "data/1-n3", meadow, RoomEntry::none},
    {2, -4, "res/map/flower0", "data/flower0", "res/img/bg/bg.png", RoomEntry::none},
    {1, -4, "res/map/flower1", "data/flower1", "res/img/bg/bg.png", RoomEntry::none},
    {0, -4, "res/map/flower0", "data/flower0", "res/img/bg/bg.png", RoomEntry::none},
    {-1, -4, "res/map/flower2", "data/flower2", "res/img/bg/bg2.png", RoomEntry::none},
    {3, -4, "res/map/flower3", "data/flower3", "res/img/bg/bg3.png", RoomEntry::none},
    {3, -5, "res/map/flower4", "data/flower4", "res/img/bg/bg4.png", RoomEntry::none},
    {3, -6, "res/map/flower4b", "data/flower4", "res/img/bg/bg4.png", RoomEntry::none},
    {-1, -5, "res/map/flower5", "data/flower5", "res/img/bg/bg5.png", RoomEntry::none},
    {-1, -6, "res/map/flower5", "data/flower5", "res/img/bg/bg5.png", RoomEntry::none},
    {-1, -7, "res/map/flower6", "data/flower6", "res/img/bg/bg6.png", RoomEntry::none},
    {0, -7, "res/map/flower7", "data/flower7", "res/img/bg/bg7.png", RoomEntry::none},
    {1, -7, "res/map/flower7", "data/flower7", "res/img/bg/bg7.png", RoomEntry::none},
    {2, -7, "res/map/flower7", "data/flower7", "res/img/bg/bg7.png", RoomEntry::none},
    {3, -7, "res/map/flower8", "data/flower8", "res/img/bg/bg8.png", RoomEntry::none},
    {2, -5, "res/map/empty", "data/flower9", "res/img/bg/bg10.png", RoomEntry::none},
    {1, -5, "res/map/empty", "data/flower9", "res/img/bg/bg10.png", RoomEntry::none},
    {0, -5, "res/map/empty", "data/flower9", "res/img/bg/bg10.png", RoomEntry::none},
    {2, -6, "res/map/empty", "data/flower9", "res/img/bg/bg10.png", RoomEntry::none},
    {1, -6, "res/map/flower9", "data/flower9", "res/img/bg/bg9.png", RoomEntry::none},
    {0, -6, "res/map/empty", "data/flower9", "res/img/bg/bg10.png", RoomEntry::none},
    {1, -8, "res/map/boss", "data/boss", "res/img/bg/end.png", RoomEntry::enterBoss},
    {4, 0, "res/map/4-0", "data/4-0", meadow, RoomEntry::none},
    {4, -5, "res/map/flower10", "data/flower10", "res/img/bg/bg.png", RoomEntry::none},
    {4, -7, "res/map/flower11", "data/flower11", "res/img/bg/bg.png", RoomEntry::none},
    {4, -6, "res/map/flower12", "data/flower12", "res/img/bg/bg.png", RoomEntry::none},
};

// The number of rows, computed from the array so it stays correct as rows are added.
const std::size_t roomTableSize = sizeof(roomTable) / sizeof(roomTable[0]);

// Compares the float coordinates exactly against each row's ints, so a mapPos of (1.5, 0) matches
// no row and the result is nullptr.
const RoomRow* findRoom(float x, float y) {
    for (const RoomRow& row : roomTable) {
        if (static_cast<float>(row.x) == x && static_cast<float>(row.y) == y) return &row;
    }
    return nullptr;
}

void roomStep() {
    // Once a room has loaded, nothing happens until maploaded is cleared again.
    if (maploaded) return;
    const Vector2D room = player.getComponent<TransformComponent>().mapPos;
    const RoomRow* row = findRoom(room.x, room.y);
    // Unknown coordinates keep the last room standing and are looked up again next frame.
    if (row == nullptr) return;

    // A monster row shows the monster picture, sets gameOver and calls Play_Pause. It also sets
    // maploaded, so this runs once rather than on every call.
    if (row->entry == RoomEntry::monster) {
        frontground.getComponent<SpriteComponent>().changeTexture("res/img/fg/monster.png");
        gameOver = true;
        se.Play_Pause();
        maploaded = true;
        return;
    }

    // roomTilesPerSide is 700 / 35 = 20, so every room is read as 20 x 20 cells.
    Map::LoadMap(row->map, row->data, row->background, roomTilesPerSide, roomTilesPerSide);
    switch (row->entry) {
    case RoomEntry::enterShop:
        se.playMusicTrack(musicShop);
        shop = true;
        break;
    case RoomEntry::leaveShop:
        // Level music returns only when the shop flag was set, so entering a leaveShop room from
        // anywhere but the shop leaves the music as it is.
        if (shop) {
            se.playMusicTrack(musicLevel1);
            shop = false;
        }
        break;
    case RoomEntry::enterRed:
        redworld = true;
        se.playMusicTrack(musicLevel1Red);
        break;
    case RoomEntry::leaveRed:
        // Level music returns only when the red-world flag was set, so entering a leaveRed room
        // from a meadow room does not restart the level track.
        if (redworld) {
            se.playMusicTrack(musicLevel1);
            redworld = false;
        }
        break;
    // Entering the boss room changes only the music; no flag is set.
    case RoomEntry::enterBoss: se.playMusicTrack(musicEnd); break;
    default: break;
    }
    // Set only after a successful load, so unknown coordinates are retried on the next call.
    maploaded = true;
}
