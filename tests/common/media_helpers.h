#pragma once

// Test-made media: tiny WAV and PNG files written into a temporary folder, SDL log capture and a
// headless software renderer, so the media tests depend on no generated asset.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include "Game.h"

// A fresh folder under /tmp, removed with everything in it when the object goes.
class TempDir {
public:
    TempDir() {
        char pattern[] = "/tmp/quorvel-media-XXXXXX";
        if (mkdtemp(pattern) != nullptr) root = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        if (!root.empty()) std::filesystem::remove_all(root, ignored);
    }
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;

    // The absolute path of `name` inside the folder, its parent folders created.
    std::string path(const std::string &name) const {
        const std::filesystem::path p = root / name;
        std::filesystem::create_directories(p.parent_path());
        return p.string();
    }
    const std::filesystem::path &dir() const { return root; }

private:
    std::filesystem::path root;
};

// Keeps `p` reachable until the process ends. The media services never release what they load (the
// game's own registries live until exit); a test-made one must stay held too, or a leak checker
// reports its fonts, chunks and tracks as lost.
template <typename T> T &keptForever(T *p) {
    static auto *kept = new std::vector<T *>();
    kept->push_back(p);
    return *p;
}

// Writes a mono 16-bit 44100 Hz WAV of `frames` samples of a quiet saw wave, with `title` as its
// INFO name tag (the mixer reports it as the music's title).
inline void writeWav(const std::string &path, std::uint32_t frames, const std::string &title = "") {
    FILE *f = std::fopen(path.c_str(), "wb");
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
    for (std::uint32_t i = 0; i < frames; ++i)
        u16(static_cast<std::uint16_t>((i % 64) * 64));
    std::fclose(f);
}

inline bool sameColour(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

inline std::string describe(SDL_Color c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}

// Writes a w x h PNG whose pixel (x, y) has the colour `paint(x, y)`.
inline void writePng(const std::string &path, int w, int h, const std::function<SDL_Color(int, int)> &paint) {
    SDL_Surface *s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr) << SDL_GetError();
    for (int y = 0; y < h; ++y) {
        auto *row = reinterpret_cast<SDL_Color *>(static_cast<Uint8 *>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x)
            row[x] = paint(x, y);
    }
    ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0) << path << ": " << SDL_GetError();
    SDL_FreeSurface(s);
}

inline void writePng(const std::string &path, int w, int h, SDL_Color colour) {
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
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const Entry &e : entries)
            out.push_back(e.message);
        return out;
    }

private:
    SDL_LogOutputFunction previous = nullptr;
    void *previousData = nullptr;

    static void record(void *self, int category, SDL_LogPriority priority, const char *message) {
        static_cast<LogCapture *>(self)->entries.push_back({category, priority, message});
    }
};

// Reads the pixels of `area` of the current target (null: the whole viewport); `w` and `h` give the
// size to read.
inline std::vector<SDL_Color> readPixels(SDL_Renderer *r, const SDL_Rect *area, int w, int h) {
    std::vector<SDL_Color> pixels(static_cast<std::size_t>(w) * h);
    EXPECT_EQ(SDL_RenderReadPixels(r, area, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4), 0)
        << SDL_GetError();
    return pixels;
}

// A hidden 64 x 64 window with a software renderer installed as Game::renderer; sprites and
// textures made in a test draw on it.
class RendererTest : public ::testing::Test {
protected:
    static constexpr int size = 64;
    SDL_Window *window = nullptr;
    TempDir files;

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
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
        for (SDL_Color p : target())
            n += sameColour(p, c) ? 0 : 1;
        return n;
    }
};

constexpr SDL_Color kBlack{0, 0, 0, 255};
constexpr SDL_Color kRed{255, 0, 0, 255};
constexpr SDL_Color kGreen{0, 255, 0, 255};
constexpr SDL_Color kBlue{0, 0, 255, 255};
constexpr SDL_Color kMagenta{255, 0, 255, 255};
