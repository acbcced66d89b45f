// The player and the enemies.
#include <cmath>
#include <vector>

#include "Art.h"
#include "Palette.h"
#include "Rng.h"

using namespace pal;

namespace {

// The player's hood and face, as rows of 17 art pixels; the outline is added afterwards.
// P hood, L its lit side, p its shaded side, s skin, k eyes and mouth, r cheeks,
// y the star on the chest, b boots.
const std::vector<const char*> kIdle = {
    ".................", //
    "...PP.......PP...", //
    "...LPP.....PPp...", //
    "...LPPPPPPPPPp...", //
    "..LPPPPPPPPPPPp..", //
    "..LPsssssssssPp..", //
    "..LPsskssskssPp..", //
    "..LPsskssskssPp..", //
    "..LPsrsskssrsPp..", //
    "..PPPPPPPPPPPPp..", //
    "...pPPPPPPPPPp...", //
    "..pPPPPPyPPPPPp..", //
    "..pPPPPyyyPPPPp..", //
    "...pPPPPyPPPPp...", //
    "...ppppppppppp...", //
    "....bb.....bb....", //
    ".................", //
};

// Walking to the right: the face turns, the feet stride.
const std::vector<const char*> kWalkRight = {
    ".................", //
    "...PP.......PP...", //
    "...LPP.....PPp...", //
    "...LPPPPPPPPPp...", //
    "..LPPPPPPPPPPPp..", //
    "..LPPPssssssssp..", //
    "..LPPPssskssksp..", //
    "..LPPPssskssksp..", //
    "..LPPPssrsskssp..", //
    "..PPPPPPPPPPPPp..", //
    "...pPPPPPPPPPp...", //
    "..pPPPPPPyPPPPp..", //
    "..pPPPPPyyyPPPp..", //
    "...pPPPPPyPPPp...", //
    "...ppppppppppp...", //
    "..bb.........bb..", //
    ".................", //
};

// Hurt: X eyes and an open mouth, drawn in the hurt colours.
const std::vector<const char*> kHurt = {
    ".................", //
    "...PP.......PP...", //
    "...LPP.....PPp...", //
    "...LPPPPPPPPPp...", //
    "..LPPPPPPPPPPPp..", //
    "..LPksksssksksp..", //
    "..LPsksssssksPp..", //
    "..LPksksssksksp..", //
    "..LPsssskkksssp..", //
    "..PPPPPPPPPPPPp..", //
    "...pPPPPPPPPPp...", //
    "..pPPPPPyPPPPPp..", //
    "..pPPPPyyyPPPPp..", //
    "...pPPPPyPPPPp...", //
    "...ppppppppppp...", //
    "...bb.......bb...", //
    ".................", //
};

Canvas fromRows(const std::vector<const char*>& rows, const Legend& legend) {
    Canvas c(kTileArt, kTileArt);
    for (size_t j = 0; j < rows.size(); ++j) paint(c, 0, static_cast<int>(j), {rows[j]}, legend);
    return c;
}

// --- enemies (35 x 35 art unless noted) -------------------------------------------

// Quimble: a teal slime with one big eye.
Canvas quimbleArt() {
    Canvas c(35, 35);
    ellipse(c, 17.5f, 19, 14, 13, teal2);
    fillRect(c, 4, 19, 28, 10, teal2);
    ellipse(c, 17.5f, 28, 15, 4, teal2);
    // Drips along the bottom.
    disc(c, 7, 31.5f, 1.8f, teal2);
    disc(c, 26, 32, 1.6f, teal2);
    shadeEdge(c, teal2, teal1, 1, 1);
    shadeEdge(c, teal2, teal1, 0, 1);
    disc(c, 10, 11, 2.2f, blue4);
    c.set(13, 8, white);
    // The eye.
    disc(c, 17.5f, 17, 6.5f, ink);
    disc(c, 17.5f, 17, 5.5f, white);
    disc(c, 18.5f, 18, 3, ink);
    c.set(17, 16, white);
    c.set(16, 16, white);
    // A small worried mouth.
    line(c, 14, 27, 16, 26, ink);
    line(c, 17, 26, 19, 27, ink);
    line(c, 20, 27, 21, 26, ink);
    outline(c, ink);
    return c;
}

// Anime: a floating chibi head with enormous eyes.
Canvas animeArt() {
    Canvas c(35, 35);
    disc(c, 17.5f, 15, 14, pink1);                  // hair
    polygon(c, {{15, 3}, {19, 0}, {20, 4}}, pink1); // a tuft on top
    ellipse(c, 17.5f, 20, 11, 10, skin);            // face
    // Bangs over the forehead.
    for (int i = 0; i < 5; ++i) {
        const float x = 8.5f + static_cast<float>(i) * 4.5f;
        polygon(c, {{x - 3, 9}, {x + 3, 9}, {x, 16}}, pink1);
    }
    fillRect(c, 5, 7, 25, 3, pink1);
    shadeEdge(c, pink1, red1, 1, 1);
    disc(c, 10, 6, 2, pink2);
    shadeEdge(c, skin, skin2, 0, 1);
    // Eyes: ink frame, blue iris, two glints.
    for (int side = 0; side < 2; ++side) {
        const int x = side == 0 ? 10 : 20;
        fillRect(c, x, 16, 5, 7, ink);
        fillRect(c, x + 1, 17, 3, 5, blue2);
        fillRect(c, x + 1, 20, 3, 2, blue1);
        c.set(x + 1, 17, white);
        c.set(x + 2, 17, white);
        c.set(x + 3, 20, blue4);
        fillRect(c, x - 1, 15, 7, 1, ink); // lashes
    }
    fillRect(c, 7, 23, 3, 2, pink2);
    fillRect(c, 25, 23, 3, 2, pink2);
    line(c, 16, 26, 19, 26, red1);
    c.set(17, 27, red1);
    c.set(18, 27, red1);
    outline(c, ink);
    return c;
}

// Happy: a grinning yellow ball, built from big shapes so that it still reads stretched.
Canvas happyArt() {
    Canvas c(35, 35);
    disc(c, 17.5f, 17.5f, 15.5f, yellow1);
    shadeEdge(c, yellow1, orange1, 1, 1);
    shadeEdge(c, yellow1, orange1, 1, 1);
    ellipse(c, 11, 9, 3.5f, 2.5f, yellow2);
    // Eyes: squinting arcs.
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? 11.5f : 23.5f;
        thickLine(c, x - 3, 14, x, 10.5f, 0.9f, ink);
        thickLine(c, x, 10.5f, x + 3, 14, 0.9f, ink);
    }
    // The grin: a wide half-ellipse with teeth and a tongue.
    for (int y = 18; y <= 29; ++y)
        for (int x = 4; x <= 31; ++x) {
            const float u = (static_cast<float>(x) + 0.5f - 17.5f) / 12.5f;
            const float v = (static_cast<float>(y) + 0.5f - 18) / 10.5f;
            if (u * u + v * v <= 1) c.set(x, y, ink);
        }
    fillRect(c, 7, 19, 22, 3, white);
    for (int x = 9; x < 28; x += 4) c.set(x, 21, grey2);
    ellipse(c, 17.5f, 26.5f, 5, 2.5f, red2);
    outline(c, ink);
    return c;
}

