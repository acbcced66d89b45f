#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <vector>

// An RGBA colour; alpha 0 is "the room shows through".
struct Color {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr Color() = default;
    constexpr Color(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color& o) const { return !(*this == o); }
};

// Same colour with another alpha.
constexpr Color withAlpha(Color c, uint8_t a) { return Color(c.r, c.g, c.b, a); }

// A picture in memory. Reads outside return transparent, writes outside are dropped,
// so every drawing helper clips for free.
class Canvas {
public:
    Canvas(int w, int h, Color fill = Color());

    int w() const { return w_; }
    int h() const { return h_; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
    Color get(int x, int y) const { return inside(x, y) ? px_[y * w_ + x] : Color(); }
    void set(int x, int y, Color c) {
        if (inside(x, y)) px_[y * w_ + x] = c;
    }
    // Paints c over the pixel with alpha compositing.
    void blend(int x, int y, Color c);
    bool opaque(int x, int y) const { return get(x, y).a != 0; }
    const std::vector<Color>& pixels() const { return px_; }

private:
    int w_, h_;
    std::vector<Color> px_;
};

// --- shapes ------------------------------------------------------------------
// Circles and ellipses test pixel centres, so centres and radii may be fractional.
void fillRect(Canvas& c, int x, int y, int w, int h, Color col);
void frameRect(Canvas& c, int x, int y, int w, int h, Color col);
void roundRect(Canvas& c, int x, int y, int w, int h, int r, Color col);
void line(Canvas& c, int x0, int y0, int x1, int y1, Color col);
void thickLine(Canvas& c, float x0, float y0, float x1, float y1, float r, Color col);
void disc(Canvas& c, float cx, float cy, float r, Color col);
void ring(Canvas& c, float cx, float cy, float rInner, float rOuter, Color col);
void ellipse(Canvas& c, float cx, float cy, float rx, float ry, Color col);

struct Pt {
    float x, y;
};
// Even-odd fill of a closed polygon.
void polygon(Canvas& c, const std::vector<Pt>& pts, Color col);
// A five-pointed star; squeeze < 1 narrows it horizontally (a star seen turning).
std::vector<Pt> starPoints(float cx, float cy, float rOuter, float rInner, float squeeze, float turn = 0);

// --- pixel-art passes ----------------------------------------------------------
// Draws a one-pixel outline in col around every opaque shape (4-neighbourhood, or 8 with diagonals).
void outline(Canvas& c, Color col, bool diagonals = false);
// Pixels of colour `base` whose neighbour at (dx, dy) is not `base` become `edge`:
// a shade along one side of a shape, the cheap way to give it volume.
void shadeEdge(Canvas& c, Color base, Color edge, int dx, int dy);
// Ordered 4x4 Bayer dither: level 0 paints nothing, 16 paints everything.
bool bayer(int x, int y, int level);
void ditherRect(Canvas& c, int x, int y, int w, int h, Color col, int level);
// Replaces every pixel of colour `from` with `to`.
void recolor(Canvas& c, Color from, Color to);
// Copies the left half onto the right half, mirrored: for symmetric sprites.
void mirrorLeft(Canvas& c);
void flipX(Canvas& c);

// Pixel-art from text rows: each character looks up its colour in the legend;
// characters not in the legend (use '.') stay untouched.
using Legend = std::map<char, Color>;
void paint(Canvas& c, int x, int y, std::initializer_list<const char*> rows, const Legend& legend);

// --- composition ---------------------------------------------------------------
// Alpha-composites src onto dst with its top-left corner at (x, y).
void stamp(Canvas& dst, const Canvas& src, int x, int y);
// Nearest-neighbour enlargement by an integer factor into a picture of outW x outH;
// target pixels past the enlarged art repeat its last row or column.
Canvas upscale(const Canvas& art, int factor, int outW, int outH);
// Puts art, enlarged by factor, onto dst at (x, y).
void stampScaled(Canvas& dst, const Canvas& art, int x, int y, int factor);
