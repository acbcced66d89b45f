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
