// Tiles, pickups, shots, the explosion and the sign text box.
#include <cmath>

#include "Art.h"
#include "Palette.h"
#include "Rng.h"

using namespace pal;

namespace {

// A colour ramp for the things that come in the three key colours.
struct Ramp {
    // dark shades the lower-right bevels, mid is the body and light the highlights.
    Color dark, mid, light;
};
// Green runs light so that the key stands out on the meadow.
const Ramp kKeyRamps[3] = {{red1, red2, red3}, {green1, green3, green4}, {blue1, blue2, blue3}};

Canvas art() { return Canvas(kTileArt, kTileArt); }

// A solid block filling the whole tile: ink rim, lit top-left bevel, dark bottom-right bevel.
void bevelBlock(Canvas& c, const Ramp& r) {
    fillRect(c, 0, 0, kTileArt, kTileArt, ink);
    // fillRect takes x, y, width, height, so the face covers 1..15 on both axes; the ink fill
    // shows only outside that square.
    fillRect(c, 1, 1, 15, 15, r.mid);
    fillRect(c, 1, 1, 15, 1, r.light);
    fillRect(c, 1, 1, 1, 15, r.light);
    // The dark bevels go after the light ones, so the corners (15, 1) and (1, 15) end up dark
    // while (1, 1) stays light.
    fillRect(c, 1, 15, 15, 1, r.dark);
    fillRect(c, 15, 1, 1, 15, r.dark);
    // Four dark rivets at (2, 2), (2, 14), (14, 2) and (14, 14).
    for (int x : {2, 14})
        for (int y : {2, 14}) c.set(x, y, r.dark);
}

// A skull: cranium, jaw, eye sockets and teeth, scaled by s around (cx, cy).
void skull(Canvas& c, float cx, float cy, float s, Color bone, Color shade) {
    // The cranium sits s above the centre. The jaw rect starts at cx - 4s, cy + 3s and each side
    // is rounded, so at s 0.62 it is lround(4.96) = 5 wide and lround(1.86) = 2 tall.
    disc(c, cx, cy - 1 * s, 6.5f * s, bone);
    fillRect(c, static_cast<int>(std::lround(cx - 4 * s)), static_cast<int>(std::lround(cy + 3 * s)),
             static_cast<int>(std::lround(8 * s)), static_cast<int>(std::lround(3 * s)), bone);
    // Shading runs on the bone silhouette before the ink sockets, nose and teeth are drawn over
    // it.
    shadeEdge(c, bone, shade, 1, 1);
    disc(c, cx - 2.6f * s, cy, 1.9f * s, ink);
    disc(c, cx + 2.6f * s, cy, 1.9f * s, ink);
    c.set(static_cast<int>(cx), static_cast<int>(cy + 2.6f * s), ink);
    // Three teeth at offsets -2, 0 and 2; the 2.01 bound includes offset 2.
    for (float x = -2; x <= 2.01f; x += 2)
        c.set(static_cast<int>(std::lround(cx + x * s - 0.5f)), static_cast<int>(std::lround(cy + 4.6f * s)),
              ink);
}

Canvas signArt() {
    Canvas c = art();
    // The post goes down first; the board's bottom edge at row 10 covers the post's top row.
    fillRect(c, 7, 10, 3, 6, brown1);
    fillRect(c, 9, 10, 1, 6, brown0);
    fillRect(c, 1, 2, 15, 9, brown2);
    fillRect(c, 1, 2, 15, 1, brown3);
    fillRect(c, 1, 10, 15, 1, brown1);
    // Lines of writing and two nails.
    fillRect(c, 3, 4, 9, 1, brown0);
    fillRect(c, 3, 6, 11, 1, brown0);
    fillRect(c, 3, 8, 7, 1, brown0);
    c.set(2, 3, grey2);
    c.set(14, 3, grey2);
    outline(c, ink);
    return c;
}

// Stone bricks; the pattern repeats every 17 art pixels, so walls tile without seams.
Canvas wallArt() {
    Canvas c = art();
    fillRect(c, 0, 0, kTileArt, kTileArt, grey0);
    // Each row is {top y, height}: bricks cover rows 1-3, 5-7, 9-11 and 13-16, and the grey0 rows
    // between them are the mortar.
    const int rows[4][2] = {{1, 3}, {5, 3}, {9, 3}, {13, 4}};
    // A fixed seed gives the same pits on every run.
    Rng r(3);
    for (int i = 0; i < 4; ++i) {
        const int y = rows[i][0], h = rows[i][1];
        // Odd rows shift by half a brick (4) for a running bond.
        const int offset = (i % 2 == 0) ? 0 : 4;
        // Starting one brick left of 0 draws the brick that the offset clips at the left edge, and
        // x0 = x + 1 leaves a one-pixel mortar column before each brick. With offset 4, x = -4
        // gives columns 0..3 and x = 4 gives 5..11. With offset 0, x = -8 gives x1 = 0 and is
        // skipped below.
        for (int x = offset - 8; x < kTileArt; x += 8) {
            const int x0 = std::max(x + 1, 0), x1 = std::min(x + 8, kTileArt);
            if (x1 <= x0) continue;
            fillRect(c, x0, y, x1 - x0, h, grey1);
            fillRect(c, x0, y, x1 - x0, 1, grey2);
            // A few pits in each brick.
            for (int k = 0; k < 2; ++k) {
                // Pits stay inside the brick and below its grey2 top line, which y + 1 skips.
                const int px = r.between(x0, x1 - 1), py = r.between(y + 1, y + h - 1);
                c.set(px, py, grey0);
            }
        }
    }
    return c;
}

// Thorns: a dark red core with steel spikes, harmful at a glance as a tile or a shot.
Canvas thornArt() {
    Canvas c = art();
    for (int i = 0; i < 8; ++i) {
        // Eight spikes 0.785 rad (45 degrees) apart, turned by 0.39 rad. Each is a triangle with
        // its tip at radius 8 and its base 2.2 either side of the centre, perpendicular to the
        // spike.
        const float a = static_cast<float>(i) * 0.7853982f + 0.39f;
        const float ca = std::cos(a), sa = std::sin(a);
        polygon(c,
                {{8.5f + ca * 8, 8.5f + sa * 8},
                 {8.5f - sa * 2.2f, 8.5f + ca * 2.2f},
                 {8.5f + sa * 2.2f, 8.5f - ca * 2.2f}},
                grey3);
        // A white glint near each tip, at radius 7.
        c.set(static_cast<int>(8.5f + ca * 7), static_cast<int>(8.5f + sa * 7), white);
    }
    // The spikes are shaded before the red core covers their bases.
    shadeEdge(c, grey3, grey2, 1, 1);
    disc(c, 8.5f, 8.5f, 4.2f, red1);
    shadeEdge(c, red1, red0, 1, 1);
    disc(c, 7.5f, 7.5f, 1.5f, red2);
    c.set(7, 7, red3);
    outline(c, ink);
    return c;
}

// The turret flower: pink petals around a dark muzzle.
Canvas turretArt() {
    Canvas c = art();
    // Two leaves at the bottom corners.
    ellipse(c, 3.5f, 13.5f, 3, 2, green2);
    ellipse(c, 13.5f, 13.5f, 3, 2, green2);
    shadeEdge(c, green2, green1, 1, 1);
    for (int i = 0; i < 5; ++i) {
        // Five petals 1.2566 rad (72 degrees) apart; the first is at -pi/2, which puts it above
        // the centre.
        const float a = static_cast<float>(i) * 1.2566371f - 1.5707963f;
        disc(c, 8.5f + std::cos(a) * 4.5f, 8.5f + std::sin(a) * 4.5f, 3.4f, pink1);
    }
    shadeEdge(c, pink1, red1, 1, 1);
    for (int i = 0; i < 5; ++i) {
        const float a = static_cast<float>(i) * 1.2566371f - 1.5707963f;
        // A pink2 dot on each petal, just past its centre at radius 5.
        c.set(static_cast<int>(8.5f + std::cos(a) * 5), static_cast<int>(8.5f + std::sin(a) * 5), pink2);
    }
    disc(c, 8.5f, 8.5f, 3.2f, yellow1);
    disc(c, 8.5f, 8.5f, 1.8f, ink);
    outline(c, ink);
    return c;
}

Canvas keyArt(const Ramp& r) {
    Canvas c = art();
    // The bow sits at the left, the shaft along rows 7-9 and columns 7-15, with two teeth hanging
    // below it at columns 11-12 and 14-15.
    disc(c, 4.5f, 8.5f, 3.8f, r.mid);
    fillRect(c, 7, 7, 9, 3, r.mid);
    fillRect(c, 11, 10, 2, 3, r.mid);
    fillRect(c, 14, 10, 2, 2, r.mid);
    shadeEdge(c, r.mid, r.dark, 1, 1);
    fillRect(c, 7, 7, 8, 1, r.light);
    c.set(3, 6, r.light);
    c.set(2, 7, r.light);
    // The hole is punched after shading with the default Color, overwriting the middle of the bow.
    disc(c, 4.5f, 8.5f, 1.5f, Color());
    outline(c, ink);
    return c;
}

Canvas lockArt(const Ramp& r) {
    Canvas c = art();
    bevelBlock(c, r);
    // A keyhole on a plate.
    fillRect(c, 5, 4, 7, 9, r.light);
    frameRect(c, 5, 4, 7, 9, r.dark);
    // The 5 by 7 pattern covers columns 6-10 and rows 5-11, exactly the inside of the 7 by 9
    // frame. Only 'k' has a colour in the map.
    paint(c, 6, 5,
          {".kkk.", //
           "kkkkk", //
           "kkkkk", //
           ".kkk.", //
           "..k..", //
           ".kkk.", //
           ".kkk."},
          {{'k', ink}});
    return c;
}

Canvas bombArt() {
    Canvas c = art();
    // The body is centred low at (8, 10) to leave the top rows for the cap and fuse.
    disc(c, 8, 10, 6, grey0);
    fillRect(c, 6, 3, 4, 2, grey1);
    shadeEdge(c, grey0, ink, 1, 1);
    disc(c, 5.5f, 7.5f, 1.6f, grey1);
    c.set(5, 7, grey3);
    line(c, 9, 2, 11, 1, brown2);
    c.set(12, 1, brown2);
    // The lit fuse.
    c.set(13, 0, yellow2);
    c.set(14, 1, orange1);
    c.set(13, 2, orange1);
    c.set(12, 0, orange1);
    outline(c, ink);
    return c;
}

// The item box: a golden block with a question mark.
Canvas itemBoxArt() {
    Canvas c = art();
    // The ramp order is dark, mid, light: orange0 bevels, a yellow1 face and yellow2 highlights.
    bevelBlock(c, {orange0, yellow1, yellow2});
    // The orange0 'k' cells sit beside the white strokes and give the question mark depth.
    paint(c, 5, 3,
          {"..WWW..", //
           ".WkkkWk", //
           ".Wk..Wk", //
           "....Wkk", //
           "...Wkk.", //
           "...Wk..", //
           ".......", //
           "...Wk..", //
           "....k.."},
          {{'W', white}, {'k', orange0}});
    return c;
}

// The boom: three frames growing from a bright flash to a ragged fireball to smoke.
Canvas boomArt(int frame) {
    // Drawn at 35 by 35; makeTiles upscales each frame into a 70 by 70 cell.
    Canvas c(35, 35);
    // Seed 100 + frame keeps each frame's random puffs fixed across runs and different between
    // frames.
    Rng r(100 + static_cast<uint64_t>(frame));
    if (frame == 0) {
        for (int i = 0; i < 8; ++i) {
            const float a = static_cast<float>(i) * 0.785f;
            // Eight rays 0.785 rad apart reach radius 12, beneath the flash discs.
            thickLine(c, 17.5f, 17.5f, 17.5f + std::cos(a) * 12, 17.5f + std::sin(a) * 12, 0.8f, orange1);
        }
        disc(c, 17.5f, 17.5f, 8, orange1);
        disc(c, 17.5f, 17.5f, 6, yellow1);
        disc(c, 17.5f, 17.5f, 3.5f, white);
    } else if (frame == 1) {
        for (int i = 0; i < 14; ++i) {
            // Outer red puffs: a centre distance of 6-11 plus a radius of 4-6.5 reaches at most
            // 17.5 from the middle, which is the canvas edge.
            const float a = r.range(0, 6.283f), d = r.range(6, 11);
            disc(c, 17.5f + std::cos(a) * d, 17.5f + std::sin(a) * d, r.range(4, 6.5f), red1);
        }
        disc(c, 17.5f, 17.5f, 12, red2);
        for (int i = 0; i < 8; ++i) {
            const float a = r.range(0, 6.283f), d = r.range(3, 7);
            disc(c, 17.5f + std::cos(a) * d, 17.5f + std::sin(a) * d, r.range(3, 5), orange1);
        }
        disc(c, 17.5f, 17.5f, 6.5f, yellow1);
        disc(c, 16, 16, 3, yellow2);
    } else {
        // Smoke: a ring of puffs around a thinner middle, a few embers still glowing.
        for (int i = 0; i < 11; ++i) {
            // Eleven steps of 0.571 rad make about one full turn (6.28); the jitter of up to 0.3
            // keeps the gaps uneven.
            const float a = static_cast<float>(i) * 0.571f + r.range(0, 0.3f), d = r.range(9, 12.5f);
            disc(c, 17.5f + std::cos(a) * d, 17.5f + std::sin(a) * d, r.range(3.5f, 5.5f), grey1);
        }
        for (int i = 0; i < 5; ++i) {
            const float a = r.range(0, 6.283f), d = r.range(0, 5);
            disc(c, 17.5f + std::cos(a) * d, 17.5f + std::sin(a) * d, r.range(2.5f, 4), grey1);
        }
        shadeEdge(c, grey1, grey0, 1, 1);
        shadeEdge(c, grey1, grey2, -1, -1);
        for (int i = 0; i < 12; ++i) {
            const int x = r.between(4, 30), y = r.between(4, 30);
            // Embers land only on pixels still in grey1, so picks on shading or empty space are
            // dropped; odd i gives orange1, even i gives red2.
            if (c.get(x, y) == grey1) c.set(x, y, i % 2 ? orange1 : red2);
        }
    }
    outline(c, ink);
    return c;
}

// The sign text box: a parchment panel along the bottom, clear above. The game writes two
// red lines on it at y 520 and 545 from x 40.
Canvas textBox() {
    // Drawn at 350 by 350 and upscaled with kArtPixel into a 700 by 700 picture.
    Canvas c(350, 350);
    const int top = kTextBoxTop;
    // The shadow is offset 3 right and 4 down at alpha 110, under an ink border, a brown2 frame
    // and a brown4 panel, each inset one or two pixels further.
    roundRect(c, 12, top + 4, 330, 45, 4, withAlpha(ink, 110)); // soft shadow
    roundRect(c, 9, top, 332, 46, 4, ink);
    roundRect(c, 10, top + 1, 330, 44, 3, brown2);
    roundRect(c, 12, top + 3, 326, 40, 2, brown4);
    fillRect(c, 14, top + 41, 322, 1, brown3);
    // Four brown2 studs near the panel corners.
    for (int x : {16, 333})
        for (int y : {top + 5, top + 39}) c.set(x, y, brown2);
    return upscale(c, kArtPixel, 700, 700);
}

} // namespace

