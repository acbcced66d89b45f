// The room backgrounds: 350 x 350 art, shown stretched over the 700 x 700 canvas.
// They stay calm (few colours, soft dithered patches) so that tiles and sprites read on top.
#include <algorithm>
#include <cmath>
#include <vector>

#include "Art.h"
#include "Palette.h"
#include "Rng.h"

using namespace pal;

namespace {

constexpr int kSize = 350;

// Soft patches of another colour over the ground: the noise decides where, and the
// dither never goes past maxLevel (of 16), so the patches stay a light texture.
void patches(Canvas& c, const Noise& n, Color col, float from, float band, int maxLevel) {
    for (int y = 0; y < c.h(); ++y)
        for (int x = 0; x < c.w(); ++x) {
            const float v = n.fractal(static_cast<float>(x), static_cast<float>(y));
            const int level =
                std::min(maxLevel, static_cast<int>((v - from) / band * static_cast<float>(maxLevel)));
            if (level > 0 && bayer(x, y, level)) c.set(x, y, col);
        }
}

// A grass tuft: three blades.
void tuft(Canvas& c, int x, int y, Color col) {
    c.set(x, y, col);
    c.set(x - 1, y - 1, col);
    c.set(x + 1, y - 1, col);
    c.set(x, y - 1, col);
    c.set(x - 2, y - 2, col);
    c.set(x + 2, y - 2, col);
}

// A small flower seen from above: four petals round a centre.
void flower(Canvas& c, int x, int y, Color petal, Color centre) {
    c.set(x, y - 1, petal);
    c.set(x - 1, y, petal);
    c.set(x + 1, y, petal);
    c.set(x, y + 1, petal);
    c.set(x, y, centre);
}

// A larger flower: a ring of petals, a centre, and a dark rim below.
void bloom(Canvas& c, int x, int y, Color petal, Color shade, Color centre) {
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (std::abs(dx) + std::abs(dy) <= 3 && !(std::abs(dx) == 2 && std::abs(dy) == 2))
                c.set(x + dx, y + dy, (dy > 0 && dx > -1) ? shade : petal);
    c.set(x, y, centre);
    c.set(x + 1, y, centre);
    c.set(x, y + 1, centre);
    c.set(x + 1, y + 1, centre);
}

struct Garden {
    uint64_t seed;
    Color base, patch, patch2, tufts;
    std::vector<std::pair<Color, Color>> flowers; // petal, centre
    int tuftCount, flowerCount;
    int bloomCount = 0;
};

Canvas garden(const Garden& g) {
    Canvas c(kSize, kSize, g.base);
    patches(c, Noise(g.seed, 46), g.patch, 0.5f, 0.2f, 5);
    patches(c, Noise(g.seed + 1, 30), g.patch2, 0.6f, 0.15f, 3);
    Rng r(g.seed * 31 + 7);
    for (int i = 0; i < g.tuftCount; ++i) {
        const int x = r.between(2, kSize - 3), y = r.between(2, kSize - 1);
        tuft(c, x, y, g.tufts);
    }
    for (int i = 0; i < g.flowerCount && !g.flowers.empty(); ++i) {
        const auto& f = g.flowers[r.next() % g.flowers.size()];
        const int x = r.between(1, kSize - 2), y = r.between(1, kSize - 2);
        flower(c, x, y, f.first, f.second);
    }
    for (int i = 0; i < g.bloomCount && !g.flowers.empty(); ++i) {
        const auto& f = g.flowers[r.next() % g.flowers.size()];
        const int x = r.between(3, kSize - 4), y = r.between(3, kSize - 4);
        bloom(c, x, y, f.first, f.first == white ? grey3 : f.second, f.second);
    }
    return c;
}

// Darkens toward the edges with an ink dither, for the rooms that should feel closed in.
void vignette(Canvas& c, Color col, float strength) {
    for (int y = 0; y < c.h(); ++y)
        for (int x = 0; x < c.w(); ++x) {
            const float dx = (static_cast<float>(x) - 175) / 175, dy = (static_cast<float>(y) - 175) / 175;
            const float d = std::sqrt(dx * dx + dy * dy);
            const int level = static_cast<int>((d - 0.75f) * strength * 16);
            if (level > 0 && bayer(x, y, level)) c.set(x, y, col);
        }
}

Canvas meadow() {
    Canvas c = garden({1, green2, green1, green3, green3, {{yellow1, brown1}, {white, yellow1}}, 260, 70});
    // A few small sunflowers lying in the grass.
    Rng r(5);
    for (int i = 0; i < 9; ++i) {
        const int x = r.between(10, 340), y = r.between(10, 340);
        bloom(c, x, y, yellow1, orange1, brown1);
    }
    return c;
}

Canvas redRooms() {
    Canvas c = garden({2, red0, red1, ink, red1, {{grey1, ink}}, 220, 40});
    // Cracks in the scorched ground and dying embers.
    Rng r(9);
    for (int i = 0; i < 26; ++i) {
        int x = r.between(0, kSize - 1), y = r.between(0, kSize - 1);
        for (int s = 0; s < 18; ++s) {
            c.set(x, y, ink);
            x += r.between(-1, 1);
            y += r.between(0, 1) * 2 - 1;
        }
    }
    for (int i = 0; i < 60; ++i) {
        const int x = r.between(0, kSize - 1), y = r.between(0, kSize - 1);
        c.set(x, y, i % 3 ? orange0 : red2);
    }
    for (int i = 0; i < 7; ++i) {
        const int x = r.between(10, 340), y = r.between(10, 340);
        bloom(c, x, y, grey1, grey0, ink);
    }
    vignette(c, ink, 1.2f);
    return c;
}

// The first art pixel that lies wholly in map cell i (0 to 20) along either axis: a 35-pixel
// cell is 17.5 art pixels, so every second boundary falls inside an art pixel.
constexpr int cellStart(int i) { return (35 * i + 1) / 2; }

// A doorway in the shop's wall: the meadow outside, across a stone sill, and a mat inside.
// The sill lies along the side of the opening that faces the room.
void shopDoorway(Canvas& c, int x, int y, int w, int h, bool north, Rng& r) {
    fillRect(c, x, y, w, h, green2);
    for (int i = 0; i < w * h / 30; ++i) {
        const int tx = r.between(x + 1, x + w - 2), ty = r.between(y + 2, y + h - 1);
        tuft(c, tx, ty, green3);
    }
    // A trodden path leads away, and the walls cast a shadow into the opening.
    if (north) {
        fillRect(c, x + w / 2 - 9, y, 18, h, brown3);
        ditherRect(c, x + w / 2 - 11, y, 22, h, brown3, 8);
        fillRect(c, x, y, 3, h, green1);
        fillRect(c, x + w - 3, y, 3, h, green1);
    } else {
        fillRect(c, x, y + h / 2 - 9, w, 18, brown3);
        ditherRect(c, x, y + h / 2 - 11, w, 22, brown3, 8);
        fillRect(c, x, y, w, 3, green1);
        fillRect(c, x, y + h - 3, w, 3, green1);
    }
    if (north) {
        fillRect(c, x, y + h - 4, w, 4, grey2);
        fillRect(c, x, y + h - 4, w, 1, grey3);
        fillRect(c, x, y + h - 1, w, 1, grey1);
        // The mat in front of the opening, and the daylight falling through it.
        for (int j = 0; j < 24; ++j)
            for (int i = 0; i < w; ++i)
                if (bayer(i, j, 6 - j / 4) && c.get(x + i, y + h + j) != brown0)
                    c.set(x + i, y + h + j, brown2);
        fillRect(c, x + 6, y + h + 3, w - 12, 10, ink);
        fillRect(c, x + 7, y + h + 4, w - 14, 8, red1);
        frameRect(c, x + 9, y + h + 6, w - 18, 4, orange1);
    } else {
        fillRect(c, x + w - 4, y, 4, h, grey2);
        fillRect(c, x + w - 4, y, 1, h, grey3);
        fillRect(c, x + w - 1, y, 1, h, grey1);
        for (int i = 0; i < 24; ++i)
            for (int j = 0; j < h; ++j)
                if (bayer(i, j, 6 - i / 4) && c.get(x + w + i, y + j) != brown0)
                    c.set(x + w + i, y + j, brown2);
        fillRect(c, x + w + 3, y + 6, 10, h - 12, ink);
        fillRect(c, x + w + 4, y + 7, 8, h - 14, red1);
        frameRect(c, x + w + 6, y + 9, 4, h - 18, orange1);
    }
}

// The shop, drawn to the cells of its map: walls all round (the wall tiles cover them), a
// doorway in the north wall over columns 15 to 18 and one in the west wall over rows 8 to 11,
// a shelf of bottles standing against the north wall over columns 1 to 14 and rows 1 to 3
// (beside the doorway, clear of the wall row), and a rug under the counter row.
Canvas shop() {
    Canvas c(kSize, kSize, brown1);
    Rng r(13);
    // Floor planks, their ends staggered, with grain.
    for (int row = 0; row * 14 < kSize; ++row) {
        const int y = row * 14;
        fillRect(c, 0, y, kSize, 1, brown0);
        fillRect(c, 0, y + 1, kSize, 1, brown2);
        for (int x = (row * 37) % 90; x < kSize; x += 90) fillRect(c, x, y, 1, 14, brown0);
        for (int k = 0; k < 12; ++k) {
            const int x = r.between(0, kSize), dy = r.between(4, 11), w = r.between(6, 20);
            fillRect(c, x, y + dy, w, 1, brown0);
        }
    }
    shopDoorway(c, cellStart(15), 0, cellStart(19) - cellStart(15), cellStart(1), true, r);
    shopDoorway(c, 0, cellStart(8), cellStart(1), cellStart(12) - cellStart(8), false, r);

    // The shelf: a dark back between two posts, two boards of jars and bottles.
    const int left = cellStart(1), right = cellStart(15), top = cellStart(1), bottom = cellStart(4);
    fillRect(c, left, top, right - left, bottom - top, brown0);
    fillRect(c, left, bottom, right - left, 2, ink); // its shadow on the floor
    for (int x : {left, right - 4}) {
        fillRect(c, x, top, 4, bottom - top, brown2);
        fillRect(c, x + 3, top, 1, bottom - top, brown1);
    }
    fillRect(c, left, top, right - left, 2, brown2);
    for (int sy : {top + 24, bottom - 4}) {
        fillRect(c, left, sy, right - left, 3, brown2);
        fillRect(c, left, sy + 3, right - left, 1, ink);
        for (int x = left + 6;;) {
            const Color glass[] = {red2, green3, blue3, yellow1, purple3, pink2};
            const Color g = glass[r.next() % 6];
            const int h = r.between(9, 15), w = r.between(6, 9);
            if (x + w + 1 > right - 5) break; // every bottle stands wholly on the board
            fillRect(c, x, sy - h, w, h, g);
            fillRect(c, x + w / 2 - 1, sy - h - 3, 3, 3, brown3);
            fillRect(c, x + 1, sy - h + 2, 1, h - 4, white);
            frameRect(c, x - 1, sy - h - 1, w + 2, h + 1, ink);
            x += w + r.between(5, 11);
        }
    }

    // A rug over columns 4 to 14 and rows 7 to 14: the counter row 13 lies on it.
    const int rx = cellStart(4), ry = cellStart(7), rw = cellStart(15) - rx, rh = cellStart(15) - ry;
    fillRect(c, rx, ry, rw, rh, ink);
    fillRect(c, rx + 2, ry + 2, rw - 4, rh - 4, red1);
    frameRect(c, rx + 8, ry + 8, rw - 16, rh - 16, yellow1);
    frameRect(c, rx + 12, ry + 12, rw - 24, rh - 24, yellow1);
    // Diamonds 12 wide every 16, centred inside the inner border.
    const int nx = (rw - 40 - 12) / 16 + 1, ny = (rh - 40 - 12) / 16 + 1;
    const int x0 = rx + (rw - (nx - 1) * 16 - 12) / 2, y0 = ry + (rh - (ny - 1) * 16 - 12) / 2;
    for (int y = y0; y < y0 + ny * 16; y += 16)
        for (int x = x0; x < x0 + nx * 16; x += 16)
            polygon(c,
                    {{static_cast<float>(x + 6), static_cast<float>(y)},
                     {static_cast<float>(x + 12), static_cast<float>(y + 6)},
                     {static_cast<float>(x + 6), static_cast<float>(y + 12)},
                     {static_cast<float>(x), static_cast<float>(y + 6)}},
                    red2);
    for (int x = rx + 4; x < rx + rw - 2; x += 4) {
        c.set(x, ry - 1, brown4);
        c.set(x, ry + rh, brown4);
    }
    return c;
}

Canvas pond() {
    Canvas c = garden({21, green2, green1, green3, green3, {{pink2, yellow1}, {white, yellow1}}, 200, 40});
    Noise shore(22, 20);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float dx = (static_cast<float>(x) - 175) / 120, dy = (static_cast<float>(y) - 180) / 95;
            const float d = std::sqrt(dx * dx + dy * dy) + (shore.at(x, y) - 0.5f) * 0.25f;
            if (d < 1.0f) c.set(x, y, d > 0.95f ? brown2 : (d > 0.9f ? blue2 : blue1));
        }
    Rng r(23);
    for (int i = 0; i < 30; ++i) {
        const int x = r.between(80, 270), y = r.between(110, 250);
        if (c.get(x, y) == blue1 && c.get(x + 8, y) == blue1) fillRect(c, x, y, r.between(4, 9), 1, blue2);
    }
    for (int i = 0; i < 9; ++i) {
        const int x = r.between(90, 260), y = r.between(120, 240);
        if (c.get(x, y) != blue1) continue;
        disc(c, static_cast<float>(x), static_cast<float>(y), 5, green3);
        polygon(c,
                {{static_cast<float>(x), static_cast<float>(y)}, {x + 6.0f, y - 2.0f}, {x + 6.0f, y + 2.0f}},
                blue1);
        if (i % 3 == 0) flower(c, x - 1, y - 1, pink2, yellow1);
    }
    return c;
}

