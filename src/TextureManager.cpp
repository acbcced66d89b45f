#include "TextureManager.h"

#include <SDL_image.h>

#include <string>
#include <unordered_map>

#include "Game.h"

namespace {

// The game names a small, fixed set of picture files; beyond this many distinct paths a picture is
// decoded for its one use and not kept, so the cache can never grow without bound.
constexpr std::size_t maxDecodedPictures = 256;

// Decoded pictures by path. Decoding a PNG costs far more than making a texture from the result, and
// a room build asks for the same few files hundreds of times.
struct DecodedPictures {
    std::unordered_map<std::string, SDL_Surface *> byPath;

    ~DecodedPictures() { clear(); }

    void clear() {
        for (auto &entry : byPath)
            SDL_FreeSurface(entry.second);
        byPath.clear();
    }
};

DecodedPictures &decodedPictures() {
    static DecodedPictures pictures;
    return pictures;
}

} // namespace

SDL_Texture *TextureManager::loadTexture(const char *filename) {
    if (Game::renderer == nullptr || filename == nullptr) return nullptr;
    DecodedPictures &pictures = decodedPictures();
    auto found = pictures.byPath.find(filename);
    if (found != pictures.byPath.end()) return SDL_CreateTextureFromSurface(Game::renderer, found->second);

    // A file that cannot be read is not remembered: it is tried again on the next call.
    SDL_Surface *surface = IMG_Load(filename);
    if (surface == nullptr) return nullptr;
    SDL_Texture *tex = SDL_CreateTextureFromSurface(Game::renderer, surface);
    if (pictures.byPath.size() < maxDecodedPictures) {
        pictures.byPath.emplace(filename, surface);
    } else {
        SDL_FreeSurface(surface);
    }
    return tex;
}

void TextureManager::releaseDecodedPictures() {
    decodedPictures().clear();
}

void TextureManager::draw(SDL_Texture *tex, SDL_Rect src, SDL_Rect dest) {
    SDL_RenderCopy(Game::renderer, tex, &src, &dest);
}
