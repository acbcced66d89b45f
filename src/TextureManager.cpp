#include "TextureManager.h"

#include <SDL_image.h>

#include <string>
#include <unordered_map>

#include "Game.h"

namespace {

// Only small pictures are kept: tiles, shots and sprite sheets, which a room build or a volley asks
// for many times over. Backgrounds and full-screen pictures are loaded once per use and would hold
// megabytes for the rest of the run if kept.
constexpr std::size_t maxKeptPictureBytes = 128 * 1024;
// The game names a small, fixed set of picture files; this bounds the cache whatever it is asked.
constexpr std::size_t maxKeptBytes = 4 * 1024 * 1024;

std::size_t pixelBytes(const SDL_Surface* s) {
    return static_cast<std::size_t>(s->pitch) * s->h;
}

// True when every pixel of a 32-bit picture with an alpha channel is fully opaque.
bool opaque32(SDL_Surface* s) {
    if (s->format->BytesPerPixel != 4 || s->format->Amask == 0 || SDL_MUSTLOCK(s)) return false;
    const Uint32 amask = s->format->Amask;
    for (int y = 0; y < s->h; ++y) {
        const Uint32* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            if ((row[x] & amask) != amask) return false;
        }
    }
    return true;
}

// A picture without a single transparent pixel (the backgrounds, most full-screen pictures) is kept
// without its alpha channel: its textures are then drawn by a plain scaled copy instead of per-pixel
// blending, which puts the very same pixels on the screen in a fraction of the time.
SDL_Surface* dropUnusedAlpha(SDL_Surface* s) {
    if (!opaque32(s)) return s;
    SDL_Surface* copy = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB888, 0);
    if (copy == nullptr) return s;
    SDL_FreeSurface(s);
    return copy;
}

// Decoded pictures by path. Decoding a PNG costs far more than making a texture from the result, and
// a room build asks for the same few files hundreds of times.
struct DecodedPictures {
    std::unordered_map<std::string, SDL_Surface*> byPath;
    std::size_t bytes = 0;

    ~DecodedPictures() { clear(); }

    // Takes `s` into the cache when it is small enough and there is room; false leaves it to the caller.
    bool keep(const char* path, SDL_Surface* s) {
        const std::size_t size = pixelBytes(s);
        if (size > maxKeptPictureBytes || bytes + size > maxKeptBytes) return false;
        byPath.emplace(path, s);
        bytes += size;
        return true;
    }

    void clear() {
        for (auto& entry : byPath) SDL_FreeSurface(entry.second);
        byPath.clear();
        bytes = 0;
    }
};

DecodedPictures& decodedPictures() {
    static DecodedPictures pictures;
    return pictures;
}

} // namespace

SDL_Texture* TextureManager::loadTexture(const char* filename) {
    if (Game::renderer == nullptr || filename == nullptr) return nullptr;
    DecodedPictures& pictures = decodedPictures();
    auto found = pictures.byPath.find(filename);
    if (found != pictures.byPath.end()) return SDL_CreateTextureFromSurface(Game::renderer, found->second);

    // A file that cannot be read is not remembered: it is tried again on the next call.
    SDL_Surface* surface = IMG_Load(filename);
    if (surface == nullptr) return nullptr;
    surface = dropUnusedAlpha(surface);
    SDL_Texture* tex = SDL_CreateTextureFromSurface(Game::renderer, surface);
    if (!pictures.keep(filename, surface)) SDL_FreeSurface(surface);
    return tex;
}

void TextureManager::releaseDecodedPictures() {
    decodedPictures().clear();
}

void TextureManager::draw(SDL_Texture* tex, SDL_Rect src, SDL_Rect dest) {
    // A sprite without a picture (every floor tile) draws nothing; skipping the call spares SDL
    // formatting an error message for each of them in every frame.
    if (tex == nullptr) return;
    SDL_RenderCopy(Game::renderer, tex, &src, &dest);
}
