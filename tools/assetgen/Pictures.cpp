// The full-screen pictures: a scene in 350 x 350 art, enlarged to 700 x 700, with its
// words in the game's font on top; and the cards of the items and pills.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Art.h"
#include "Palette.h"
#include "Rng.h"

using namespace pal;

namespace {

// Art coordinates turn into picture coordinates by doubling; card relies on that, which holds
// while kFull is twice kArt.
constexpr int kArt = 350;
constexpr int kFull = 700;

// Bands of a colour ramp from top to bottom, blended with a dither where they meet.
void gradient(Canvas& c, const std::vector<Color>& ramp, int y0, int y1) {
    // The ramp needs at least two colours; the clamp below keeps ramp[i + 1] in range near the
    // last row.
    const int n = static_cast<int>(ramp.size()) - 1;
    for (int y = y0; y < y1; ++y) {
        const float t = static_cast<float>(y - y0) / static_cast<float>(y1 - y0) * static_cast<float>(n);
        const int i = std::min(n - 1, static_cast<int>(t));
        // Level is how far the row is through its band, in sixteenths: with three colours over
        // rows 0 to 230, row 172 gives t = 1.496, band 1 and level 7.
        const int level = static_cast<int>((t - static_cast<float>(i)) * 16);
        for (int x = 0; x < c.w(); ++x) c.set(x, y, bayer(x, y, level) ? ramp[i + 1] : ramp[i]);
    }
}

// Rolling hills from y down to the bottom.
void hills(Canvas& c, int y, float amp, float phase, Color col) {
    for (int x = 0; x < c.w(); ++x) {
        const float fx = static_cast<float>(x);
        // The two sines add to at most 1.5 * amp either way, so y = 205 and amp = 10 keep the
        // crest between rows 190 and 220.
        const int top = y + static_cast<int>(amp * (std::sin(fx * 0.021f + phase) +
                                                    0.5f * std::sin(fx * 0.053f + 2 * phase)));
        for (int j = top; j < c.h(); ++j) c.set(x, j, col);
    }
}

// Every fourth star takes colour a and the rest b; every ninth also gets a cross in b, so it reads
// larger.
void sprinkleStars(Canvas& c, uint64_t seed, int count, int yMax, Color a, Color b) {
    Rng r(seed);
    for (int i = 0; i < count; ++i) {
        const int x = r.between(0, c.w() - 1), y = r.between(0, yMax);
        c.set(x, y, i % 4 == 0 ? a : b);
        if (i % 9 == 0) {
            c.set(x - 1, y, b);
            c.set(x + 1, y, b);
            c.set(x, y - 1, b);
            c.set(x, y + 1, b);
        }
    }
}

void grassField(Canvas& c, uint64_t seed, int y0, Color base, Color tufts) {
    fillRect(c, 0, y0, c.w(), c.h() - y0, base);
    Rng r(seed);
    // Each tuft is a V of three pixels; rows start three below y0, so its upper pixels stay inside
    // the field.
    for (int i = 0; i < 220; ++i) {
        const int x = r.between(0, c.w() - 1), y = r.between(y0 + 3, c.h() - 1);
        c.set(x, y, tufts);
        c.set(x - 1, y - 1, tufts);
        c.set(x + 1, y - 1, tufts);
    }
}

// Centres art enlarged by factor on the canvas at (cx, top).
void place(Canvas& c, const Canvas& art, int cx, int top, int factor) {
    // Only x is centred; top is the top edge. Art 20 wide at factor 5 with cx = 175 starts at x =
    // 125.
    stampScaled(c, art, cx - art.w() * factor / 2, top, factor);
}

Canvas enlarge(const Canvas& art) { return upscale(art, kArtPixel, kFull, kFull); }

// A dark band behind lines of text, so they read over any scene. A trace of the scene shows
// through it, but the picture stays opaque: the room behind it never does.
void textPanel(Canvas& c, int y, int h) {
    // The panel is drawn on its own full-size canvas and then stamped over the scene; it spans x =
    // 40 to 660.
    Canvas panel(kFull, kFull);
    roundRect(panel, 40, y, kFull - 80, h, 16, withAlpha(ink, 235));
    stamp(c, panel, 0, 0);
}

const TextStyle kTitle{100, yellow1, ink, 6, 6};
const TextStyle kHeading{56, white, ink, 4, 4};
const TextStyle kBody{30, white, ink, 3, 0};
const TextStyle kPrompt{40, yellow2, ink, 3, 3};

// y = 60 with step 44 puts three lines at 60, 104 and 148.
void lines(Canvas& c, Fonts& f, const std::vector<std::string>& text, int y, const TextStyle& st, int step) {
    for (const std::string& t : text) {
        drawText(c, f, t, kFull / 2, y, st);
        y += step;
    }
}

Canvas title(Fonts& f) {
    Canvas a(kArt, kArt);
    gradient(a, {blue2, blue3, blue4}, 0, 230);
    sprinkleStars(a, 70, 30, 150, white, blue4);
    hills(a, 205, 10, 0.5f, green1);
    hills(a, 235, 7, 2.1f, green2);
    grassField(a, 71, 262, green2, green3);
    // Flowers mirror in x (30, 72, 114 against 320, 278, 236), with heights out of step: at i = 0,
    // 200 on the left and 186 on the right.
    for (int i = 0; i < 3; ++i) {
        place(a, sunflowerArt(60, false), 30 + i * 42, 200 - (i % 2) * 14, 1);
        place(a, sunflowerArt(60, false), 320 - i * 42, 200 - ((i + 1) % 2) * 14, 1);
    }
    place(a, playerArt(Pose::Idle0), 175, 198, 5);
    for (int i = 0; i < 5; ++i) place(a, starArt(0), 60 + i * 57, 96 + (i % 2) * 16, 2);
    // Words are drawn after the enlargement, at full resolution, in 700 x 700 coordinates.
    Canvas c = enlarge(a);
    drawText(c, f, "Quorvel demo", kFull / 2, 48, kTitle);
    drawText(c, f, "press E", kFull / 2, 592, kPrompt);
    drawText(c, f, "press R to reset progress", kFull / 2, 646, {26, white, ink, 3, 0});
    return c;
}

Canvas storyMeadow(Fonts& f) {
    // Opaque from the start: the hills need not meet the sky everywhere.
    Canvas a(kArt, kArt, blue1);
    gradient(a, {ink, blue0, purple0, blue1}, 0, 250);
    sprinkleStars(a, 72, 90, 220, yellow2, white);
    // Stars streaking away into the sky.
    for (int i = 0; i < 5; ++i) {
        // Stars at x = 60 to 300, heights 140, 177, 144, 181, 148; each trail runs 18 left and 12
        // down.
        const int x = 60 + i * 60, y = 140 + (i * 37) % 70;
        line(a, x, y, x - 18, y + 12, withAlpha(yellow1, 255));
        place(a, starArt(0), x + 4, y - 8, 1);
    }
    hills(a, 250, 8, 1.3f, green0);
    grassField(a, 73, 272, green1, green2);
    place(a, sunflowerArt(60, false), 40, 230, 1);
    place(a, sunflowerArt(60, false), 310, 226, 1);
    place(a, playerArt(Pose::Idle1), 175, 222, 4);
    Canvas c = enlarge(a);
    textPanel(c, 40, 210);
    lines(c, f,
          {"Quorvel lives in the sunflower meadow,", "where stars fall softly every night.",
           "But tonight something took them all..."},
          60, kBody, 44);
    drawText(c, f, "press E", kFull / 2, 198, kPrompt);
    return c;
}

Canvas storyPortal(Fonts& f) {
    Canvas a(kArt, kArt, orange0);
    gradient(a, {ink, red0, red1, orange0}, 0, 240);
    sprinkleStars(a, 74, 40, 160, red3, pink2);
    hills(a, 230, 9, 0.7f, red0);
    grassField(a, 75, 258, red0, red1);
    for (int i = 0; i < 4; ++i) place(a, sunflowerArt(50, true), 25 + i * 100, 215 + (i % 2) * 10, 1);
    place(a, portalArt(), 175, 168, 6);
    place(a, playerArt(Pose::WalkRight), 70, 250, 3);
    Canvas c = enlarge(a);
    textPanel(c, 40, 210);
    lines(c, f,
          {"Collect the stars, find the three keys", "and beware of the red rooms.",
           "Somewhere a dark door is waiting."},
          60, kBody, 44);
    drawText(c, f, "press E", kFull / 2, 198, kPrompt);
    return c;
}

Canvas levelTwo(Fonts& f) {
    Canvas a(kArt, kArt);
    gradient(a, {blue1, purple2, pink2}, 0, 220);
    sprinkleStars(a, 76, 40, 120, white, purple3);
    hills(a, 205, 9, 2.7f, purple1);
    grassField(a, 77, 235, green1, green2);
    Rng r(78);
    const Color petals[] = {pink2, purple3, white, yellow1};
    // Colours cycle through the four; ranges 4 to 346 keep a disc of radius 2.5 inside the art.
    for (int i = 0; i < 60; ++i) {
        const int x = r.between(4, 346), y = r.between(240, 346);
        disc(a, static_cast<float>(x), static_cast<float>(y), 2.5f, petals[i % 4]);
        a.set(x, y, yellow1);
    }
    place(a, playerArt(Pose::Idle0), 175, 250, 4);
    Canvas c = enlarge(a);
    drawText(c, f, "Level 2", kFull / 2, 120, kTitle);
    drawText(c, f, "The Flower Garden", kFull / 2, 250, kHeading);
    drawText(c, f, "follow the stars to the one who took them", kFull / 2, 330, kBody);
    return c;
}

Canvas gameOver(Fonts& f) {
    Canvas a(kArt, kArt);
    gradient(a, {ink, purple0, red0}, 0, kArt);
    Canvas fallen = playerArt(Pose::Hurt);
    place(a, fallen, 175, 150, 6);
    for (int i = 0; i < 6; ++i) place(a, starArt(2), 70 + i * 42, 250 + (i % 2) * 10, 2);
    Canvas c = enlarge(a);
    drawText(c, f, "game over", kFull / 2, 90, {110, red2, ink, 6, 6});
    drawText(c, f, "press E to try again (10 stars)", kFull / 2, 620, kPrompt);
    return c;
}

Canvas monster(Fonts& f) {
    Canvas a(kArt, kArt, red1);
    // A mouth that fills the screen: gums, teeth above and below, throat, and eyes over it.
    ellipse(a, 175, 205, 170, 120, red0);
    ellipse(a, 175, 215, 150, 90, ink);
    // Nine teeth at x = 35 to 315: the upper ones point down to 165, the lower ones up to 262.
    for (int i = 0; i < 9; ++i) {
        const float x = 35 + static_cast<float>(i) * 35;
        polygon(a, {{x - 15, 118}, {x + 15, 118}, {x, 165}}, white);
        polygon(a, {{x - 15, 312}, {x + 15, 312}, {x, 262}}, white);
    }
    shadeEdge(a, white, grey3, 1, 0);
    ellipse(a, 175, 268, 56, 14, red2); // tongue
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? 90.0f : 260.0f;
        disc(a, x, 48, 30, ink);
        disc(a, x, 48, 26, yellow1);
        ellipse(a, x, 48, 7, 22, ink);
    }
    Canvas c = enlarge(a);
    drawText(c, f, "A monster ate you!", kFull / 2, 360, kHeading);
    drawText(c, f, "press E to try again (10 stars)", kFull / 2, 440, kPrompt);
    return c;
}