// Daisy: an evil flower with a fanged face.
Canvas daisyArt() {
    Canvas c(35, 35);
    thickLine(c, 17.5f, 20, 17.5f, 33, 1.3f, green2);
    ellipse(c, 11, 28, 5, 2.5f, green2);
    ellipse(c, 24, 25, 5, 2.5f, green2);
    shadeEdge(c, green2, green1, 1, 1);
    for (int i = 0; i < 10; ++i) {
        const float a = static_cast<float>(i) * 6.2831853f / 10;
        ellipse(c, 17.5f + std::cos(a) * 9.5f, 14 + std::sin(a) * 8.5f, 3.6f, 3.6f, white);
    }
    shadeEdge(c, white, grey3, 1, 1);
    disc(c, 17.5f, 14, 7.5f, yellow1);
    shadeEdge(c, yellow1, orange1, 1, 1);
    // Angry brows, red eyes, a mouth with fangs.
    line(c, 12, 9, 15, 11, ink);
    line(c, 23, 9, 20, 11, ink);
    fillRect(c, 13, 12, 2, 2, red1);
    fillRect(c, 21, 12, 2, 2, red1);
    fillRect(c, 13, 16, 10, 3, ink);
    c.set(14, 16, white);
    c.set(15, 17, white);
    c.set(21, 16, white);
    c.set(20, 17, white);
    outline(c, ink);
    return c;
}

