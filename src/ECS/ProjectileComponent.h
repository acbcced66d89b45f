#pragma once

// Carries a shot: hands its velocity to the transform, and removes the shot once it leaves the canvas.

#include "ECS/ECS.h"
#include "ECS/TransformComponent.h"
#include "Vector2D.h"

class ProjectileComponent : public Component {
private:
    TransformComponent* transform = nullptr;
    int range = 0;
    int distance = 0;
    Vector2D velocity;

public:
    explicit ProjectileComponent(Vector2D vel) : velocity(vel) {}

    void init() override {
        transform = &entity->getComponent<TransformComponent>();
        transform->velocity = velocity;
    }

    void update() override {
        const Vector2D& p = transform->position;
        if (p.x > 700.0f || p.x < -35.0f || p.y > 700.0f || p.y < -35.0f) entity->destroy();
    }
};
