#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>

#include "common/rooms_helpers.h"
#include "ECS/UIlabel.h"
#include "Game.h"

namespace {

class UILabelTest : public OwnResGameTest {
protected:
    // The size that the font registered as `font` gives `text`.
    static SDL_Point sizeOf(const std::string& text, const std::string& font = "sans2") {
        SDL_Point p{0, 0};
        TTF_Font* f = Game::assets->GetFont(font);
        EXPECT_NE(f, nullptr) << "font " << font << " is registered";
        if (f != nullptr) TTF_SizeText(f, text.c_str(), &p.x, &p.y);
        return p;
    }
    // The number of lit canvas pixels when only this label is drawn.
    static int litWhenDrawn(Entity& e) {
        Canvas canvas;
        e.draw();
        return canvas.litPixels();
    }
};

} // namespace

// An empty text renders nothing and draws nothing; a count set later shows at its own size; a
// shorter count makes the label narrower; an empty text again keeps the last size and draws nothing.
TEST_F(UILabelTest, SizeFollowsTheLastTextThatRendered) {
    Entity& e = manager.addEntity();
    UILabel& label = e.addComponent<UILabel>(10, 20, "", "sans2", yellow);
    EXPECT_FALSE(label.hasTexture());
    EXPECT_EQ(label.rect().w, 0);
    EXPECT_EQ(label.rect().h, 0);
    EXPECT_EQ(litWhenDrawn(e), 0);

    struct Step {
        const char* text;
        const char* sizedLike; // the text whose rendering gives the expected size
        bool draws;
    };
    const Step steps[] = {{"12", "12", true}, {"123", "123", true}, {"7", "7", true}, {"", "7", false}};
    int previousWidth = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string("text \"") + s.text + "\"");
        label.SetLabelText(s.text, "sans2");
        const SDL_Point expected = sizeOf(s.sizedLike);
        EXPECT_EQ(label.rect().x, 10);
        EXPECT_EQ(label.rect().y, 20);
        EXPECT_EQ(label.rect().w, expected.x);
        EXPECT_EQ(label.rect().h, expected.y);
        EXPECT_GT(label.rect().w, 0);
        EXPECT_EQ(litWhenDrawn(e) > 0, s.draws);
        if (std::string(s.text) == "7") {
            EXPECT_LT(label.rect().w, previousWidth) << "7 after 123 is narrower";
        }
        previousWidth = label.rect().w;
    }
}

// The text is drawn with its top-left corner at the label's position and nowhere else.
TEST_F(UILabelTest, DrawsInsideItsRectangle) {
    Entity& e = manager.addEntity();
    UILabel& label = e.addComponent<UILabel>(300, 400, "88", "sans2", yellow);
    const SDL_Rect r = label.rect();
    Canvas canvas;
    e.draw();
    const auto px = canvas.pixels();
    int inside = 0, outside = 0;
    for (int y = 0; y < 700; ++y) {
        for (int x = 0; x < 700; ++x) {
            if (px[y * 700 + x] == 0) continue;
            const bool in = x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
            ++(in ? inside : outside);
        }
    }
    EXPECT_GT(inside, 0);
    EXPECT_EQ(outside, 0) << "lit pixels outside (" << r.x << ", " << r.y << ", " << r.w << ", " << r.h
                          << ")";
}

// A font id that was never registered renders nothing, at construction and later.
TEST_F(UILabelTest, UnknownFontDrawsNothing) {
    Entity& e = manager.addEntity();
    UILabel& label = e.addComponent<UILabel>(10, 20, "12", "nofont", yellow);
    EXPECT_FALSE(label.hasTexture());
    EXPECT_EQ(litWhenDrawn(e), 0);
    label.SetLabelText("345", "nofont");
    EXPECT_FALSE(label.hasTexture());
    EXPECT_EQ(litWhenDrawn(e), 0);
    EXPECT_EQ(label.rect().w, 0);
}

// Setting a new text in every frame, as the two counters do, keeps one texture per label: SDL's
// count of live allocations does not grow with the number of texts set.
TEST_F(UILabelTest, KeepsOneTextureOverManyTexts) {
    UILabel& label = starUI.getComponent<UILabel>();
    for (int i = 0; i < 200; ++i) label.SetLabelText(std::to_string(i % 1000), "sans2");
    const int before = SDL_GetNumAllocations();
    for (int i = 0; i < 3000; ++i) label.SetLabelText(std::to_string(i % 200), "sans2");
    const int after = SDL_GetNumAllocations();
    EXPECT_LE(after - before, 20) << "live SDL allocations before " << before << ", after " << after;
    EXPECT_TRUE(label.hasTexture());
}
