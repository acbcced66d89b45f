#pragma once

// A whole game, headless, on resources made by the test itself: solid-colour pictures for the title,
// the start room's background and the player, test-made WAV files for every sound effect and music
// track (each music track carries its file name as its title), the real font, and no map (so rooms
// are built as floor). Start-up runs in SetUp with its console output and SDL log captured.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <SDL.h>

#include <gtest/gtest.h>

#include "Game.h"
#include "common/media_helpers.h"

inline const std::vector<std::string> kEffectNames{"star", "deleted", "boom", "scream", "xw"};
inline const std::vector<std::string> kTrackNames{"death",     "title", "level1", "shop",
                                                  "level1red", "aria",  "end"};

constexpr SDL_Color kTitleColour = kMagenta;
constexpr SDL_Color kRoomColour = kGreen;
constexpr SDL_Color kPlayerColour = kBlue;

class FoundationGame : public ::testing::Test {
protected:
    Game game;
    TempDir root;
    std::filesystem::path previousDir;
    std::string startupOutput;           // what start-up wrote to standard output
    std::vector<std::string> startupLog; // what start-up logged through SDL

    // The video driver for start-up; a driver that does not exist makes SDL_Init fail.
    virtual const char *videoDriver() const { return "dummy"; }
    // Whether the resource at this relative path is written (all are, unless a test says otherwise).
    virtual bool provides(const std::string & /*relativePath*/) const { return true; }

    void SetUp() override {
        static int started = 0;
        if (started++ > 0) GTEST_SKIP() << "whole-game tests need a process each; run them through ctest";
        ASSERT_FALSE(root.dir().empty());
        writeResources();
        previousDir = std::filesystem::current_path();
        std::filesystem::current_path(root.dir());

        setenv("SDL_VIDEODRIVER", videoDriver(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        LogCapture log;
        testing::internal::CaptureStdout();
        game.init("Quorvel demo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 960, 720, true);
        startupOutput = testing::internal::GetCapturedStdout();
        startupLog = log.messages();
        SDL_RenderSetLogicalSize(Game::renderer, 700, 700);
    }

    void TearDown() override {
        if (previousDir.empty()) return;
        game.clean();
        std::filesystem::current_path(previousDir);
    }

    void frame() {
        game.handleEvents();
        game.update();
        game.render();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }

    // Runs frames until one polls nothing and SDL holds no event (the window's own events after
    // start-up, and SDL's end-of-poll marker), so that the next pushed event is the next frame's.
    // Returns the frames it took.
    int settle() {
        const SDL_Event held = Game::event;
        int n = 0;
        while (n < 100) {
            Game::event.type = SDL_USEREVENT; // nothing reacts to it; still there means nothing was polled
            frame();
            ++n;
            SDL_PumpEvents();
            if (Game::event.type == SDL_USEREVENT && !SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) break;
        }
        if (Game::event.type == SDL_USEREVENT) Game::event = held;
        return n;
    }

    static void pushKey(Uint32 type, SDL_Keycode sym) {
        SDL_Event e{};
        e.type = type;
        e.key.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = sym;
        SDL_PushEvent(&e);
    }

    // The whole output as last drawn (the canvas and its letterbox), read back from the renderer.
    std::vector<SDL_Color> readOutput() {
        int w = 0, h = 0;
        EXPECT_EQ(SDL_GetRendererOutputSize(Game::renderer, &w, &h), 0);
        SDL_RenderSetLogicalSize(Game::renderer, 0, 0);
        std::vector<SDL_Color> px = readPixels(Game::renderer, nullptr, w, h);
        SDL_RenderSetLogicalSize(Game::renderer, 700, 700);
        return px;
    }
    static int count(const std::vector<SDL_Color> &px, SDL_Color c) {
        int n = 0;
        for (SDL_Color p : px)
            n += sameColour(p, c) ? 1 : 0;
        return n;
    }

    // Effects differ in length so that a playing chunk tells which one it is.
    static std::uint32_t effectFrames(std::size_t index) {
        return 22050 + 441 * static_cast<std::uint32_t>(index);
    }

    // Lines of standard output, without their line ends.
    static std::vector<std::string> lines(const std::string &text) {
        std::vector<std::string> out;
        std::size_t start = 0;
        for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            out.push_back(text.substr(start, end - start));
        return out;
    }

private:
    void writeResources() {
        auto want = [this](const std::string &rel) { return provides(rel) ? root.path(rel) : std::string(); };
        if (std::string p = want("res/COMIC.TTF"); !p.empty())
            std::filesystem::create_symlink(QUORVEL_COMIC_FONT, p);
        if (std::string p = want("res/img/fg/title.png"); !p.empty()) writePng(p, 700, 700, kTitleColour);
        if (std::string p = want("res/img/bg/sunflower2.png"); !p.empty()) writePng(p, 700, 700, kRoomColour);
        if (std::string p = want("res/img/player.png"); !p.empty())
            writePng(p, 70, 140, kPlayerColour); // 2 frames, 4 rows
        for (std::size_t i = 0; i < kEffectNames.size(); ++i) {
            const std::string rel = "res/audio/sfx/" + kEffectNames[i] + ".wav";
            if (provides(rel)) writeWav(root.path(rel), effectFrames(i), kEffectNames[i]);
        }
        for (const std::string &name : kTrackNames) {
            const std::string rel = "res/audio/bgm/" + name + ".wav";
            if (provides(rel)) writeWav(root.path(rel), 22050, name);
        }
        std::filesystem::create_directories(root.dir() / "data");
    }
};
