#pragma once

// Gives an entity its picture: a texture it owns, the cell of the sheet to show and where to show it.

#include <SDL.h>
#include <functional>
#include <map>
#include <string>

#include "Game.h"
#include "ECS/Animation.h"
#include "ECS/ECS.h"
#include "ECS/TransformComponent.h"
#include "TextureManager.h"

class SpriteComponent : public Component {
private:
    TransformComponent* transform = nullptr;
    SDL_Texture* texture = nullptr;
    SDL_Rect srcRect{};
    SDL_Rect destRect{};

    bool animated = false;
    int frames = 0;
    int speed = 100;

    // Textures go with the renderer when Game::clean destroys it; a sprite that outlives it must not
    // destroy its texture a second time.
    void releaseTexture() {
        if (texture != nullptr && Game::renderer != nullptr) SDL_DestroyTexture(texture);
        texture = nullptr;
    }

public:
    bool rendersprite = true;
    int animIndex = 0;
    // Looked up by name without building a string, since pickups play "Star" in every frame.
    std::map<std::string, Animation, std::less<>> animations;

    explicit SpriteComponent(const char* path) { texture = TextureManager::loadTexture(path); }

    SpriteComponent(const char* path, bool isAnimated) {
        animated = isAnimated;
        animations.emplace("Idle", Animation(0, 2, 300));
        animations.emplace("En1", Animation(0, 2, 50));
        animations.emplace("En2", Animation(0, 2, 200));
        animations.emplace("Left", Animation(1, 1, 1));
        animations.emplace("Right", Animation(2, 1, 1));
        animations.emplace("Star", Animation(0, 5, 30));
        animations.emplace("Die", Animation(3, 1, 1));
        animations.emplace("Explosion", Animation(0, 3, 50));
        Play("Idle");
        texture = TextureManager::loadTexture(path);
    }

    ~SpriteComponent() override { releaseTexture(); }

    void init() override {
        transform = &entity->getComponent<TransformComponent>();
        srcRect.x = srcRect.y = 0;
        srcRect.w = transform->width;
        srcRect.h = transform->height;
    }

    void update() override {
        // A sprite without an animation (or with a zero-length one) stays on its first frame.
        if (animated && speed > 0 && frames > 0) {
            srcRect.x = srcRect.w * static_cast<int>((SDL_GetTicks() / static_cast<Uint32>(speed)) %
                                                     static_cast<Uint32>(frames));
        }
        srcRect.y = animIndex * transform->height;
        destRect.x = static_cast<int>(transform->position.x);
        destRect.y = static_cast<int>(transform->position.y);
        destRect.w = transform->width * transform->scale;
        destRect.h = transform->height * transform->scale;
    }

    void draw() override {
        if (rendersprite) TextureManager::draw(texture, srcRect, destRect);
    }

    // Makes the named animation current; a name outside the table keeps the current one.
    void Play(const char* animName) {
        auto it = animations.find(animName);
        if (it == animations.end()) return;
        frames = it->second.frames;
        animIndex = it->second.index;
        speed = it->second.speed;
    }

    void changeTexture(const char* path) {
        SDL_Texture* next = TextureManager::loadTexture(path);
        releaseTexture();
        texture = next;
    }

    // Read-only views for tests and tools.
    const SDL_Rect& source() const { return srcRect; }
    const SDL_Rect& destination() const { return destRect; }
    SDL_Texture* currentTexture() const { return texture; }
};
