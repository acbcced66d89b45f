#pragma once

// The whole game, headless, for the tests, the fuzz targets and the benchmark: SDL's dummy video and
// audio drivers, a scratch working directory, start-up as SDL_main does it, and the frame loop's
// three calls without its pause. Free of GoogleTest, so that every program can use it.

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "Game.h"

namespace headless {

// SDL's dummy video and audio drivers, unless the caller's environment chose others. Each program
// calls this once, first thing, so that everything it starts (SDL itself, child processes) runs
// without a display or a sound device.
inline void useDummyDrivers() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

// A fresh folder under /tmp, removed with everything in it when the object goes.
class ScratchDir {
public:
    explicit ScratchDir(const std::string& tag = "test") {
        std::string pattern = "/tmp/quorvel-" + tag + "-XXXXXX";
        if (mkdtemp(pattern.data()) != nullptr) root = pattern;
    }
    ~ScratchDir() { remove(); }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& dir() const { return root; }
    bool empty() const { return root.empty(); }

    // The absolute path of `name` inside the folder, its parent folders created.
    std::string path(const std::string& name) const {
        const std::filesystem::path p = root / name;
        std::error_code ignored;
        std::filesystem::create_directories(p.parent_path(), ignored);
        return p.string();
    }

    void remove() {
        std::error_code ignored;
        if (!root.empty()) std::filesystem::remove_all(root, ignored);
        root.clear();
    }

private:
    std::filesystem::path root;
};

// Links `dir`/res to the built game's res/.
inline void linkBuiltRes(const std::filesystem::path& dir, const std::filesystem::path& gameDir) {
    std::filesystem::create_directory_symlink(gameDir / "res", dir / "res");
}

// Start-up as SDL_main does it: Game::init with the program's arguments, then the logical canvas.
inline void start(Game& game) {
    game.init("Quorvel demo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 960, 720, true);
    SDL_RenderSetLogicalSize(Game::renderer, canvasSize, canvasSize);
}

// One pass of the frame loop, without its pause.
inline void frame(Game& game) {
    game.handleEvents();
    game.update();
    game.render();
}

// Drops the events that start-up leaves queued (the window's, the audio device's), so that the next
// frame polls the next event pushed. The game takes one event a frame and acts on none of these.
inline void settle() {
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

} // namespace headless
