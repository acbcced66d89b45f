#pragma once

// A headless game for the fuzz targets, started once per process in a scratch working directory
// without res/: pictures, sounds and fonts are missing, so every input exercises only the readers.

#include <SDL.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "Game.h"
#include "common/headless.h"

namespace fuzzgame {

inline void quietLog(void*, int, SDL_LogPriority, const char*) {}

// Starts the game in a fresh directory holding an empty data/. Returns false when that fails.
inline bool start() {
    headless::useDummyDrivers();
    static headless::ScratchDir scratch("fuzz");
    if (scratch.empty()) return false;
    std::error_code error;
    std::filesystem::current_path(scratch.dir(), error);
    if (error) return false;
    std::filesystem::create_directory("data", error);

    SDL_LogSetOutputFunction(quietLog, nullptr);
    static Game game;
    headless::start(game);
    return true;
}

// Writes the input as the file `path`, byte for byte.
inline void writeInput(const char* path, const uint8_t* data, size_t size) {
    std::FILE* f = std::fopen(path, "wb");
    if (f == nullptr) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
}

// Marks the standing room destroyed and deletes it, so each input starts from the same world.
inline void dropRoom() {
    for (Entity* e : tiles) e->destroy();
    for (Entity* e : colliders) e->destroy();
    for (Entity* e : stars) e->destroy();
    for (Entity* e : projectiles) e->destroy();
    for (Entity* e : bullets) e->destroy();
    manager.refresh();
}

} // namespace fuzzgame