Canvas starArt(int frame) {
    // A turn is five frames; the star narrows as it turns and shows its darker back.
    const float turn = std::cos(static_cast<float>(frame) * 6.2831853f / 5);
    const float squeeze = 0.35f + 0.65f * std::fabs(turn);
    const bool front = turn >= 0;
    const Color face = front ? yellow1 : orange1, shade = front ? orange1 : orange0;
    Canvas c = art();
    polygon(c, starPoints(8.5f, 9, 8, 3.6f, squeeze), face);
    shadeEdge(c, face, shade, 1, 1);
    if (front) {
        c.set(7, 6, yellow2);
        c.set(8, 6, yellow2);
        c.set(7, 7, yellow2);
    }
    outline(c, ink);
    // The sparkle is set after outline, so it gets no ink border.
    if (frame == 0) {
        c.set(15, 1, white);
        c.set(14, 1, yellow2);
        c.set(16, 1, yellow2);
        c.set(15, 0, yellow2);
        c.set(15, 2, yellow2);
    }
    return c;
}

Canvas pillArt() {
    Canvas c = art();
    // A white capsule running from lower left to upper right.
    thickLine(c, 4.5f, 12.5f, 12.5f, 4.5f, 3.4f, white);
    // x + (16 - y) < 17 means x <= y, the half on one side of a line through the capsule's middle
    // at (8.5, 8.5), crosswise to it. For example, (4, 12) gives 8 and turns red, while (12, 4)
    // gives 24 and stays white.
    for (int y = 0; y < kTileArt; ++y)
        for (int x = 0; x < kTileArt; ++x)
            if (c.opaque(x, y) && x + (16 - y) < 17) c.set(x, y, red2);
    shadeEdge(c, red2, red1, 1, 1);
    shadeEdge(c, white, grey2, 1, 1);
    c.set(4, 10, red3);
    c.set(5, 9, red3);
    c.set(10, 4, white);
    outline(c, ink);
    return c;
}

