#pragma once

// Gives an entity a named rectangle and its reaction to the player's touch.

#include <SDL.h>
#include <cstdlib>
#include <fstream>
#include <string>

#include "Game.h"
#include "ECS/ECS.h"
#include "ECS/TransformComponent.h"

class ColliderComponent : public Component {
public:
    SDL_Rect collider{};
    std::string tag;
    std::string text;
    std::string text2;
    TransformComponent* transform = nullptr;
    bool textboxcreated = false;
    bool t = true;
    int mapx = 0;
    int mapy = 0;
    // When true, the "obstacle" reaction hurts only while the player is in room (mapx, mapy).
    bool fodase = false;
    std::ofstream file;

    explicit ColliderComponent(std::string t) : tag(std::move(t)) {}

    ColliderComponent(std::string t, int xpos, int ypos, int size)
        : collider{xpos, ypos, size, size}, tag(std::move(t)) {}

    ColliderComponent(std::string t, int xpos, int ypos, int size, int mx, int my)
        : collider{xpos, ypos, size, size}, tag(std::move(t)), mapx(mx), mapy(my), fodase(true) {}

    ColliderComponent(std::string t, int xpos, int ypos, int size, std::string message, std::string message2)
        : collider{xpos, ypos, size, size}, tag(std::move(t)), text(std::move(message)),
          text2(std::move(message2)) {}

    void init() override { transform = &entity->getComponent<TransformComponent>(); }

    // Each tag has its reaction, tried in this order; the tag never changes, so at most one runs.
    // Other tags ("player", "colliders", "bullets", "bomb", "keyshop") only follow their transform.
    void update() override {
        if (tag == "apple2") onApple2();
        if (tag == "apple") onApple();
        if (tag == "item") onItem();
        if (tag == "bearshop") onBearShop();
        if (tag == "pillshop") onPillShop();
        if (tag == "key1") onKey1();
        if (tag == "key2") onKey2();
        if (tag == "key3") onKey3();
        if (tag == "key4") onLock(1);
        if (tag == "key5") onLock(2);
        if (tag == "key6") onLock(3);
        if (tag == "bear") onBear();
        if (tag == "coin") onCoin();
        if (tag == "pill") onPill();
        if (tag == "obstacle") onObstacle();
        if (tag == "sign") onSign();

        collider.x = static_cast<int>(transform->position.x);
        collider.y = static_cast<int>(transform->position.y);
        collider.w = transform->width * transform->scale;
        collider.h = transform->height * transform->scale;
    }

private:
    // Contact is always tested with the entity's most recently added collider, which for a tagged tile
    // is its own and for an enemy shot its "bullets" one.
    bool touching() const { return Game::coinplayer(entity->getComponent<ColliderComponent>()); }

    // A draw from 1 to n, seeded with the tick count just before, as every random choice of the game is.
    static unsigned int randomDraw(unsigned int n) {
        std::srand(SDL_GetTicks());
        return static_cast<unsigned int>(std::rand()) % n + 1;
    }

    // The exit to the boss room.
    void onApple2() {
        if (touching()) Game::bosstime();
    }

    // The exit to the second level, behind the level-change picture.
    void onApple() {
        if (!touching()) return;
        Game::fgbyseconds(100, "res/img/fg/ch2.png");
        Game::changelevel();
    }

    // A power-up item drawn at random, shown with its picture.
    void onItem() {
        static const char* const itemPictures[] = {"res/img/fg/item1.png", "res/img/fg/item2.png",
                                                   "res/img/fg/item3.png", "res/img/fg/item4.png"};
        if (!touching()) return;
        const unsigned int r = randomDraw(4);
        Game::fgbyseconds(70, itemPictures[r - 1]);
        Game::itemget(r);
        Game::playsfx(sfxStar);
        recordAndRemove();
    }

    // 30 hit points for 10 stars.
    void onBearShop() {
        if (touching() && Game::getStat(statStarcount) >= 10) {
            Game::playsfx(sfxStar);
            Game::setStat(statHP, Game::getStat(statHP) + 30.0f);
            Game::setStat(statStarcount, Game::getStat(statStarcount) - 10.0f);
            recordAndRemove();
        }
    }

