#pragma once

#include <SDL.h>

// Loads pictures into textures of the game's one renderer and copies them onto it.
// A texture returned by loadTexture belongs to the caller.
class TextureManager {
public:
    // A new texture for Game::renderer holding the image in `filename`; null when the file cannot be
    // read or there is no renderer. Every call makes a texture of its own, but a small picture is
    // decoded only once: its decoded pixels are kept, per path, until releaseDecodedPictures.
    static SDL_Texture* loadTexture(const char* filename);
    // Frees the kept decoded pictures; later loads decode their files again. Safe at any time, also
    // after SDL_Quit.
    static void releaseDecodedPictures();
    static void draw(SDL_Texture* tex, SDL_Rect src, SDL_Rect dest);
};