Canvas win(Fonts& f) {
    Canvas a(kArt, kArt);
    gradient(a, {blue1, purple2, orange1, yellow2}, 0, 250);
    // Fireworks.
    Rng r(79);
    const Color sparks[] = {yellow2, pink2, blue4, green4};
    // Sixteen spokes 0.3927 apart make one full turn (6.283). The draws share one generator in
    // order, so an extra draw changes every burst after it.
    for (int k = 0; k < 5; ++k) {
        const float cx = r.range(40, 310), cy = r.range(30, 150);
        for (int i = 0; i < 16; ++i) {
            const float ang = static_cast<float>(i) * 0.3927f;
            const float d0 = 6, d1 = r.range(16, 26);
            line(a, static_cast<int>(cx + std::cos(ang) * d0), static_cast<int>(cy + std::sin(ang) * d0),
                 static_cast<int>(cx + std::cos(ang) * d1), static_cast<int>(cy + std::sin(ang) * d1),
                 sparks[k % 4]);
        }
    }
    hills(a, 235, 8, 1.9f, green2);
    grassField(a, 80, 262, green2, green3);
    for (int i = 0; i < 4; ++i) place(a, sunflowerArt(60, false), 30 + i * 96, 214 + (i % 2) * 12, 1);
    place(a, playerArt(Pose::Idle0), 175, 200, 5);
    for (int i = 0; i < 7; ++i) place(a, starArt(0), 30 + i * 48, 170 - (i % 2) * 20, 1);
    Canvas c = enlarge(a);
    drawText(c, f, "You won!", kFull / 2, 60, kTitle);
    drawText(c, f, "The stars shine again.", kFull / 2, 200, kHeading);
    drawText(c, f, "Thanks for playing Quorvel demo", kFull / 2, 640, kBody);
    return c;
}