    // A random pill for 20 stars.
    void onPillShop() {
        if (touching() && Game::getStat(statStarcount) >= 20) {
            pillEffect(randomDraw(6));
            Game::playsfx(sfxStar);
            Game::setStat(statStarcount, Game::getStat(statStarcount) - 20.0f);
            recordAndRemove();
        }
    }

    // The first key costs 150 stars in the first level and nothing in the second.
    void onKey1() {
        if (touching() && Game::getStat(statLevel) == 1 && Game::getStat(statStarcount) >= 150) {
            Game::playsfx(sfxStar);
            Game::key1true();
            Game::setStat(statStarcount, Game::getStat(statStarcount) - 150.0f);
            recordAndRemove();
        }
        if (touching() && Game::getStat(statLevel) == 2) {
            Game::playsfx(sfxStar);
            Game::key1true();
            recordAndRemove();
        }
    }

    void onKey2() {
        if (!touching()) return;
        Game::playsfx(sfxStar);
        Game::key2true();
        recordAndRemove();
    }

    void onKey3() {
        if (!touching()) return;
        Game::playsfx(sfxStar);
        Game::key3true();
        recordAndRemove();
    }

    // A lock opens as soon as key `keynum` is owned, wherever the player stands, and leaves no record.
    void onLock(unsigned int keynum) {
        if (Game::getkeybool(keynum)) entity->destroy();
    }

    // 30 hit points, free.
    void onBear() {
        if (!touching()) return;
        Game::playsfx(sfxStar);
        Game::setStat(statHP, Game::getStat(statHP) + 30.0f);
        recordAndRemove();
    }

    // A star.
    void onCoin() {
        if (!touching()) return;
        Game::playsfx(sfxStar);
        Game::starplus();
        recordAndRemove();
    }

    // A random pill, free.
    void onPill() {
        if (!touching()) return;
        pillEffect(randomDraw(6));
        Game::playsfx(sfxStar);
        recordAndRemove();
    }

    // One hit point per frame of contact; an enemy's collider hurts only in the enemy's own room.
    void onObstacle() {
        const Vector2D room = Game::getplayermap();
        if ((!fodase || (mapx == room.x && mapy == room.y)) && touching()) Game::playerDamage(1);
    }

    // The text box stands while the sign is touched; a sign out of touch removes every sign text box.
    void onSign() {
        if (touching()) {
            if (!textboxcreated) {
                Game::createTextBox(text, text2);
                textboxcreated = true;
            }
        } else {
            Game::deleteTextBox();
            textboxcreated = false;
        }
    }

    static void pillEffect(unsigned int r) {
        // The float statistic plus a double constant, summed in double and handed back as a float.
        switch (r) {
        case 1:
            Game::setStat(statSpeed, static_cast<float>(Game::getStat(statSpeed) + 0.2));
            Game::fgbyseconds(40, "res/img/fg/speedup.png");
            break;
        case 2:
            Game::setStat(statBallspeed, static_cast<float>(Game::getStat(statBallspeed) + 0.2));
            Game::fgbyseconds(40, "res/img/fg/ssup.png");
            break;
        case 3:
            Game::setStat(statSpeed, static_cast<float>(Game::getStat(statSpeed) - 0.2));
            Game::fgbyseconds(40, "res/img/fg/speeddown.png");
            break;
        case 4:
            Game::setStat(statBallspeed, static_cast<float>(Game::getStat(statBallspeed) - 0.2));
            Game::fgbyseconds(40, "res/img/fg/ssdown.png");
            break;
        case 5:
            Game::setStat(statMaxhp, Game::getStat(statMaxhp) + 30.0f);
            Game::fgbyseconds(40, "res/img/fg/hpup.png");
            break;
        case 6:
            Game::setStat(statMaxhp, Game::getStat(statMaxhp) - 30.0f);
            Game::fgbyseconds(40, "res/img/fg/hpdown.png");
            break;
        }
    }

    // Records this pickup as taken in the current room data file, then removes it.
    void recordAndRemove() {
        Game::recordpickup(file, transform->position);
        entity->destroy();
    }
};