// Face: a tall carved stone totem, 35 x 70; frame 1 flares its eyes and opens its mouth.
Canvas faceArt(int frame) {
    Canvas c(35, 70);
    roundRect(c, 4, 2, 27, 66, 6, grey1);
    shadeEdge(c, grey1, grey0, 1, 0);
    shadeEdge(c, grey1, grey0, 1, 0);
    shadeEdge(c, grey1, grey2, -1, 0);
    // Carved bands and moss.
    for (int y : {12, 46, 58}) fillRect(c, 5, y, 25, 2, grey0);
    Rng r(7);
    for (int i = 0; i < 24; ++i) {
        const int x = r.between(5, 29), y = r.between(3, 66);
        if (c.get(x, y) == grey1 || c.get(x, y) == grey0) c.set(x, y, green1);
    }
    // Brow, eyes, nose and mouth.
    fillRect(c, 7, 17, 21, 3, grey2);
    const Color eye = frame == 0 ? red2 : yellow2;
    const Color eyeEdge = frame == 0 ? red1 : orange1;
    for (int x : {8, 20}) {
        fillRect(c, x, 21, 7, 5, ink);
        fillRect(c, x + 1, 22, 5, 3, eyeEdge);
        fillRect(c, x + 2, 22, 3, 2, eye);
    }
    fillRect(c, 16, 21, 3, 13, grey2);
    fillRect(c, 15, 32, 5, 2, grey0);
    const int mouth = frame == 0 ? 3 : 7;
    fillRect(c, 9, 37, 17, mouth + 2, ink);
    for (int x = 10; x < 25; x += 3) fillRect(c, x, 38, 2, 2, grey3);
    if (frame == 1) ellipse(c, 17.5f, 42.5f, 4, 2, red1);
    outline(c, ink);
    return c;
}

// A boulder-like part of the golem: shaded, outlined, then laid over what is below it,
// so the parts stay apart where they overlap.
void rockPart(Canvas& dst, const Canvas& shape) {
    Canvas part = shape;
    shadeEdge(part, grey1, grey0, 1, 1);
    shadeEdge(part, grey1, grey0, 1, 1);
    shadeEdge(part, grey1, grey2, -1, -1);
    outline(part, ink);
    stamp(dst, part, 0, 0);
}

// Torvik: a hulking rock golem, 70 x 100, glowing from cracks.
Canvas torvikArt() {
    Canvas c(70, 100);
    for (int x : {17, 39}) {
        Canvas leg(70, 100);
        roundRect(leg, x, 66, 14, 30, 4, grey1);
        rockPart(c, leg);
        Canvas foot(70, 100);
        roundRect(foot, x - 3, 89, 20, 8, 3, grey1);
        rockPart(c, foot);
    }
    Canvas body(70, 100);
    ellipse(body, 35, 50, 23, 22, grey1);
    ellipse(body, 35, 66, 17, 8, grey1);
    rockPart(c, body);
    Canvas head(70, 100);
    ellipse(head, 35, 19, 13, 12, grey1);
    rockPart(c, head);
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? 11 : 59;
        Canvas arm(70, 100);
        ellipse(arm, x, 50, 8, 17, grey1);
        rockPart(c, arm);
        Canvas fist(70, 100);
        disc(fist, x, 72, 8.5f, grey1);
        rockPart(c, fist);
    }
    // Moss on the shoulders and the crown of the head.
    Noise moss(11, 3);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 70; ++x) {
            const Color p = c.get(x, y);
            const bool rock = p == grey1 || p == grey2;
            const bool zone = (y < 12) || (y > 30 && y < 40 && (x < 24 || x > 46));
            if (rock && zone && moss.at(x, y) > 0.55f) c.set(x, y, moss.at(x, y) > 0.7f ? green2 : green1);
        }
    // Glowing cracks.
    const Color glow = orange1;
    line(c, 27, 40, 31, 47, glow);
    line(c, 31, 47, 28, 56, glow);
    line(c, 44, 43, 40, 53, glow);
    line(c, 40, 53, 44, 61, glow);
    c.set(31, 48, yellow2);
    c.set(40, 54, yellow2);
    // Knuckles.
    for (int x : {6, 10, 14}) fillRect(c, x, 76, 2, 2, grey0);
    for (int x : {55, 59, 63}) fillRect(c, x, 76, 2, 2, grey0);
    // Face: heavy brow, glowing eyes, jaw with tusks.
    fillRect(c, 24, 13, 23, 3, grey0);
    fillRect(c, 26, 16, 6, 4, ink);
    fillRect(c, 39, 16, 6, 4, ink);
    fillRect(c, 27, 17, 4, 2, yellow2);
    fillRect(c, 40, 17, 4, 2, yellow2);
    fillRect(c, 28, 24, 15, 4, ink);
    fillRect(c, 29, 23, 2, 3, white);
    fillRect(c, 40, 23, 2, 3, white);
    return c;
}

