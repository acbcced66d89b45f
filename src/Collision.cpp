#include "Collision.h"

#include "ECS/ColliderComponent.h"

bool Collision::AABB(const SDL_Rect& recA, const SDL_Rect& recB) {
    // Sums in 64 bits so that far-off rectangles compare correctly instead of overflowing.
    using Wide = long long;
    return Wide{recA.x} + recA.w >= recB.x && Wide{recB.x} + recB.w >= recA.x &&
           Wide{recA.y} + recA.h >= recB.y && Wide{recB.y} + recB.h >= recA.y;
}

bool Collision::AABB(const ColliderComponent& colA, const ColliderComponent& colB) {
    return AABB(colA.collider, colB.collider);
}
