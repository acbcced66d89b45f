// Decoding each small picture once and drawing opaque pictures without blending must not change a
// single pixel on screen, nor the ownership of textures.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "Game.h"
#include "TextureManager.h"
#include "common/media.h"

namespace fs = std::filesystem;

namespace {

// A software renderer on the dummy video driver, with the game's logical canvas, as the game sets it up.
class TextureCache : public ::testing::Test {
protected:
    SDL_Window* window = nullptr;
    ScratchDir dir{"texcache"};

    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("t", 0, 0, 960, 720, SDL_WINDOW_FULLSCREEN_DESKTOP);
        Game::renderer = SDL_CreateRenderer(window, -1, 0);
        ASSERT_NE(Game::renderer, nullptr);
        SDL_RenderSetLogicalSize(Game::renderer, 700, 700);
    }

    void TearDown() override {
        TextureManager::releaseDecodedPictures();
        SDL_DestroyRenderer(Game::renderer);
        Game::renderer = nullptr;
        SDL_DestroyWindow(window);
        SDL_Quit();
    }

    // A picture of random colours; every `holeEvery`-th pixel (if any) half transparent.
    std::string writePicture(const char* name, int w, int h, int holeEvery) {
        std::mt19937 rng(static_cast<unsigned>(w * 1000 + h));
        const std::string path = (dir.dir() / name).string();
        writePng(path, w, h, [&](int x, int y) {
            const Uint32 rgb = rng() & 0xFFFFFFu;
            const bool hole = holeEvery > 0 && (y * w + x) % holeEvery == 0;
            return SDL_Color{Uint8(rgb), Uint8(rgb >> 8), Uint8(rgb >> 16), Uint8(hole ? 0x80 : 0xFF)};
        });
        return path;
    }

    // The canvas after drawing `tex` over a patterned ground at `dest`.
    std::vector<Uint32> drawn(SDL_Texture* tex, SDL_Rect src, SDL_Rect dest) {
        SDL_SetRenderDrawColor(Game::renderer, 20, 90, 160, 255);
        SDL_RenderClear(Game::renderer);
        TextureManager::draw(tex, src, dest);
        int w = 0;
        int h = 0;
        SDL_GetRendererOutputSize(Game::renderer, &w, &h);
        return readRgb(Game::renderer, nullptr, w, h);
    }

    // What drawing the file's own pixels with blending, as a texture made straight from the decoded
    // file, puts on the canvas.
    std::vector<Uint32> drawnFromFile(const std::string& path, SDL_Rect src, SDL_Rect dest) {
        SDL_Surface* s = IMG_Load(path.c_str());
        SDL_Texture* tex = SDL_CreateTextureFromSurface(Game::renderer, s);
        SDL_FreeSurface(s);
        std::vector<Uint32> px = drawn(tex, src, dest);
        SDL_DestroyTexture(tex);
        return px;
    }
};

int differing(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
    return n + static_cast<int>(a.size() > b.size() ? a.size() - b.size() : b.size() - a.size());
}

} // namespace

TEST_F(TextureCache, PicturesDrawExactlyAsTheirFilesAtEveryScale) {
    const struct {
        const char* name;
        int w, h, holeEvery;
    } pictures[] = {
        {"background.png", 350, 350, 0}, // opaque: drawn without blending
        {"tile.png", 35, 35, 0},         {"fullscreen.png", 700, 700, 0},
        {"sheet.png", 70, 140, 7}, // with transparent pixels: blended as ever
        {"star.png", 175, 35, 3},
    };
    const SDL_Rect places[] = {
        {0, 0, 700, 700}, {105, 70, 35, 35}, {-20, 600, 200, 140}, {350, 350, 70, 140}};
    for (const auto& pic : pictures) {
        const std::string path = writePicture(pic.name, pic.w, pic.h, pic.holeEvery);
        for (int load = 0; load < 2; ++load) { // the first load decodes, the second may reuse
            SDL_Texture* tex = TextureManager::loadTexture(path.c_str());
            ASSERT_NE(tex, nullptr) << pic.name;
            for (const SDL_Rect& dest : places) {
                SCOPED_TRACE(std::string(pic.name) + " load " + std::to_string(load) + " at " +
                             std::to_string(dest.x) + "," + std::to_string(dest.y) + " " +
                             std::to_string(dest.w) + "x" + std::to_string(dest.h));
                const SDL_Rect src{0, 0, dest.w, dest.h};
                EXPECT_EQ(differing(drawn(tex, src, dest), drawnFromFile(path, src, dest)), 0)
                    << "pixels differ";
            }
            SDL_DestroyTexture(tex);
        }
    }
}

// Each load still makes a texture of its own, a kept picture too; a file that could not be read is
// tried again, so one that appears later loads.
TEST_F(TextureCache, EveryLoadOwnsItsTextureAndMissingFilesAreNotRemembered) {
    const std::string path = (dir.dir() / "late.png").string();
    EXPECT_EQ(TextureManager::loadTexture(path.c_str()), nullptr);
    writePicture("late.png", 35, 35, 0);
    SDL_Texture* a = TextureManager::loadTexture(path.c_str());
    SDL_Texture* b = TextureManager::loadTexture(path.c_str());
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    SDL_DestroyTexture(a);
    // The other texture is untouched by the first one's end.
    int w = 0;
    EXPECT_EQ(SDL_QueryTexture(b, nullptr, nullptr, &w, nullptr), 0);
    EXPECT_EQ(w, 35);
    SDL_DestroyTexture(b);

    TextureManager::releaseDecodedPictures();
    SDL_Texture* c = TextureManager::loadTexture(path.c_str());
    EXPECT_NE(c, nullptr) << "after the release the file is decoded again";
    SDL_DestroyTexture(c);
}
