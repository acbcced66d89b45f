#pragma once

#include <cstddef>

// What entering a room does besides building it.
enum class RoomEntry { none, enterShop, leaveShop, enterRed, leaveRed, enterBoss, monster };

// One row of the world layout: room coordinates (x grows westward, y northward), the map file, the
// room data file and the background, or a monster room that ends the game instead.
struct RoomRow {
    int x;
    int y;
    const char* map;
    const char* data;
    const char* background;
    RoomEntry entry;
};

extern const RoomRow roomTable[];
extern const std::size_t roomTableSize;

// The row at these room coordinates, compared exactly as floats; null when the table has none.
const RoomRow* findRoom(float x, float y);

// The room step of every frame: builds the room at the player's room coordinates once they change.
void roomStep();
