#include <cstdio>
#include <functional>
#include <string>

#include <SDL.h>

#include <gtest/gtest.h>

#include "Game.h"
#include "TextureManager.h"
#include "common/media.h"

using TextureManagerTest = RendererTest;

TEST_F(TextureManagerTest, MissingFileGivesNullSilentlyAndDrawingNullChangesNothing) {
    // A pattern that a stray clear or copy would spoil.
    clearTo(kBlue);
    SDL_SetRenderDrawColor(Game::renderer, 255, 0, 0, 255);
    const SDL_Rect square{8, 8, 16, 16};
    SDL_RenderFillRect(Game::renderer, &square);
    const std::vector<SDL_Color> before = target();

    for (const std::string& path :
         {std::string(" "), files.path("none.png"), std::string("res/img/none.png")}) {
        SCOPED_TRACE("'" + path + "'");
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        SDL_Texture* tex = TextureManager::loadTexture(path.c_str());
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(tex, nullptr);
        TextureManager::draw(tex, SDL_Rect{0, 0, 35, 35}, SDL_Rect{0, 0, size, size});
    }
    const std::vector<SDL_Color> after = target();
    int changed = 0;
    for (std::size_t i = 0; i < before.size(); ++i) changed += sameColour(before[i], after[i]) ? 0 : 1;
    EXPECT_EQ(changed, 0) << "pixels changed by drawing a null texture";
}

TEST_F(TextureManagerTest, EveryLoadMakesANewTexture) {
    const std::string path = files.path("sheet.png");
    writePng(path, 20, 10, kGreen);
    SDL_Texture* a = TextureManager::loadTexture(path.c_str());
    SDL_Texture* b = TextureManager::loadTexture(path.c_str());
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    int w = 0, h = 0;
    ASSERT_EQ(SDL_QueryTexture(b, nullptr, nullptr, &w, &h), 0);
    EXPECT_EQ(w, 20);
    EXPECT_EQ(h, 10);
    SDL_DestroyTexture(a);
    SDL_DestroyTexture(b);
}

TEST_F(TextureManagerTest, WithoutARendererThereIsNoTexture) {
    const std::string path = files.path("sheet.png");
    writePng(path, 4, 4, kGreen);
    SDL_Renderer* r = Game::renderer;
    Game::renderer = nullptr;
    EXPECT_EQ(TextureManager::loadTexture(path.c_str()), nullptr);
    Game::renderer = r;
}

// The source part is scaled to the destination: the right half of a red|green sheet fills 30 x 30.
TEST_F(TextureManagerTest, DrawCopiesTheSourcePartToTheDestination) {
    const std::string path = files.path("halves.png");
    writePng(path, 20, 10, [](int x, int) { return x < 10 ? kRed : kGreen; });
    SDL_Texture* tex = TextureManager::loadTexture(path.c_str());
    ASSERT_NE(tex, nullptr);
    clearTo(kBlack);
    TextureManager::draw(tex, SDL_Rect{10, 0, 10, 10}, SDL_Rect{5, 7, 30, 30});
    EXPECT_EQ(countOther(kBlack), 30 * 30);
    const SDL_Rect area{5, 7, 30, 30};
    for (SDL_Color p : readPixels(Game::renderer, &area, 30, 30))
        ASSERT_TRUE(sameColour(p, kGreen)) << describe(p);
    SDL_DestroyTexture(tex);
}

// A picture wider or taller than 4096 pixels is refused like a file that cannot be read; its size
// is read from its header, so an absurd one costs nothing. 4096 itself still loads.
TEST_F(TextureManagerTest, PictureBeyond4096PixelsASideIsRefused) {
    const struct {
        int w, h;
        bool loads;
    } cases[] = {{4096, 1, true}, {1, 4096, true}, {4097, 1, false}, {1, 4097, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        const std::string path = files.path(std::to_string(c.w) + "x" + std::to_string(c.h) + ".png");
        writePng(path, c.w, c.h, kGreen);
        SDL_Texture* tex = TextureManager::loadTexture(path.c_str());
        EXPECT_EQ(tex != nullptr, c.loads);
        if (tex != nullptr) SDL_DestroyTexture(tex);
    }
}

namespace {

// An uncompressed 24-bit TGA of one colour, rows from the top. TGA has no signature: only the
// file name's extension tells a decoder what it is.
void writeTga(const std::string& path, int w, int h, SDL_Color c) {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    const unsigned char header[18] = {
        0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, Uint8(w), Uint8(w >> 8), Uint8(h), Uint8(h >> 8), 24, 0x20};
    std::fwrite(header, 1, sizeof header, f);
    for (int i = 0; i < w * h; ++i) {
        const unsigned char bgr[3] = {c.b, c.g, c.r};
        std::fwrite(bgr, 1, 3, f);
    }
    std::fclose(f);
}

void writeBmp(const std::string& path, int w, int h, SDL_Color c) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(s, nullptr) << SDL_GetError();
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, c.r, c.g, c.b));
    ASSERT_EQ(SDL_SaveBMP(s, path.c_str()), 0) << SDL_GetError();
    SDL_FreeSurface(s);
}

} // namespace

// Pictures load in whatever format IMG_Load reads, also one that only its file name tells apart,
// at their own size and in their own colour (distinct channels, so a swapped order shows).
TEST_F(TextureManagerTest, PicturesInOtherFormatsLoadAndDraw) {
    const struct {
        const char* name;
        std::function<void(const std::string&, int, int, SDL_Color)> write;
        int w, h;
        SDL_Color colour;
    } cases[] = {
        {"pic.tga", writeTga, 5, 3, SDL_Color{200, 40, 90, 255}},
        {"PIC.TGA", writeTga, 2, 6, SDL_Color{10, 120, 250, 255}},
        {"pic.bmp", writeBmp, 6, 2, SDL_Color{30, 160, 220, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = files.path(c.name);
        c.write(path, c.w, c.h, c.colour);
        SDL_Texture* tex = TextureManager::loadTexture(path.c_str());
        EXPECT_NE(tex, nullptr) << SDL_GetError();
        if (tex == nullptr) continue;
        int w = 0, h = 0;
        EXPECT_EQ(SDL_QueryTexture(tex, nullptr, nullptr, &w, &h), 0);
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);

        clearTo(kBlack);
        const SDL_Rect area{3, 5, c.w * 4, c.h * 4};
        TextureManager::draw(tex, SDL_Rect{0, 0, c.w, c.h}, area);
        EXPECT_EQ(countOther(kBlack), area.w * area.h);
        int wrong = 0;
        for (SDL_Color p : readPixels(Game::renderer, &area, area.w, area.h))
            wrong += !sameColour(p, c.colour);
        EXPECT_EQ(wrong, 0) << "pixels not in " << describe(c.colour) << ", e.g. "
                            << describe(pixel(area.x, area.y));
        SDL_DestroyTexture(tex);
    }
}
