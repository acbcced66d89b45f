#pragma once

#include <SDL.h>

class ColliderComponent;

// Axis-aligned overlap tests in whole logical pixels; touching edges and corners count as overlap.
class Collision {
public:
    static bool AABB(const SDL_Rect& recA, const SDL_Rect& recB);
    static bool AABB(const ColliderComponent& colA, const ColliderComponent& colB);
};
