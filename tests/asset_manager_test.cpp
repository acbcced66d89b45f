/*
 * Tests AssetManager's font registry: AddFont opens a font file at a point size under a text id,
 * GetFont returns it, the first registration of an id is kept, and a load that fails still claims
 * its id. Sizes are told apart by comparing line heights with the same file opened independently.
 */
#include <SDL_ttf.h>

#include <gtest/gtest.h>

#include "AssetManager.h"
#include "ECS/ECS.h"
#include "common/media.h"

class AssetManagerTest : public ::testing::Test {
protected:
    Manager m;
    AssetManager& assets = keptForever(new AssetManager(&m));

    // TTF must be up before any font opens; a failure here skips the test body.
    void SetUp() override { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }

    // The line height of the font file at this size, opened on its own.
    static int heightAt(int points) {
        TTF_Font* f = TTF_OpenFont(QUORVEL_COMIC_FONT, points);
        EXPECT_NE(f, nullptr) << TTF_GetError();
        // Returning -1 on failure makes the callers' comparisons fail instead of using a null
        // font.
        const int h = f ? TTF_FontHeight(f) : -1;
        if (f) TTF_CloseFont(f);
        return h;
    }
};

TEST_F(AssetManagerTest, FontsRegisterUnderTheirIdsAndTheFirstRegistrationStays) {
    assets.AddFont("sans", QUORVEL_COMIC_FONT, 25);
    assets.AddFont("sans2", QUORVEL_COMIC_FONT, 30);
    TTF_Font* sans = assets.GetFont("sans");
    ASSERT_NE(sans, nullptr);
    ASSERT_NE(assets.GetFont("sans2"), nullptr);
    // Without distinct heights, the check that sans stays at 25 after it is added again at 40
    // would prove nothing.
    ASSERT_NE(heightAt(25), heightAt(40)) << "the sizes must be told apart";
    EXPECT_EQ(TTF_FontHeight(sans), heightAt(25));
    EXPECT_EQ(TTF_FontHeight(assets.GetFont("sans2")), heightAt(30));

    assets.AddFont("sans", QUORVEL_COMIC_FONT, 40);
    EXPECT_EQ(assets.GetFont("sans"), sans);
    EXPECT_EQ(TTF_FontHeight(assets.GetFont("sans")), heightAt(25)) << "sans stays at 25 points";
}

TEST_F(AssetManagerTest, UnknownIdsAndMissingFilesGiveNull) {
    EXPECT_EQ(assets.GetFont("sans"), nullptr) << "never registered";
    assets.AddFont("sans", QUORVEL_COMIC_FONT, 25);
    EXPECT_EQ(assets.GetFont("Sans"), nullptr) << "ids compare as text";
    EXPECT_EQ(assets.GetFont(""), nullptr);

    assets.AddFont("gone", "/no/such/font.ttf", 25);
    EXPECT_EQ(assets.GetFont("gone"), nullptr);
    assets.AddFont("gone", QUORVEL_COMIC_FONT, 25);
    EXPECT_EQ(assets.GetFont("gone"), nullptr) << "the id is taken, if only by a font that failed";
}