Canvas bearArt() {
    Canvas c = art();
    // Head, two ears, body, two arms and two feet are all in red2, the colour that both shading
    // passes below take.
    disc(c, 8.5f, 5.5f, 4, red2);
    disc(c, 4.8f, 2.5f, 1.9f, red2);
    disc(c, 12.2f, 2.5f, 1.9f, red2);
    ellipse(c, 8.5f, 11.5f, 4.5f, 4, red2);
    disc(c, 3.5f, 9.5f, 1.8f, red2);
    disc(c, 13.5f, 9.5f, 1.8f, red2);
    disc(c, 5.5f, 14.5f, 2, red2);
    disc(c, 11.5f, 14.5f, 2, red2);
    shadeEdge(c, red2, red1, 1, 1);
    shadeEdge(c, red2, red1, 1, 0);
    // Gummy shine, eyes and snout.
    c.set(6, 3, red3);
    c.set(6, 4, white);
    c.set(6, 10, red3);
    c.set(7, 10, red3);
    c.set(7, 5, ink);
    c.set(10, 5, ink);
    c.set(8, 7, red0);
    outline(c, ink);
    return c;
}

Canvas portalArt() {
    Canvas c = art();
    disc(c, 8.5f, 8.5f, 8, purple1);
    // Two spiral arms winding into the dark centre.
    for (int y = 0; y < kTileArt; ++y)
        for (int x = 0; x < kTileArt; ++x) {
            if (!c.opaque(x, y)) continue;
            // Pixel centres relative to the disc centre give the distance d and the angle a.
            const float dx = static_cast<float>(x) + 0.5f - 8.5f, dy = static_cast<float>(y) + 0.5f - 8.5f;
            const float d = std::sqrt(dx * dx + dy * dy), a = std::atan2(dy, dx);
            // The 2a term gives two arms, and adding 0.9d twists them as the distance grows.
            // Values above 0.45 form the light arm, values below -0.55 the dark gap, and the rest
            // keeps purple1.
            const float arm = std::sin(2 * a + d * 0.9f);
            if (arm > 0.45f)
                c.set(x, y, purple2);
            else if (arm < -0.55f)
                c.set(x, y, purple0);
            // Past radius 6.8, pixels that pass bayer(x, y, 8) turn purple3, dithering a lighter
            // rim.
            if (d > 6.8f && bayer(x, y, 8)) c.set(x, y, purple3);
        }
    disc(c, 8.5f, 8.5f, 3, purple0);
    disc(c, 8.5f, 8.5f, 1.8f, ink);
    outline(c, ink);
    return c;
}

