#pragma once

// Turns the held keyboard event into the player's velocity, its "Idle" animation and its shots.

#include <SDL.h>

#include "Game.h"
#include "ECS/ECS.h"
#include "ECS/SpriteComponent.h"
#include "ECS/TransformComponent.h"

class KeyboardController : public Component {
public:
    TransformComponent* transform = nullptr;
    SpriteComponent* sprite = nullptr;
    // One latch for all four shot keys: armed by a key-down, consumed by the next key-up of any of them.
    bool shooting = false;
    bool spacet = false;

    KeyboardController() {}

    void init() override {
        transform = &entity->getComponent<TransformComponent>();
        sprite = &entity->getComponent<SpriteComponent>();
    }

    // The held event is handled again every frame until a new one arrives: a held arrow keeps the
    // player walking at the current speed.
    void update() override {
        if (Game::event.type == SDL_KEYDOWN) {
            switch (Game::event.key.keysym.sym) {
            case SDLK_UP:
                transform->velocity.y = -Game::getStat(statSpeed);
                sprite->Play("Idle");
                break;
            case SDLK_DOWN:
                transform->velocity.y = Game::getStat(statSpeed);
                sprite->Play("Idle");
                break;
            case SDLK_LEFT: transform->velocity.x = -Game::getStat(statSpeed); break;
            case SDLK_RIGHT: transform->velocity.x = Game::getStat(statSpeed); break;
            case SDLK_w:
            case SDLK_a:
            case SDLK_s:
            case SDLK_d: shooting = true; break;
            case SDLK_SPACE: spacet = true; break;
            default: break;
            }
        }
        if (Game::event.type == SDL_KEYUP) {
            switch (Game::event.key.keysym.sym) {
            case SDLK_UP:
                transform->velocity.y = 0;
                sprite->Play("Idle");
                break;
            case SDLK_DOWN: transform->velocity.y = 0; break;
            case SDLK_LEFT:
                transform->velocity.x = 0;
                sprite->Play("Idle");
                break;
            case SDLK_RIGHT:
                transform->velocity.x = 0;
                sprite->Play("Idle");
                break;
            case SDLK_w:
                if (shooting) fire(0, -1);
                break;
            case SDLK_s:
                if (shooting) fire(0, 1);
                break;
            case SDLK_a:
                if (shooting) fire(-1, 0);
                break;
            case SDLK_d:
                if (shooting) fire(1, 0);
                break;
            case SDLK_SPACE:
                if (spacet && Game::getStat(statItem1) != 0) {
                    shot(0, -1);
                    shot(0, 1);
                    shot(-1, 0);
                    shot(1, 0);
                }
                spacet = false;
                break;
            default: break;
            }
        }
    }

private:
    void fire(int dx, int dy) {
        shot(dx, dy);
        shooting = false;
    }

    // One player shot from the top-left corner, at the shot speed read for this very shot.
    static void shot(int dx, int dy) {
        const Vector2D p = Game::getplayerpos();
        const float ballspeed = Game::getStat(statBallspeed);
        const float vx = dx > 0 ? ballspeed : dx < 0 ? -ballspeed : 0.0f;
        const float vy = dy > 0 ? ballspeed : dy < 0 ? -ballspeed : 0.0f;
        Game::shyoot(p.x, p.y, vx, vy, false, nullptr);
    }
};
