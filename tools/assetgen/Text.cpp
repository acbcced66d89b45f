/*
 * Draws single lines of text onto a Canvas with SDL_ttf. Fonts opens one TTF_Font per (size,
 * outline) pair from a single file path on first request, keeps it, and closes them all on
 * destruction. drawText renders the text up to three times (optional shadow, optional outline,
 * then the body in the fill colour) and alpha-blends the layers in that order, so the body lands
 * on top. textWidth measures with the plain font.
 */
#include "Text.h"

#include <stdexcept>

Fonts::Fonts(std::string path) : path_(std::move(path)) {
    // The size-32 probe stays in the cache, so later size-32 requests reuse it.
    if (!at(32)) throw std::runtime_error("cannot open font " + path_ + ": " + TTF_GetError());
}

Fonts::~Fonts() {
    for (auto& f : open_) TTF_CloseFont(f.second);
}

TTF_Font* Fonts::at(int size, int outlinePx) {
    auto key = std::make_pair(size, outlinePx);
    auto it = open_.find(key);
    if (it != open_.end()) return it->second;
    // One font object per outline width: changing the outline of a shared one would
    // throw away its glyph cache on every switch.
    TTF_Font* f = TTF_OpenFont(path_.c_str(), size);
    // A failed open is not cached, so the next request retries; render turns the null into an
    // exception.
    if (!f) return nullptr;
    TTF_SetFontOutline(f, outlinePx);
    open_[key] = f;
    return f;
}

namespace {
// Alpha-composites a rendered line onto the canvas with its top-left corner at (x, y).
void blit(Canvas& c, SDL_Surface* rendered, int x, int y, uint8_t alphaScale = 255) {
    // Converting first fixes the byte order read below as r, g, b, a, whatever format the renderer
    // returned.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    if (!s) throw std::runtime_error(std::string("cannot convert text: ") + SDL_GetError());
    SDL_LockSurface(s);
    for (int j = 0; j < s->h; ++j) {
        const auto* row = static_cast<const uint8_t*>(s->pixels) + j * s->pitch;
        for (int i = 0; i < s->w; ++i) {
            const uint8_t* p = row + i * 4;
            // The product is computed in int, so it cannot overflow: alpha 200 at scale 140 gives
            // 28000 / 255 = 109.
            const auto a = static_cast<uint8_t>(p[3] * alphaScale / 255);
            c.blend(x + i, y + j, Color(p[0], p[1], p[2], a));
        }
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
}

SDL_Surface* render(TTF_Font* f, const std::string& text, Color col) {
    if (!f) throw std::runtime_error(std::string("font not open: ") + TTF_GetError());
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{col.r, col.g, col.b, 255});
    if (!s) throw std::runtime_error("cannot render \"" + text + "\": " + TTF_GetError());
    return s;
}
} // namespace

int textWidth(Fonts& fonts, const std::string& text, int size) {
    int w = 0, h = 0;
    TTF_SizeUTF8(fonts.at(size), text.c_str(), &w, &h);
    return w;
}

int drawText(Canvas& c, Fonts& fonts, const std::string& text, int x, int y, const TextStyle& st,
             Align align) {
    SDL_Surface* body = render(fonts.at(st.size), text, st.fill);
    // For example, x 350 and a body 121 wide start at 350 - 60 = 290.
    const int left = align == Align::Centre ? x - body->w / 2 : x;
    if (st.edgePx > 0) {
        // The outlined glyphs are edgePx larger on every side.
        SDL_Surface* edge = render(fonts.at(st.size, st.edgePx), text, st.edge);
        if (st.shadowPx > 0) blit(c, edge, left - st.edgePx + st.shadowPx, y - st.edgePx + st.shadowPx, 140);
        blit(c, edge, left - st.edgePx, y - st.edgePx);
        SDL_FreeSurface(edge);
    } else if (st.shadowPx > 0) {
        SDL_Surface* shadow = render(fonts.at(st.size), text, st.edge);
        blit(c, shadow, left + st.shadowPx, y + st.shadowPx, 160);
        SDL_FreeSurface(shadow);
    }
    blit(c, body, left, y);
    // The height is read before the surface is freed.
    const int h = body->h;
    SDL_FreeSurface(body);
    return h;
}
