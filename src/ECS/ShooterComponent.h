#pragma once

// Makes an entity a turret: every `firerate` counted frames it fires a volley of enemy bullets.

#include "Game.h"
#include "ECS/ECS.h"
#include "ECS/EnemyComponent.h"
#include "ECS/TransformComponent.h"

class ShooterComponent : public Component {
private:
    [[maybe_unused]] bool shoot = false;
    int time = 0;
    int firerate;
    // Named against the canvas: `left` fires toward growing x, `right` toward falling x,
    // `up` toward growing y (down the screen), `down` toward falling y.
    bool left;
    bool right;
    bool up;
    bool down;
    const char* imgpath;
    // An enemy's shooter counts only while the player is in that enemy's room.
    bool enemy;
    TransformComponent* transform = nullptr;

    void volley() {
        const float x = transform->position.x;
        const float y = transform->position.y;
        if (left) Game::shyoot(x, y, 1, 0, true, imgpath);
        if (right) Game::shyoot(x, y, -1, 0, true, imgpath);
        if (up) Game::shyoot(x, y, 0, 1, true, imgpath);
        if (down) Game::shyoot(x, y, 0, -1, true, imgpath);
    }

    void count() {
        ++time;
        if (time == firerate) {
            volley();
            time = 0;
        }
    }

public:
    ShooterComponent(int fr, bool l, bool r, bool u, bool d, const char* ip, bool en)
        : firerate(fr), left(l), right(r), up(u), down(d), imgpath(ip), enemy(en) {}

    void init() override { transform = &entity->getComponent<TransformComponent>(); }

    void update() override {
        if (!enemy) {
            count();
            return;
        }
        // Room coordinates are truncated to whole numbers before they are compared.
        const Vector2D room = Game::getplayermap();
        const EnemyComponent& owner = entity->getComponent<EnemyComponent>();
        if (static_cast<int>(room.x) == owner.mapx && static_cast<int>(room.y) == owner.mapy) count();
    }

    int counted() const { return time; }
};
