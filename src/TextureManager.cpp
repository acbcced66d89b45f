#include "TextureManager.h"

#include <SDL_image.h>

#include <cstring>
#include <string>
#include <unordered_map>

#include "Game.h"
#include "RegularFile.h"

namespace {

// Only small pictures are kept: tiles, shots and sprite sheets, which a room build or a volley asks
// for many times over. Backgrounds and full-screen pictures are loaded once per use and would hold
// megabytes for the rest of the run if kept.
constexpr std::size_t maxKeptPictureBytes = 128 * 1024;
// The game names a small, fixed set of picture files; this bounds the cache whatever it is asked.
constexpr std::size_t maxKeptBytes = 4 * 1024 * 1024;

// No picture of the game comes near this on either side. A larger one is refused before it is
// decoded: a file of a few bytes can declare 65535 x 65535 pixels, which a decoder would make room
// for (17 GB) before finding that the pixels are not there. Only PNG headers are read, since every
// picture the game ships is a PNG; other formats are decoded as IMG_Load would, whatever size they
// declare.
constexpr Uint32 maxPictureSide = 4096;

// True when the file behind `rw` is a PNG whose header declares more than maxPictureSide pixels on
// a side. Reads its first 24 bytes (the signature and the size in the IHDR chunk) and rewinds.
bool declaresTooLarge(SDL_RWops* rw) {
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    unsigned char head[24];
    const bool complete = SDL_RWread(rw, head, 1, sizeof head) == sizeof head;
    SDL_RWseek(rw, 0, RW_SEEK_SET);
    if (!complete || std::memcmp(head, signature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0)
        return false;
    auto bigEndian = [](const unsigned char* b) {
        return (Uint32(b[0]) << 24) | (Uint32(b[1]) << 16) | (Uint32(b[2]) << 8) | Uint32(b[3]);
    };
    return bigEndian(head + 16) > maxPictureSide || bigEndian(head + 20) > maxPictureSide;
}

// The type hint that IMG_Load takes from a file name: whatever follows its last dot, or none. A
// format without a signature of its own (TGA) is only recognised by it.
const char* typeFromName(const char* filename) {
    const char* dot = std::strrchr(filename, '.');
    return dot == nullptr ? nullptr : dot + 1;
}

// Decodes the picture in `filename` as IMG_Load does (the open file together with the type its name
// gives); null when it cannot be read, is no regular file (a named pipe would wait for a writer) or
// declares a size beyond maxPictureSide.
SDL_Surface* decodePicture(const char* filename) {
    if (!isRegularFile(filename)) return nullptr;
    SDL_RWops* rw = SDL_RWFromFile(filename, "rb");
    if (rw == nullptr) return nullptr;
    if (declaresTooLarge(rw)) {
        SDL_RWclose(rw);
        return nullptr;
    }
    return IMG_LoadTyped_RW(rw, 1, typeFromName(filename));
}

std::size_t pixelBytes(const SDL_Surface* s) { return static_cast<std::size_t>(s->pitch) * s->h; }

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
    SDL_Surface* surface = decodePicture(filename);
    if (surface == nullptr) return nullptr;
    surface = dropUnusedAlpha(surface);
    SDL_Texture* tex = SDL_CreateTextureFromSurface(Game::renderer, surface);
    if (!pictures.keep(filename, surface)) SDL_FreeSurface(surface);
    return tex;
}

void TextureManager::releaseDecodedPictures() { decodedPictures().clear(); }

void TextureManager::draw(SDL_Texture* tex, SDL_Rect src, SDL_Rect dest) {
    // A sprite without a picture (every floor tile) draws nothing; skipping the call spares SDL
    // formatting an error message for each of them in every frame.
    if (tex == nullptr) return;
    SDL_RenderCopy(Game::renderer, tex, &src, &dest);
}
