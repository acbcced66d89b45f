/*
 * Draws one texture as a tileSize square at a fixed position. Update must run before Render, since
 * both rectangles start zeroed; it copies the texture's top-left tileSize square to (xpos, ypos).
 */
#include "GameObject.h"

#include "TextureManager.h"
#include "Game.h"

GameObject::GameObject(const char* texturesheet, int x, int y)
    : xpos(x), ypos(y), objTexture(TextureManager::loadTexture(texturesheet)), srcRect{}, destRect{} {}

GameObject::~GameObject() {
    if (objTexture != nullptr && Game::renderer != nullptr) SDL_DestroyTexture(objTexture);
}

void GameObject::Update() {
    srcRect = {0, 0, tileSize, tileSize};
    destRect = {xpos, ypos, tileSize, tileSize};
}

void GameObject::Render() { SDL_RenderCopy(Game::renderer, objTexture, &srcRect, &destRect); }