Canvas itemArt(int item) {
    Canvas c = art();
    // Unknown item numbers fall through to default and yield an empty canvas that is then
    // outlined.
    switch (item) {
    case 1: // Pearly Skull
        skull(c, 8.5f, 7.5f, 1, white, grey3);
        c.set(5, 3, pink2);
        c.set(6, 2, blue4);
        c.set(4, 4, blue4);
        break;
    case 2: { // Beef Heart
        disc(c, 5.5f, 6.5f, 4, red1);
        disc(c, 11.5f, 6.5f, 4, red1);
        // Two lobes and a triangle pointing down to row 16 make the heart.
        polygon(c, {{1.6f, 8}, {15.4f, 8}, {8.5f, 16}}, red1);
        shadeEdge(c, red1, red0, 1, 1);
        // Veins and a shine.
        line(c, 6, 9, 8, 12, red0);
        line(c, 11, 8, 9, 11, red0);
        c.set(4, 4, red3);
        c.set(4, 5, red2);
        c.set(5, 4, red2);
        fillRect(c, 7, 1, 3, 2, pink2); // the stub of the aorta
        break;
    }
    case 3: // Devil Money: a gold coin with horns and a tail
        polygon(c, {{3, 5}, {4, 0}, {7, 3}}, red2);
        polygon(c, {{14, 5}, {13, 0}, {10, 3}}, red2);
        disc(c, 8.5f, 9, 6.5f, yellow1);
        shadeEdge(c, yellow1, orange1, 1, 1);
        paint(c, 6, 5,
              {"..k..", //
               ".kkkk", //
               "k.k..", //
               ".kkk.", //
               "..k.k", //
               "kkkk.", //
               "..k.."},
              {{'k', orange0}});
        c.set(5, 4, yellow2);
        line(c, 14, 13, 16, 15, red2);
        c.set(16, 14, red2);
        break;
    case 4: { // Amphetamine: a capsule struck by a lightning bolt
        thickLine(c, 3.5f, 12.5f, 8.5f, 7.5f, 2.8f, white);
        for (int y = 0; y < kTileArt; ++y)
            for (int x = 0; x < kTileArt; ++x)
                if (c.opaque(x, y) && x + (16 - y) < 14) c.set(x, y, blue2);
        shadeEdge(c, white, grey2, 1, 1);
        shadeEdge(c, blue2, blue1, 1, 1);
        outline(c, ink);
        // The bolt is drawn, shaded and outlined on its own canvas, so its ink border stays whole
        // when it is stamped over the capsule.
        Canvas bolt = art();
        polygon(bolt, {{12, 0}, {8, 8}, {11, 8}, {9, 16.5f}, {16, 6}, {13, 6}, {15.5f, 0}}, yellow1);
        shadeEdge(bolt, yellow1, orange1, 1, 0);
        outline(bolt, ink);
        stamp(c, bolt, 0, 0);
        break;
    }
    default: break;
    }
    outline(c, ink);
    return c;
}