// A card on a clear picture: a coloured band with the name, a big picture, and the effect in
// dark writing on parchment. The room shows through around it. The game draws the item text
// box over the item cards, so every card keeps to the part of the canvas above the box, and
// stands in the middle of it.
Canvas card(Fonts& f, const std::string& name, const Canvas& icon, int iconFactor, Color band, Color bandDark,
            const std::vector<std::string>& effect) {
    // The card spans x = 70 to 280, centred on 175; kTop centres card and shadow above
    // kTextBoxTop, and the static_assert stops the build if they no longer fit.
    constexpr int kLeft = 70, kWidth = 210, kHeight = 200, kShadow = 6;
    constexpr int kTop = (kTextBoxTop - kHeight - kShadow) / 2;
    constexpr int kBandBottom = kTop + 45, kIconTop = kBandBottom + 4, kIconHeight = 102;
    static_assert(kTop + kHeight + kShadow < kTextBoxTop, "the card must clear the text box");
    Canvas a(kArt, kArt);
    roundRect(a, kLeft + kShadow, kTop + kShadow, kWidth - 2, kHeight, 8, withAlpha(ink, 120)); // shadow
    roundRect(a, kLeft, kTop, kWidth, kHeight, 8, ink);
    roundRect(a, kLeft + 2, kTop + 2, kWidth - 4, kHeight - 4, 7, brown4);
    // The rectangle from kTop + 30 squares off the band's lower corners; rows kTop + 42 and 43
    // take bandDark and row 44 ink.
    roundRect(a, kLeft + 2, kTop + 2, kWidth - 4, 42, 7, band);
    fillRect(a, kLeft + 2, kTop + 30, kWidth - 4, 12, band);
    fillRect(a, kLeft + 2, kBandBottom - 3, kWidth - 4, 2, bandDark);
    fillRect(a, kLeft + 2, kBandBottom - 1, kWidth - 4, 1, ink);
    // Corner studs on the parchment.
    for (int x : {kLeft + 8, kLeft + kWidth - 10})
        for (int y : {kBandBottom + 5, kTop + kHeight - 8}) a.set(x, y, brown2);
    // A pill icon, 17 rows at factor 5, is 85 rows and starts 8 rows into the 102-row slot.
    place(a, icon, kArt / 2, kIconTop + (kIconHeight - icon.h() * iconFactor) / 2, iconFactor);
    Canvas c = enlarge(a);
    drawText(c, f, name, kFull / 2, 2 * kTop + 18, {44, white, ink, 3, 3});
    // The effect, one or two lines centred in the parchment below the picture; a line too wide
    // for the card is set smaller.
    const int textTop = 2 * (kIconTop + kIconHeight), textBottom = 2 * (kTop + kHeight) - 12;
    const int step = 38;
    int y = (textTop + textBottom - step * static_cast<int>(effect.size())) / 2;
    for (const std::string& line : effect) {
        // Shrinks until the line fits 388 pixels, stopping at 20 even if still too wide; half the
        // shrinkage is added to y to keep it centred.
        int size = 30;
        while (size > 20 && textWidth(f, line, size) > 2 * (kWidth - 16)) --size;
        drawText(c, f, line, kFull / 2, y + (30 - size) / 2, {size, ink, ink, 0, 0});
        y += step;
    }
    return c;
}