// The boss: a tall crowned wraith with a staff, 20 x 49 art (41 x 99 on screen).
Canvas bossArt() {
    Canvas c(20, 49);
    // Robe.
    polygon(c, {{5, 15}, {15, 15}, {19, 47}, {1, 47}}, purple1);
    shadeEdge(c, purple1, purple0, 1, 0);
    shadeEdge(c, purple1, purple0, 1, 0);
    shadeEdge(c, purple1, purple2, -1, 0);
    fillRect(c, 1, 44, 19, 3, yellow1);
    for (int x = 2; x < 19; x += 3) c.set(x, 45, red1);
    // Hood with a dark face and red eyes.
    ellipse(c, 10, 10.5f, 6, 7.5f, purple1);
    shadeEdge(c, purple1, purple0, 1, 0);
    ellipse(c, 10, 11.5f, 3.5f, 4.5f, ink);
    c.set(8, 11, red2);
    c.set(11, 11, red2);
    c.set(8, 12, red1);
    c.set(11, 12, red1);
    // Crown.
    fillRect(c, 6, 3, 8, 2, yellow1);
    for (int x : {6, 9, 13}) fillRect(c, x, 0, 1, 3, yellow1);
    c.set(9, 3, red2);
    // Gem on the chest, pale clawed hands.
    fillRect(c, 9, 21, 2, 2, red2);
    c.set(9, 21, red3);
    fillRect(c, 2, 29, 3, 3, grey3);
    fillRect(c, 15, 29, 3, 3, grey3);
    c.set(1, 32, grey3);
    c.set(18, 32, grey3);
    outline(c, ink);
    return c;
}

} // namespace

Canvas playerArt(Pose pose) {
    Legend legend = {{'P', purple2}, {'L', purple3}, {'p', purple1}, {'s', skin},
                     {'k', ink},     {'r', pink2},   {'y', yellow1}, {'b', brown1}};
    Canvas c(kTileArt, kTileArt);
    switch (pose) {
    case Pose::Idle0: c = fromRows(kIdle, legend); break;
    case Pose::Idle1: {
        // Breathing: the head sinks one art pixel and the collar row folds away.
        std::vector<const char*> rows = {kIdle[0]};
        for (int i = 0; i <= 9; ++i) rows.push_back(kIdle[i]);
        for (int i = 11; i <= 16; ++i) rows.push_back(kIdle[i]);
        rows.resize(17);
        c = fromRows(rows, legend);
        break;
    }
    case Pose::WalkRight: c = fromRows(kWalkRight, legend); break;
    case Pose::WalkLeft:
        c = fromRows(kWalkRight, legend);
        flipX(c);
        break;
    case Pose::Hurt:
        legend['P'] = red2;
        legend['L'] = red3;
        legend['p'] = red1;
        legend['s'] = pink2;
        c = fromRows(kHurt, legend);
        break;
    }
    outline(c, ink);
    return c;
}

void makeCharacters(const Output& out) {
    // The player's sheet: row 0 idle (two frames), row 1 left, row 2 right, row 3 hurt.
    Canvas player(70, 140);
    stamp(player, tileCell(playerArt(Pose::Idle0)), 0, 0);
    stamp(player, tileCell(playerArt(Pose::Idle1)), 35, 0);
    stamp(player, tileCell(playerArt(Pose::WalkLeft)), 0, 35);
    stamp(player, tileCell(playerArt(Pose::WalkRight)), 0, 70);
    stamp(player, tileCell(playerArt(Pose::Hurt)), 0, 105);
    out.png("img/player.png", player);

    out.png("img/quimble.png", upscale(quimbleArt(), kArtPixel, 70, 70));
    out.png("img/anime.png", upscale(animeArt(), kArtPixel, 70, 70));
    out.png("img/happy.png", upscale(happyArt(), kArtPixel, 70, 70));
    out.png("img/daisy.png", upscale(daisyArt(), kArtPixel, 70, 70));
    out.png("img/torvik.png", upscale(torvikArt(), kArtPixel, 140, 200));
    out.png("img/boss1.png", upscale(bossArt(), kArtPixel, 41, 99));

    Canvas face(140, 140);
    stamp(face, upscale(faceArt(0), kArtPixel, 70, 140), 0, 0);
    stamp(face, upscale(faceArt(1), kArtPixel, 70, 140), 70, 0);
    out.png("img/face.png", face);
}