Canvas sunflowerArt(int size, bool withered) {
    Canvas c(size, size);
    const float s = static_cast<float>(size);
    // Everything scales with size. For size 100, head is 22, the flower centre sits at (50, 23.5),
    // petals of radius 9.24 sit 20.9 from it, and the stem is 3 wide.
    const float head = s * 0.22f, cx = s * 0.5f, cy = head + 1.5f;
    const Color stem = withered ? brown1 : green2, stemShade = withered ? brown0 : green1;
    thickLine(c, cx, cy, cx, s - 1, std::max(1.0f, s * 0.03f), stem);
    ellipse(c, cx - s * 0.16f, s * 0.62f, s * 0.14f, s * 0.06f, stem);
    ellipse(c, cx + s * 0.15f, s * 0.75f, s * 0.13f, s * 0.055f, stem);
    shadeEdge(c, stem, stemShade, 1, 1);
    const Color petal = withered ? grey1 : yellow1, petalShade = withered ? grey0 : orange1;
    for (int i = 0; i < 12; ++i) {
        // Twelve petals 0.5236 rad (30 degrees) apart.
        const float a = static_cast<float>(i) * 0.5235988f;
        disc(c, cx + std::cos(a) * head * 0.95f, cy + std::sin(a) * head * 0.95f, head * 0.42f, petal);
    }
    shadeEdge(c, petal, petalShade, 1, 1);
    disc(c, cx, cy, head * 0.62f, withered ? brown0 : brown1);
    // Only pixels still in the centre colour get seeds, dithered with bayer(x, y, 5).
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (c.get(x, y) == (withered ? brown0 : brown1) && bayer(x, y, 5))
                c.set(x, y, withered ? ink : brown0);
    outline(c, ink);
    return c;
}