// The pill and an arrow: up for a boost, down for a loss.
Canvas pillIcon(bool up) {
    // The arrow fills the right half; the down arrow is the up one with each y turned into 17 - y.
    Canvas icon(34, 17);
    stamp(icon, pillArt(), 0, 0);
    Canvas arrow(17, 17);
    const Color body = up ? green3 : red2, shade = up ? green2 : red1;
    if (up)
        polygon(arrow, {{8.5f, 1}, {15.5f, 8}, {11, 8}, {11, 15}, {6, 15}, {6, 8}, {1.5f, 8}}, body);
    else
        polygon(arrow, {{8.5f, 16}, {15.5f, 9}, {11, 9}, {11, 2}, {6, 2}, {6, 9}, {1.5f, 9}}, body);
    shadeEdge(arrow, body, shade, 1, 1);
    outline(arrow, ink);
    stamp(icon, arrow, 17, 0);
    return icon;
}

} // namespace

// Nothing here catches what png throws, so one failure stops every later file.
void makePictures(const Output& out, Fonts& fonts) {
    out.png("img/fg/title.png", title(fonts));
    out.png("img/fg/fg1.png", storyMeadow(fonts));
    out.png("img/fg/ch1.png", storyPortal(fonts));
    out.png("img/fg/ch2.png", levelTwo(fonts));
    out.png("img/fg/gameover.png", gameOver(fonts));
    out.png("img/fg/monster.png", monster(fonts));
    out.png("img/fg/win.png", win(fonts));

    struct Item {
        const char* file;
        const char* name;
        std::vector<std::string> effect;
    };
    const Item items[4] = {
        {"item1", "Pearly Skull", {"Skull shots!", "Space fires in four directions"}},
        {"item2", "Beef Heart", {"More hit points"}},
        {"item3", "Devil Money", {"Double stars", "for half your life"}},
        {"item4", "Amphetamine", {"Double speed", "for half your life"}},
    };
    // itemArt counts from 1, like the names item1 to item4.
    for (int i = 0; i < 4; ++i)
        out.png(std::string("img/fg/") + items[i].file + ".png",
                card(fonts, items[i].name, itemArt(i + 1), 6, purple1, purple0, items[i].effect));

    struct Pill {
        const char* file;
        const char* name;
        const char* effect;
        bool up;
    };
    const Pill pills[6] = {
        {"speedup", "speed up", "you walk faster", true},
        {"ssup", "shot speed up", "your shots fly faster", true},
        {"hpup", "max hp up", "you can hold more hit points", true},
        {"speeddown", "speed down", "you walk slower", false},
        {"ssdown", "shot speed down", "your shots fly slower", false},
        {"hpdown", "max hp down", "you can hold fewer hit points", false},
    };
    for (const Pill& p : pills)
        out.png(
            std::string("img/fg/") + p.file + ".png",
            card(fonts, p.name, pillIcon(p.up), 5, p.up ? green2 : red1, p.up ? green1 : red0, {p.effect}));
}
