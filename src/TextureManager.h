#pragma once

#include <SDL.h>

// Loads pictures into textures of the game's one renderer and copies them onto it.
// A texture returned by loadTexture belongs to the caller.
class TextureManager {
public:
    // A new texture for Game::renderer holding the image in `filename`; null when the file cannot be
    // read or there is no renderer. No cache: every call decodes the file again.
    static SDL_Texture* loadTexture(const char* filename);
    static void draw(SDL_Texture* tex, SDL_Rect src, SDL_Rect dest);
};
