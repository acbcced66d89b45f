#pragma once

// Gives an entity a place on the canvas, a size and a motion of `velocity` times `speed` per frame.

#include "ECS/ECS.h"
#include "GameConstants.h"
#include "Vector2D.h"

struct TransformComponent : public Component {
    Vector2D position;
    Vector2D velocity;
    Vector2D mapPos;

    int speed = 6;
    // A tile's size unless a constructor gives another.
    int height = tileSize;
    int width = tileSize;
    int scale = 1;

    TransformComponent(float x, float y) : position(x, y) {}

    TransformComponent(float x, float y, int mapx, int mapy)
        : position(x, y), mapPos(static_cast<float>(mapx), static_cast<float>(mapy)) {}

    // Height comes before width.
    TransformComponent(float x, float y, int h, int w, int sc)
        : position(x, y), height(h), width(w), scale(sc) {}

    void init() override { velocity.Zero(); }

    // No bounds and no rounding: fractions of a pixel accumulate in the position.
    void update() override {
        position.x += velocity.x * speed;
        position.y += velocity.y * speed;
    }
};
