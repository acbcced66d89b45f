#pragma once

// The whole game, headless, in a scratch working directory of its own: start-up as SDL_main does
// it, one frame helper, and the events a desktop sends. The game keeps its state in globals, so a
// process holds one whole game: the test main runs each test in a process of its own when more than
// one is selected, and ctest runs one test per process anyway.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "Game.h"
#include "common/files.h"
#include "common/headless.h"
#include "common/media.h"

class GameTest : public ::testing::Test {
protected:
    Game game;
    ScratchDir scratch{"game"};
    std::filesystem::path dir;           // the working directory while the test runs
    std::string startupOutput;           // what start-up wrote to standard output
    std::vector<std::string> startupLog; // what start-up logged through SDL

    // What the working directory holds before start-up: the built game's res/ and an empty data/.
    virtual void layOut() {
        headless::linkBuiltRes(dir, QUORVEL_GAME_DIR);
        std::filesystem::create_directory(dir / "data");
    }

    void SetUp() override {
        enter();
        if (HasFatalFailure()) return;
        layOut();
        if (HasFatalFailure()) return;
        start();
    }

    void TearDown() override {
        game.clean();
        if (!previousDir.empty()) std::filesystem::current_path(previousDir);
    }

    // Makes the scratch directory the working directory.
    void enter() {
        static int games = 0;
        ASSERT_EQ(games++, 0) << "a process holds one whole game; run one such test per process";
        ASSERT_FALSE(scratch.empty());
        dir = scratch.dir();
        previousDir = std::filesystem::current_path();
        std::filesystem::current_path(dir);
    }

    // Start-up, with what it prints and logs captured.
    void start() {
        LogCapture log;
        std::fflush(stdout);
        testing::internal::CaptureStdout();
        headless::start(game);
        std::cout.flush();
        startupOutput = testing::internal::GetCapturedStdout();
        startupLog = log.messages();
    }

    void frame() { headless::frame(game); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    static void settle() { headless::settle(); }

    static void pushEvent(SDL_Event e) { SDL_PushEvent(&e); }
    // An event of any type with its other bytes zero.
    static void pushEvent(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        pushEvent(e);
    }
    static void pushKey(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.repeat = repeat;
        e.key.keysym.sym = sym;
        pushEvent(e);
    }
    // The text-input event a desktop sends after a key-down; its bytes where a key event keeps its
    // key symbol read 0.
    static void pushTextInput(const char* text = "e") {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.type = SDL_TEXTINPUT;
        SDL_strlcpy(e.text.text, text, sizeof(e.text.text));
        pushEvent(e);
    }

    // One key event, handled by the next frame.
    void press(SDL_Keycode sym) {
        pushKey(SDL_KEYDOWN, sym);
        frame();
    }
    void release(SDL_Keycode sym) {
        pushKey(SDL_KEYUP, sym);
        frame();
    }
    // Walks the intro from the title to play: three presses of E, each event followed by the text
    // input a desktop sends, one event a frame.
    void skipIntro() {
        settle();
        for (int i = 0; i < 3; ++i) {
            for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
                pushKey(type, SDLK_e);
                frame();
                pushTextInput();
                frame();
            }
        }
    }

    // Lines of `text`, without their line ends.
    static std::vector<std::string> lines(const std::string& text) {
        std::vector<std::string> out;
        std::size_t start = 0;
        for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            out.push_back(text.substr(start, end - start));
        return out;
    }

private:
    std::filesystem::path previousDir;
};

// The names of the sound effects and music tracks, in the order start-up loads them.
inline const std::vector<std::string> kEffectNames{"star", "deleted", "boom", "scream", "xw"};
inline const std::vector<std::string> kTrackNames{"death",     "title", "level1", "shop",
                                                  "level1red", "aria",  "end"};

// A game on resources made by the test itself: solid-colour pictures for the title, the start room's
// background and the player, WAV files for every sound (effects of different lengths, each music
// track titled with its file name), the real font, and no map (so rooms are built as floor).
class FoundationGame : public GameTest {
protected:
    static constexpr SDL_Color kTitleColour = kMagenta;
    static constexpr SDL_Color kRoomColour = kGreen;
    static constexpr SDL_Color kPlayerColour = kBlue;

    // Whether the resource at this relative path is written (all are, unless a test says otherwise).
    virtual bool provides(const std::string& /*relativePath*/) const { return true; }
    // The video driver for start-up; a driver that does not exist makes SDL_Init fail.
    virtual const char* videoDriver() const { return "dummy"; }

    // Effects differ in length so that a playing chunk tells which one it is.
    static std::uint32_t effectFrames(std::size_t index) {
        return 22050 + 441 * static_cast<std::uint32_t>(index);
    }

    void layOut() override {
        setenv("SDL_VIDEODRIVER", videoDriver(), 1);
        auto want = [this](const std::string& rel) {
            return provides(rel) ? scratch.path(rel) : std::string();
        };
        if (std::string p = want("res/COMIC.TTF"); !p.empty())
            std::filesystem::create_symlink(QUORVEL_COMIC_FONT, p);
        if (std::string p = want("res/img/fg/title.png"); !p.empty()) writePng(p, 700, 700, kTitleColour);
        if (std::string p = want("res/img/bg/sunflower2.png"); !p.empty()) writePng(p, 700, 700, kRoomColour);
        if (std::string p = want("res/img/player.png"); !p.empty())
            writePng(p, 70, 140, kPlayerColour); // 2 frames, 4 rows
        for (std::size_t i = 0; i < kEffectNames.size(); ++i) {
            const std::string rel = "res/audio/sfx/" + kEffectNames[i] + ".wav";
            if (provides(rel)) writeWav(scratch.path(rel), effectFrames(i), kEffectNames[i]);
        }
        for (const std::string& name : kTrackNames) {
            const std::string rel = "res/audio/bgm/" + name + ".wav";
            if (provides(rel)) writeWav(scratch.path(rel), 22050, name);
        }
        std::filesystem::create_directories(dir / "data");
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
    static int count(const std::vector<SDL_Color>& px, SDL_Color c) {
        int n = 0;
        for (SDL_Color p : px) n += sameColour(p, c) ? 1 : 0;
        return n;
    }
};