void makeTiles(const Output& out) {
    out.png("img/sign.png", tileCell(signArt()));
    out.png("img/tex1.png", tileCell(wallArt()));
    out.png("img/obst.png", tileCell(thornArt()));
    out.png("img/flower.png", tileCell(turretArt()));
    out.png("img/pill.png", tileCell(pillArt()));
    out.png("img/bear.png", tileCell(bearArt()));
    // Key colours map to file numbers by index: red is 1, green 2 and blue 3.
    for (int k = 0; k < 3; ++k) {
        const std::string n = std::to_string(k + 1);
        out.png("img/key" + n + ".png", tileCell(keyArt(kKeyRamps[k])));
        out.png("img/keyblock" + n + ".png", tileCell(lockArt(kKeyRamps[k])));
    }
    out.png("img/bomb2.png", tileCell(bombArt()));
    out.png("img/iten.png", tileCell(itemBoxArt()));
    out.png("img/dark.png", tileCell(portalArt()));

    // Five 35-pixel frames side by side: 5 * 35 = 175.
    Canvas star(175, 35);
    for (int f = 0; f < 5; ++f) stamp(star, tileCell(starArt(f)), f * 35, 0);
    out.png("img/star.png", star);

    // Shots: small and centred in their 35 x 35 cell.
    // The player's shot glows in the player's purple, apart from the yellow stars.
    Canvas proj = art();
    disc(proj, 8.5f, 8.5f, 3, purple3);
    disc(proj, 8.5f, 8.5f, 1.8f, white);
    proj.set(10, 10, purple2);
    proj.set(10, 9, purple2);
    proj.set(9, 10, purple2);
    outline(proj, ink);
    out.png("img/proj.png", tileCell(proj));

    Canvas orb = art();
    disc(orb, 8.5f, 8.5f, 3.5f, red2);
    shadeEdge(orb, red2, red1, 1, 1);
    orb.set(7, 7, red3);
    orb.set(7, 6, white);
    outline(orb, ink);
    out.png("img/orb.png", tileCell(orb));

    Canvas skullShot = art();
    skull(skullShot, 8.5f, 8.5f, 0.62f, blue3, blue2);
    outline(skullShot, ink);
    out.png("img/skullblue.png", tileCell(skullShot));

    Canvas boom(210, 70);
    // Three 70-pixel frames side by side: 3 * 70 = 210.
    for (int f = 0; f < 3; ++f) stamp(boom, upscale(boomArt(f), kArtPixel, 70, 70), f * 70, 0);
    out.png("img/boom.png", boom);

    // textBox is already full size, so it does not go through tileCell.
    out.png("img/textbox.png", textBox());
}
