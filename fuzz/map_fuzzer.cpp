// Builds a room from an arbitrary map file and checks the shape of what was built.

#include <cstdint>
#include <cstdlib>

#include "ECS/TileComponent.h"
#include "FuzzGame.h"
#include "Map.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!fuzzgame::start()) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzgame::writeInput("map", data, size);
    // The input is also the room data file, so the build's last step reads the same bytes as records.
    fuzzgame::writeInput("data/room", data, size);
    Map::LoadMap("map", "data/room", " ", 20, 20);

    // Every cell makes exactly one tile, passable or blocking, whatever the bytes were.
    // Locks stand in both lists, so blocking tiles are told by their flag.
    std::size_t blocking = 0;
    for (Entity* e : tiles) {
        if (e->getComponent<TileComponent>().colison) std::abort();
    }
    for (Entity* e : colliders) blocking += e->getComponent<TileComponent>().colison;
    if (tiles.size() + blocking != 400) std::abort();

    fuzzgame::dropRoom();
    return 0;
}
