// Reads an arbitrary room data file against a room full of pickups.

#include <cstdint>
#include <cstdlib>

#include "FuzzGame.h"
#include "Map.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!fuzzgame::start()) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A diagonal band of stars, then a shop item and a level exit, at tile positions.
    for (int i = 0; i < 20; ++i) Map::AddTile('a', 35 * i, 35 * ((i * 7) % 20));
    Map::AddTile('s', 0, 0);
    Map::AddTile('x', 665, 665);

    fuzzgame::writeInput("data/room", data, size);
    Game::deletestars("data/room");
    // The reader's stream is the game's one: it must come back closed and clear for the next build.
    if (starfile.is_open() || !starfile.good()) std::abort();

    fuzzgame::dropRoom();
    return 0;
}
