#include "TextureManager.h"

#include <SDL_image.h>

#include "Game.h"

SDL_Texture* TextureManager::loadTexture(const char* filename) {
    SDL_Surface* tempSurface = IMG_Load(filename);
    SDL_Texture* tex = nullptr;
    if (tempSurface != nullptr && Game::renderer != nullptr) {
        tex = SDL_CreateTextureFromSurface(Game::renderer, tempSurface);
    }
    SDL_FreeSurface(tempSurface);
    return tex;
}

void TextureManager::draw(SDL_Texture* tex, SDL_Rect src, SDL_Rect dest) {
    SDL_RenderCopy(Game::renderer, tex, &src, &dest);
}
