#pragma once

// Carries a shot: hands its velocity to the transform, and removes the shot once it leaves the canvas.

#include "ECS/ECS.h"
#include "ECS/TransformComponent.h"
#include "GameConstants.h"
#include "Vector2D.h"

class ProjectileComponent : public Component {
private:
    TransformComponent* transform = nullptr;
    [[maybe_unused]] int range = 0;
    [[maybe_unused]] int distance = 0;
    Vector2D velocity;

public:
    explicit ProjectileComponent(Vector2D vel) : velocity(vel) {}

    void init() override {
        transform = &entity->getComponent<TransformComponent>();
        transform->velocity = velocity;
    }

    // A shot is a tile wide: it is off the canvas once its corner passes the far edges, or lies more
    // than a tile beyond the near ones.
    void update() override {
        const Vector2D& p = transform->position;
        if (p.x > canvasSize || p.x < -tileSize || p.y > canvasSize || p.y < -tileSize) entity->destroy();
    }
};
