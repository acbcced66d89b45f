#pragma once

// Gives an enemy its life: awake and moving by its profile in its own room, dormant elsewhere,
// hurt by the player's shots, exploding at 0 hit points (the boss wins the game instead).

#include "Audio.h"
#include "Game.h"
#include "ECS/ECS.h"
#include "ECS/SpriteComponent.h"
#include "ECS/TransformComponent.h"

class EnemyComponent : public Component {
public:
    // Its own bank, holding one effect: hitSound, played when a profile 2 or 6 enemy is hit.
    Audio se;
    int mapx;
    int mapy;
    // 0 ignores shots, 1 follows the pattern rule, 2 and 6 fire back when hit, 6 is the boss,
    // 7 never dies; the others just chase.
    unsigned int enemyprofile;

private:
    TransformComponent* transform = nullptr;
    SpriteComponent* sprite = nullptr;
    int posx;
    int posy;
    int sizex;
    [[maybe_unused]] int sizey;
    int hp;
    int chp = 0;
    float speed;

    static constexpr int hitSound = 0;

    void burst(const int (*directions)[2], int count) {
        for (int i = 0; i < count; ++i) {
            Game::shyoot(transform->position.x, transform->position.y, static_cast<float>(directions[i][0]),
                         static_cast<float>(directions[i][1]), true, "res/img/orb.png");
        }
    }

    void chase() {
        const Vector2D p = Game::getplayerpos();
        Vector2D& v = transform->velocity;
        const Vector2D& pos = transform->position;
        if (p.x > pos.x) v.x = speed;
        if (pos.x > p.x) v.x = -speed;
        if (p.y > pos.y) v.y = speed;
        if (pos.y > p.y) v.y = -speed;
    }

    // Later lines overwrite what earlier ones wrote into the same velocity component.
    void pattern() {
        const Vector2D p = Game::getplayerpos();
        Vector2D& v = transform->velocity;
        if (p.x < 175.0f) v.x = -speed;
        if (175.0f < p.x && p.x < 350.0f) v.x = speed;
        if (p.x < 175.0f) v.y = -speed;
        if (350.0f < p.x && p.x < 525.0f) v.y = speed;
        if (p.y < 175.0f) v.x = speed;
        if (175.0f < p.y && p.y < 350.0f) v.x = -speed;
        if (p.y < 175.0f) v.y = speed;
        if (350.0f < p.y && p.y < 525.0f) v.y = -speed;
    }

    // Turns back at the canvas edges; both axes use sizex.
    void edges() {
        Vector2D& v = transform->velocity;
        const Vector2D& pos = transform->position;
        const int bound = canvasSize - sizex / 2;
        if (pos.x < 0) v.x = speed;
        if (pos.x > bound) v.x = -speed;
        if (pos.y < 0) v.y = speed;
        if (pos.y > bound) v.y = -speed;
    }

public:
    EnemyComponent(float spd, int mx, int my, int px, int py, int h, int sx, int sy, unsigned int ep)
        : mapx(mx), mapy(my), enemyprofile(ep), posx(px), posy(py), sizex(sx), sizey(sy), hp(h), speed(spd) {}

    void init() override {
        transform = &entity->getComponent<TransformComponent>();
        sprite = &entity->getComponent<SpriteComponent>();
        chp = hp;
        se.addSoundEffect("res/audio/sfx/xw.wav");
    }

    void damage(int dmg) {
        static const int four[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        static const int eight[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, -1}, {-1, 1}, {-1, -1}, {1, 1}};
        chp -= dmg;
        if (enemyprofile == 2) {
            se.playSoundEffect(hitSound);
            burst(four, 4);
        }
        if (enemyprofile == 6) {
            se.playSoundEffect(hitSound);
            burst(eight, 8);
        }
    }

    void update() override {
        if (chp <= 0 && enemyprofile != 6 && enemyprofile != 7) {
            Game::explosion(static_cast<int>(transform->position.x), static_cast<int>(transform->position.y),
                            2);
            entity->destroy();
        }
        if (chp <= 0 && enemyprofile == 6) Game::win();

        const Vector2D room = Game::getplayermap();
        if (mapx == room.x && mapy == room.y) {
            if (enemyprofile == 1) {
                pattern();
            } else if (enemyprofile != 5 && enemyprofile <= 7) {
                chase();
            }
            edges();
            sprite->rendersprite = true;
        } else {
            transform->velocity.Zero();
            transform->position = Vector2D(static_cast<float>(posx), static_cast<float>(posy));
            chp = hp;
            sprite->rendersprite = false;
        }
    }

    int currentHP() const { return chp; }
};