// Flagstones: `stone` with a lit top edge, every few stones `stone2`, and `moss` growing in
// the `seam`s where the noise says.
Canvas flagstones(uint64_t seed, Color stone, Color stone2, Color lit, Color seam, Color moss,
                  float mossAmount) {
    Canvas c(kSize, kSize, seam);
    Rng r(seed);
    Noise n(seed + 1, 40);
    for (int row = 0; row * 25 < kSize; ++row)
        for (int col = -1; col * 25 < kSize; ++col) {
            const int x = col * 25 + (row % 2) * 12, y = row * 25;
            const Color s = r.chance(0.25f) ? stone2 : stone;
            roundRect(c, x + 1, y + 1, 23, 23, 3, s);
            fillRect(c, x + 3, y + 1, 19, 1, lit);
            for (int k = 0; k < 3; ++k) {
                const int dx = r.between(3, 21), dy = r.between(4, 21);
                c.set(x + dx, y + dy, seam);
            }
        }
    if (mossAmount > 0)
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                if (c.get(x, y) == seam && n.at(x, y) > 1 - mossAmount) c.set(x, y, moss);
    return c;
}

// A puffy cloud: discs in a row, lit on top, shaded underneath.
void cloud(Canvas& c, Rng& r, float x, float y, int puffs) {
    Canvas part(kSize, kSize);
    for (int i = 0; i < puffs; ++i) {
        const float px = x + static_cast<float>(i) * 12 + r.range(-2, 2);
        const float rad =
            r.range(9, 14) * (1 - std::fabs(static_cast<float>(i) - (puffs - 1) / 2.0f) / puffs);
        disc(part, px, y - rad * 0.5f, rad + 3, white);
    }
    fillRect(part, static_cast<int>(x - 6), static_cast<int>(y - 4), (puffs - 1) * 12 + 12, 8, white);
    shadeEdge(part, white, blue4, 0, 1);
    shadeEdge(part, white, blue4, 0, 1);
    shadeEdge(part, white, blue4, 0, 1);
    stamp(c, part, 0, 0);
}

