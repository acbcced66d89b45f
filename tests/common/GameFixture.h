#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Game.h"

// A whole game, headless, in a fresh working directory: `res` links to the built game's res/,
// `data/` starts empty. The game keeps its state in globals, so each test must run in a process of
// its own, as ctest runs them.
class GameTest : public ::testing::Test {
protected:
    Game game;
    std::filesystem::path dir;
    std::filesystem::path previousDir;

    void SetUp() override {
        static int started = 0;
        if (started++ > 0) GTEST_SKIP() << "whole-game tests need a process each; run them through ctest";
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        char pattern[] = "/tmp/quorvel-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        std::filesystem::create_directory_symlink(QUORVEL_GAME_DIR "/res", dir / "res");
        std::filesystem::create_directory(dir / "data");
        previousDir = std::filesystem::current_path();
        std::filesystem::current_path(dir);
        game.init("Quorvel demo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 960, 720, true);
        SDL_RenderSetLogicalSize(Game::renderer, 700, 700);
    }

    void TearDown() override {
        if (dir.empty()) return;
        game.clean();
        std::filesystem::current_path(previousDir);
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    // One pass of the frame loop, without its pause.
    void frame() {
        game.handleEvents();
        game.update();
        game.render();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }

    // Start-up leaves window and audio events queued; runs frames until the game has taken them all,
    // so that the next pushed event is the next one handled.
    void settle() {
        for (int i = 0; i < 64; ++i) {
            SDL_PumpEvents();
            SDL_FlushEvent(SDL_POLLSENTINEL);
            if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 0) return;
            frame();
        }
    }
    // After every poll that found an event SDL queues a poll sentinel, and the next poll stops at it
    // and finds nothing; dropping it lets the next frame handle the event pushed now.
    static void clearSentinel() { SDL_FlushEvent(SDL_POLLSENTINEL); }

    static void pushKey(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
        clearSentinel();
        SDL_Event e{};
        e.type = type;
        e.key.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.repeat = repeat;
        e.key.keysym.sym = sym;
        SDL_PushEvent(&e);
    }
    // The text-input event a desktop sends after a key-down; its bytes where a key event keeps its
    // key symbol read 0.
    static void pushTextInput(const char* text = "e") {
        clearSentinel();
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.type = SDL_TEXTINPUT;
        SDL_strlcpy(e.text.text, text, sizeof(e.text.text));
        SDL_PushEvent(&e);
    }

    // Key down, then its text input, each handled by a frame of its own, as a desktop delivers them.
    void press(SDL_Keycode sym) {
        pushKey(SDL_KEYDOWN, sym);
        frame();
    }
    void release(SDL_Keycode sym) {
        pushKey(SDL_KEYUP, sym);
        frame();
    }
    // Walks the intro from the title to play: three presses of E, each followed by its text input.
    void skipIntro() {
        settle();
        for (int i = 0; i < 3; ++i) {
            pushKey(SDL_KEYDOWN, SDLK_e);
            frame();
            pushTextInput();
            frame();
            pushKey(SDL_KEYUP, SDLK_e);
            frame();
            pushTextInput();
            frame();
        }
    }

    static void writeFile(const std::filesystem::path& path, const std::string& text) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
    }
    static std::string readFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};
