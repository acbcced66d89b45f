/*
 * Stores each Canvas as a row-major vector of colours and draws every shape and pass on it through
 * set, which clips, or blend, which composites. Round shapes test pixel centres (x + 0.5, y + 0.5)
 * against their outline, so fractional centres and radii shift coverage smoothly. The passes that
 * look at neighbours (outline, shadeEdge, flipX) read from a copy taken first, so pixels they have
 * just written never feed later decisions in the same call.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

// The width is widened to size_t before multiplying, so the pixel count is computed without int
// overflow.
Canvas::Canvas(int w, int h, Color fill) : w_(w), h_(h), px_(static_cast<size_t>(w) * h, fill) {}

void Canvas::blend(int x, int y, Color c) {
    if (!inside(x, y) || c.a == 0) return;
    Color& d = px_[y * w_ + x];
    // An opaque source, or an empty destination, simply replaces the pixel; only partial alpha
    // over partial alpha reaches the arithmetic below.
    if (c.a == 255 || d.a == 0) {
        d = c;
        return;
    }
    // Integer "over" operator, so results are the same on every machine.
    const int sa = c.a, da = d.a * (255 - sa) / 255, oa = sa + da;
    auto mix = [&](int s, int dd) { return static_cast<uint8_t>((s * sa + dd * da + oa / 2) / oa); };
    d = Color(mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), static_cast<uint8_t>(oa));
}

void fillRect(Canvas& c, int x, int y, int w, int h, Color col) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) c.set(i, j, col);
}

void frameRect(Canvas& c, int x, int y, int w, int h, Color col) {
    fillRect(c, x, y, w, 1, col);
    fillRect(c, x, y + h - 1, w, 1, col);
    fillRect(c, x, y, 1, h, col);
    fillRect(c, x + w - 1, y, 1, h, col);
}

void roundRect(Canvas& c, int x, int y, int w, int h, int r, Color col) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            // Distance from the nearest corner centre decides the rounded corners.
            float dx = 0, dy = 0;
            // Only corner pixels get a nonzero offset; e.g. r = 3, i = 0 gives dx = 2.5, and with
            // dy = 2.5 the sum 12.5 exceeds 9, so that corner pixel stays unpainted.
            if (i < r) dx = static_cast<float>(r - i) - 0.5f;
            if (i >= w - r) dx = static_cast<float>(i - (w - r)) + 0.5f;
            if (j < r) dy = static_cast<float>(r - j) - 0.5f;
            if (j >= h - r) dy = static_cast<float>(j - (h - r)) + 0.5f;
            if (dx * dx + dy * dy <= static_cast<float>(r * r)) c.set(x + i, y + j, col);
        }
}

void line(Canvas& c, int x0, int y0, int x1, int y1, Color col) {
    // Bresenham with dy held negative so one error term serves both axes; both steps can fire in
    // one pass, giving a diagonal move, and both endpoints are drawn.
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        c.set(x0, y0, col);
        if (x0 == x1 && y0 == y1) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void thickLine(Canvas& c, float x0, float y0, float x1, float y1, float r, Color col) {
    const float len = std::hypot(x1 - x0, y1 - y0);
    // Two discs per pixel of length keep the stroke gap-free; a zero-length line still stamps a
    // disc at the point.
    const int steps = std::max(1, static_cast<int>(len * 2));
    for (int s = 0; s <= steps; ++s) {
        const float t = static_cast<float>(s) / steps;
        disc(c, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r, col);
    }
}

void ellipse(Canvas& c, float cx, float cy, float rx, float ry, Color col) {
    // A zero or negative radius draws nothing.
    if (rx <= 0 || ry <= 0) return;
    const int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
    const int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float u = (static_cast<float>(x) + 0.5f - cx) / rx;
            const float v = (static_cast<float>(y) + 0.5f - cy) / ry;
            if (u * u + v * v <= 1.0f) c.set(x, y, col);
        }
}

void disc(Canvas& c, float cx, float cy, float r, Color col) { ellipse(c, cx, cy, r, r, col); }

void ring(Canvas& c, float cx, float cy, float rInner, float rOuter, Color col) {
    const int x0 = static_cast<int>(std::floor(cx - rOuter)), x1 = static_cast<int>(std::ceil(cx + rOuter));
    const int y0 = static_cast<int>(std::floor(cy - rOuter)), y1 = static_cast<int>(std::ceil(cy + rOuter));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
            const float d2 = dx * dx + dy * dy;
            // Both bounds are inclusive; rInner 0 fills a whole disc.
            if (d2 <= rOuter * rOuter && d2 >= rInner * rInner) c.set(x, y, col);
        }
}

void polygon(Canvas& c, const std::vector<Pt>& pts, Color col) {
    if (pts.size() < 3) return;
    float minY = pts[0].y, maxY = pts[0].y;
    for (const Pt& p : pts) {
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    for (int y = static_cast<int>(std::floor(minY)); y <= static_cast<int>(std::ceil(maxY)); ++y) {
        const float sy = static_cast<float>(y) + 0.5f;
        std::vector<float> xs;
        for (size_t i = 0; i < pts.size(); ++i) {
            const Pt& a = pts[i];
            const Pt& b = pts[(i + 1) % pts.size()];
            // An edge counts only when it spans the scanline with its lower end included and upper
            // end excluded, so a vertex on the line is counted once and horizontal edges never,
            // which also keeps b.y - a.y from being zero.
            if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy))
                xs.push_back(a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(xs.begin(), xs.end());
        // Crossings are filled in pairs, starting at the first pixel whose centre is at or right
        // of xs[i] and ending at the last centre at or left of xs[i + 1].
        for (size_t i = 0; i + 1 < xs.size(); i += 2)
            for (int x = static_cast<int>(std::ceil(xs[i] - 0.5f)); static_cast<float>(x) + 0.5f <= xs[i + 1];
                 ++x)
                c.set(x, y, col);
    }
}

std::vector<Pt> starPoints(float cx, float cy, float rOuter, float rInner, float squeeze, float turn) {
    std::vector<Pt> pts;
    // Ten vertices 36 degrees apart, alternating outer and inner radius, start straight up plus
    // turn; squeeze scales only x.
    for (int i = 0; i < 10; ++i) {
        const float a = -1.5707963f + turn + static_cast<float>(i) * 3.14159265f / 5.0f;
        const float r = (i % 2 == 0) ? rOuter : rInner;
        pts.push_back({cx + std::cos(a) * r * squeeze, cy + std::sin(a) * r});
    }
    return pts;
}

void outline(Canvas& c, Color col, bool diagonals) {
    // Reading from the copy keeps the outline one pixel wide.
    Canvas src = c;
    for (int y = 0; y < c.h(); ++y)
        for (int x = 0; x < c.w(); ++x) {
            if (src.opaque(x, y)) continue;
            bool near =
                src.opaque(x - 1, y) || src.opaque(x + 1, y) || src.opaque(x, y - 1) || src.opaque(x, y + 1);
            if (diagonals)
                near = near || src.opaque(x - 1, y - 1) || src.opaque(x + 1, y - 1) ||
                       src.opaque(x - 1, y + 1) || src.opaque(x + 1, y + 1);
            if (near) c.set(x, y, col);
        }
}

void shadeEdge(Canvas& c, Color base, Color edge, int dx, int dy) {
    // Because new edge pixels no longer match base, each repeated call moves the shade one more
    // pixel inward.
    Canvas src = c;
    for (int y = 0; y < c.h(); ++y)
        for (int x = 0; x < c.w(); ++x)
            if (src.get(x, y) == base && src.get(x + dx, y + dy) != base) c.set(x, y, edge);
}

bool bayer(int x, int y, int level) {
    // level is how many of the 16 cells in each 4 x 4 block pass; level 8 paints half of them in a
    // checker-like pattern.
    static const int m[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return m[y & 3][x & 3] < level;
}

void ditherRect(Canvas& c, int x, int y, int w, int h, Color col, int level) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            if (bayer(i, j, level)) c.set(i, j, col);
}

void recolor(Canvas& c, Color from, Color to) {
    for (int y = 0; y < c.h(); ++y)
        for (int x = 0; x < c.w(); ++x)
            if (c.get(x, y) == from) c.set(x, y, to);
}

void mirrorLeft(Canvas& c) {
    // With an odd width the middle column is left as it was.
    for (int y = 0; y < c.h(); ++y)
        for (int x = 0; x < c.w() / 2; ++x) c.set(c.w() - 1 - x, y, c.get(x, y));
}

void flipX(Canvas& c) {
    // The copy is needed because the left half is overwritten before the right half is read.
    Canvas src = c;
    for (int y = 0; y < c.h(); ++y)
        for (int x = 0; x < c.w(); ++x) c.set(x, y, src.get(c.w() - 1 - x, y));
}

void paint(Canvas& c, int x, int y, std::initializer_list<const char*> rows, const Legend& legend) {
    int j = 0;
    for (const char* row : rows) {
        // Rows may differ in length, and set drops anything past the canvas.
        for (int i = 0; row[i] != '\0'; ++i) {
            auto it = legend.find(row[i]);
            if (it != legend.end()) c.set(x + i, y + j, it->second);
        }
        ++j;
    }
}

void stamp(Canvas& dst, const Canvas& src, int x, int y) {
    // Transparent source pixels leave the destination untouched via blend.
    for (int j = 0; j < src.h(); ++j)
        for (int i = 0; i < src.w(); ++i) dst.blend(x + i, y + j, src.get(i, j));
}

Canvas upscale(const Canvas& art, int factor, int outW, int outH) {
    Canvas out(outW, outH);
    for (int y = 0; y < outH; ++y)
        for (int x = 0; x < outW; ++x)
            out.set(x, y, art.get(std::min(x / factor, art.w() - 1), std::min(y / factor, art.h() - 1)));
    return out;
}

void stampScaled(Canvas& dst, const Canvas& art, int x, int y, int factor) {
    // Unlike upscale, this covers exactly art size times factor with no clamping, and composites
    // rather than replaces.
    for (int j = 0; j < art.h() * factor; ++j)
        for (int i = 0; i < art.w() * factor; ++i) dst.blend(x + i, y + j, art.get(i / factor, j / factor));
}
