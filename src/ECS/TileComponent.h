/*
 * Turns one map character into a tile: the constructor looks the character up and sets a texture
 * path plus flags telling which kind of tile it is (wall, coin, shooter, key, shop and so on), and
 * init, which needs the entity to exist, adds a transform at the tile's pixel position and a
 * sprite loaded from that path.
 */
#pragma once

// Gives a map tile its picture and behaviour flags from its tile character, and its transform and sprite.

#include <SDL.h>

#include "ECS/ECS.h"
#include "ECS/SpriteComponent.h"
#include "ECS/TransformComponent.h"

class TileComponent : public Component {
public:
    TransformComponent* transform = nullptr;
    SpriteComponent* sprite = nullptr;
    SDL_Rect tileRect{};
    int tileID = 0;
    // Only ever points at string literals, so nothing needs freeing; init passes it straight to
    // the sprite.
    const char* path = "";
    bool colison = false;
    bool animated = false;
    // Set to 1 to 4 by 'A' to 'D'; all four share one picture.
    unsigned int sign = 0;
    bool damagePlayer = false;
    // Set to 1 to 5 by 'e', 'f', 'h', 'i' and 'j'; 'g' is not in the table and falls to the
    // default.
    unsigned int shooter = 0;
    // Set to 2 and 3 by 'n' and 'o', and to 4 to 6 by the key blocks 'p' to 'r'; 'm' sets redkey
    // instead, so key is never 1.
    unsigned int key = 0;
    // Set to 1 to 3 by 's', 't' and 'u', which reuse the pictures of the bear, pill and first-key
    // pickups.
    unsigned int shop = 0;
    bool coin = false;
    bool pill = false;
    bool hp = false;
    bool bomb = false;
    bool item = false;
    bool redkey = false;
    bool apple = false;
    bool apple2 = false;

    // Every character outside the table, whatever its code, stays a floor tile without a picture.
    TileComponent(int x, int y, int id) {
        tileRect.x = x;
        tileRect.y = y;
        tileID = id;
        // clang-format off
        switch (id) {
        case 'A': path = "res/img/sign.png"; sign = 1; break;
        case 'B': path = "res/img/sign.png"; sign = 2; break;
        case 'C': path = "res/img/sign.png"; sign = 3; break;
        case 'D': path = "res/img/sign.png"; sign = 4; break;
        case 'a': path = "res/img/star.png"; animated = true; coin = true; break;
        case 'b': path = "res/img/tex1.png"; colison = true; break;
        // Collides like 'b' but loads the path " " instead of an image file.
        case 'c': path = " "; colison = true; break;
        case 'd': path = "res/img/obst.png"; damagePlayer = true; break;
        case 'e': path = "res/img/flower.png"; shooter = 1; break;
        case 'f': path = "res/img/flower.png"; shooter = 2; break;
        case 'h': path = "res/img/flower.png"; shooter = 3; break;
        case 'i': path = "res/img/flower.png"; shooter = 4; break;
        case 'j': path = "res/img/flower.png"; shooter = 5; break;
        case 'k': path = "res/img/pill.png"; pill = true; break;
        case 'l': path = "res/img/bear.png"; hp = true; break;
        case 'm': path = "res/img/key1.png"; redkey = true; break;
        case 'n': path = "res/img/key2.png"; key = 2; break;
        case 'o': path = "res/img/key3.png"; key = 3; break;
        case 'p': path = "res/img/keyblock1.png"; key = 4; break;
        case 'q': path = "res/img/keyblock2.png"; key = 5; break;
        case 'r': path = "res/img/keyblock3.png"; key = 6; break;
        case 's': path = "res/img/bear.png"; shop = 1; break;
        case 't': path = "res/img/pill.png"; shop = 2; break;
        case 'u': path = "res/img/key1.png"; shop = 3; break;
        case 'v': path = "res/img/bomb2.png"; bomb = true; colison = true; break;
        case 'w': path = "res/img/iten.png"; item = true; colison = true; break;
        case 'x': path = "res/img/dark.png"; apple = true; colison = true; break;
        // Shows the same texture as the 'b' wall but has no collision.
        case 'y': path = "res/img/tex1.png"; break;
        case 'z': path = "res/img/dark.png"; apple2 = true; colison = true; break;
        default: break;
        }
        // clang-format on
    }

    void init() override {
        // Only x and y of tileRect are used here; the rectangle's width and height stay 0.
        transform = &entity->addComponent<TransformComponent>(static_cast<float>(tileRect.x),
                                                              static_cast<float>(tileRect.y));
        // Only 'a' sets animated, so coin tiles are the only ones whose sprite steps through
        // frames.
        sprite = &entity->addComponent<SpriteComponent>(path, animated);
    }
};
