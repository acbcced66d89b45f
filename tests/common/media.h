#pragma once

// Test-made media and what was drawn: WAV and picture files written by the tests, SDL log capture,
// the one pixel reader, and a hidden window with a software renderer for the media tests.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Game.h"
#include "common/headless.h"

using headless::ScratchDir;

constexpr SDL_Color kBlack{0, 0, 0, 255};
constexpr SDL_Color kRed{255, 0, 0, 255};
constexpr SDL_Color kGreen{0, 255, 0, 255};
constexpr SDL_Color kBlue{0, 0, 255, 255};
constexpr SDL_Color kMagenta{255, 0, 255, 255};

// Keeps `p` reachable until the process ends. The media services never release what they load (the
// game's own registries live until exit); a test-made one must stay held too, or a leak checker
// reports its fonts, chunks and tracks as lost.
template <typename T> T& keptForever(T* p) {
    static auto* kept = new std::vector<T*>();
    kept->push_back(p);
    return *p;
}

// Writes a mono 16-bit 44100 Hz WAV of `frames` samples of a quiet saw wave, with `title` as its
// INFO name tag (the mixer reports it as the music's title). Sounds of different lengths are told
// apart by the length of their mixer chunks.
inline void writeWav(const std::string& path, std::uint32_t frames, const std::string& title = "") {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    auto u16 = [f](std::uint16_t v) { std::fwrite(&v, 2, 1, f); };
    auto u32 = [f](std::uint32_t v) { std::fwrite(&v, 4, 1, f); };
    const std::uint32_t nameLen = static_cast<std::uint32_t>(title.size()) + 1;
    const std::uint32_t namePadded = (nameLen + 1) & ~1u;
    const std::uint32_t listLen = title.empty() ? 0 : 4 + 8 + namePadded;
    const std::uint32_t dataLen = frames * 2;

    std::fwrite("RIFF", 1, 4, f);
    u32(4 + (8 + 16) + (listLen ? 8 + listLen : 0) + 8 + dataLen);
    std::fwrite("WAVEfmt ", 1, 8, f);
    u32(16);
    u16(1);     // PCM
    u16(1);     // mono
    u32(44100); // sample rate
    u32(88200); // bytes per second
    u16(2);     // block size
    u16(16);    // bits per sample
    if (listLen) {
        std::fwrite("LIST", 1, 4, f);
        u32(listLen);
        std::fwrite("INFOINAM", 1, 8, f);
        u32(nameLen);
        std::fwrite(title.c_str(), 1, nameLen, f);
        if (namePadded > nameLen) std::fputc(0, f);
    }
    std::fwrite("data", 1, 4, f);
    u32(dataLen);
    for (std::uint32_t i = 0; i < frames; ++i) u16(static_cast<std::uint16_t>((i % 64) * 64));
    std::fclose(f);
}

inline bool sameColour(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

inline std::string describe(SDL_Color c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}

// A colour as 0xRRGGBB, and the other way round (opaque).
inline Uint32 rgbOf(SDL_Color c) { return (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | c.b; }
inline SDL_Color colourOfRgb(Uint32 rgb) {
    return SDL_Color{Uint8(rgb >> 16), Uint8(rgb >> 8), Uint8(rgb), 255};
}

// Writes a w x h PNG whose pixel (x, y) has the colour `paint(x, y)`.
inline void writePng(const std::string& path, int w, int h, const std::function<SDL_Color(int, int)>& paint) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr) << SDL_GetError();
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<SDL_Color*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) row[x] = paint(x, y);
    }
    ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0) << path << ": " << SDL_GetError();
    SDL_FreeSurface(s);
}

inline void writePng(const std::string& path, int w, int h, SDL_Color colour) {
    writePng(path, w, h, [colour](int, int) { return colour; });
}

// Every message SDL logs while this object lives.
class LogCapture {
public:
    struct Entry {
        int category;
        SDL_LogPriority priority;
        std::string message;
    };
    std::vector<Entry> entries;