Canvas sky() {
    Canvas c(kSize, kSize, blue2);
    Rng r(32);
    for (int i = 0; i < 9; ++i) {
        const float x = r.range(-20, 300), y = r.range(25, 345);
        cloud(c, r, x, y, r.between(4, 8));
    }
    for (int i = 0; i < 40; ++i) {
        const int x = r.between(0, kSize - 1), y = r.between(0, kSize - 1);
        if (c.get(x, y) == blue2) c.set(x, y, blue4);
    }
    return c;
}

Canvas bossRoom() {
    Canvas c = flagstones(41, grey0, purple0, grey1, ink, ink, 0);
    // A glowing summoning circle.
    ring(c, 175, 175, 118, 122, red1);
    ring(c, 175, 175, 104, 106, red1);
    std::vector<Pt> star;
    for (int i = 0; i < 5; ++i) {
        const float a = -1.5707963f + static_cast<float>(i * 2) * 1.2566371f;
        star.push_back({175 + std::cos(a) * 104, 175 + std::sin(a) * 104});
    }
    for (int i = 0; i < 5; ++i)
        line(c, static_cast<int>(star[i].x), static_cast<int>(star[i].y),
             static_cast<int>(star[(i + 1) % 5].x), static_cast<int>(star[(i + 1) % 5].y), red1);
    for (int i = 0; i < 24; ++i) {
        const float a = static_cast<float>(i) * 0.2617994f;
        const int x = static_cast<int>(175 + std::cos(a) * 113),
                  y = static_cast<int>(175 + std::sin(a) * 113);
        fillRect(c, x - 1, y - 1, 3, 3, i % 2 ? red2 : red1);
    }
    vignette(c, ink, 1.6f);
    return c;
}

} // namespace

void makeBackgrounds(const Output& out) {
    out.png("img/bg/sunflower2.png", meadow());
    out.png("img/bg/sunflower4.png", redRooms());
    out.png("img/bg/shop.png", shop());
    out.png("img/bg/end.png", bossRoom());
    // Level 2: a garden of its own for each part of the map.
    out.png("img/bg/bg.png", garden({51,
                                     green1,
                                     green2,
                                     green0,
                                     green3,
                                     {{pink2, yellow1}, {purple3, yellow1}, {white, yellow1}},
                                     220,
                                     60,
                                     14}));
    Canvas night =
        garden({52, blue0, blue1, purple0, blue1, {{blue3, white}, {purple3, yellow2}}, 160, 50, 6});
    Rng fireflies(53);
    for (int i = 0; i < 50; ++i) {
        const int x = fireflies.between(0, 349), y = fireflies.between(0, 349);
        night.set(x, y, yellow2);
    }
    out.png("img/bg/bg2.png", night);
    out.png("img/bg/bg3.png",
            garden({54, green1, green0, green2, green2, {{red2, red1}, {pink2, pink1}}, 180, 40, 26}));
    out.png("img/bg/bg4.png", garden({55,
                                      brown1,
                                      orange0,
                                      brown0,
                                      brown2,
                                      {{orange1, red1}, {yellow1, orange0}, {red1, red0}},
                                      120,
                                      160}));
    out.png("img/bg/bg5.png", pond());
    out.png("img/bg/bg6.png", flagstones(56, grey1, grey1, grey2, grey0, green1, 0.45f));
    out.png("img/bg/bg7.png",
            garden({57, green3, green2, green4, green2, {{yellow1, orange1}, {yellow2, yellow1}}, 160, 110}));
    out.png("img/bg/bg8.png",
            garden({58, purple0, purple1, blue0, purple1, {{purple3, pink2}, {pink2, white}}, 180, 60, 10}));
    Canvas blossom = garden({59, green2, green3, green1, green3, {{pink2, white}, {white, pink2}}, 120, 140});
    Rng petals(60);
    for (int i = 0; i < 160; ++i) {
        const int x = petals.between(0, 348), y = petals.between(0, 348);
        blossom.set(x, y, pink2);
        blossom.set(x + 1, y, i % 2 ? pink2 : white);
    }
    out.png("img/bg/bg9.png", blossom);
    out.png("img/bg/bg10.png", sky());
}