    LogCapture() {
        SDL_LogGetOutputFunction(&previous, &previousData);
        SDL_LogSetOutputFunction(&LogCapture::record, this);
    }
    ~LogCapture() { SDL_LogSetOutputFunction(previous, previousData); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const Entry& e : entries) out.push_back(e.message);
        return out;
    }

private:
    SDL_LogOutputFunction previous = nullptr;
    void* previousData = nullptr;

    static void record(void* self, int category, SDL_LogPriority priority, const char* message) {
        static_cast<LogCapture*>(self)->entries.push_back({category, priority, message});
    }
};

// Reads the pixels of `area` of the current target (null: the whole viewport), row by row; `w` and
// `h` give the size to read.
inline std::vector<SDL_Color> readPixels(SDL_Renderer* r, const SDL_Rect* area, int w, int h) {
    std::vector<SDL_Color> pixels(static_cast<std::size_t>(w) * h);
    EXPECT_EQ(SDL_RenderReadPixels(r, area, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4), 0)
        << SDL_GetError();
    return pixels;
}

// The same pixels as 0xRRGGBB.
inline std::vector<Uint32> readRgb(SDL_Renderer* r, const SDL_Rect* area, int w, int h) {
    std::vector<Uint32> out;
    for (SDL_Color c : readPixels(r, area, w, h)) out.push_back(rgbOf(c));
    return out;
}

// Draws with one output pixel per canvas pixel on a black ground while it lives, so colours can be
// read at canvas positions; restores the game's 700 x 700 logical canvas afterwards.
class Canvas {
public:
    Canvas() {
        SDL_RenderSetLogicalSize(Game::renderer, 0, 0);
        SDL_RenderSetScale(Game::renderer, 1.0f, 1.0f);
        SDL_RenderSetViewport(Game::renderer, nullptr);
        SDL_SetRenderDrawColor(Game::renderer, 0, 0, 0, 255);
        SDL_RenderClear(Game::renderer);
    }
    ~Canvas() { SDL_RenderSetLogicalSize(Game::renderer, 700, 700); }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // The colour at (x, y) as 0xRRGGBB.
    Uint32 at(int x, int y) const {
        const SDL_Rect r{x, y, 1, 1};
        return readRgb(Game::renderer, &r, 1, 1)[0];
    }
    // Every pixel of the 700 x 700 canvas, row by row, as 0xRRGGBB.
    std::vector<Uint32> pixels() const {
        const SDL_Rect r{0, 0, 700, 700};
        return readRgb(Game::renderer, &r, 700, 700);
    }
    int litPixels() const {
        int n = 0;
        for (Uint32 p : pixels()) n += p != 0;
        return n;
    }
};

// A hidden 64 x 64 window with a software renderer installed as Game::renderer; sprites and
// textures made in a test draw on it.
class RendererTest : public ::testing::Test {
protected:
    static constexpr int size = 64;
    SDL_Window* window = nullptr;
    ScratchDir files{"media"};

    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("test", 0, 0, size, size, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        Game::renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(Game::renderer, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        if (Game::renderer != nullptr) SDL_DestroyRenderer(Game::renderer);
        Game::renderer = nullptr;
        if (window != nullptr) SDL_DestroyWindow(window);
        SDL_Quit();
    }

    void clearTo(SDL_Color c) {
        SDL_SetRenderDrawColor(Game::renderer, c.r, c.g, c.b, c.a);
        SDL_RenderClear(Game::renderer);
    }
    std::vector<SDL_Color> target() { return readPixels(Game::renderer, nullptr, size, size); }
    SDL_Color pixel(int x, int y) {
        const SDL_Rect one{x, y, 1, 1};
        return readPixels(Game::renderer, &one, 1, 1)[0];
    }
    // Number of target pixels that are not `c`.
    int countOther(SDL_Color c) {
        int n = 0;
        for (SDL_Color p : target()) n += sameColour(p, c) ? 0 : 1;
        return n;
    }
};
