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

    void update() override {
        if (tag == "apple2" && touching()) Game::bosstime();
        if (tag == "apple" && touching()) {
            Game::fgbyseconds(100, "res/img/fg/ch2.png");
            Game::changelevel();
        }
        if (tag == "item" && touching()) {
            static const char* const itemPictures[] = {"res/img/fg/item1.png", "res/img/fg/item2.png",
                                                       "res/img/fg/item3.png", "res/img/fg/item4.png"};
            const unsigned int r = draw(4);
            Game::fgbyseconds(70, itemPictures[r - 1]);
            Game::itemget(r);
            Game::playsfx(0);
            recordAndRemove();
        }
        if (tag == "bearshop" && touching() && Game::getStat(5) >= 10) {
            Game::playsfx(0);
            Game::setStat(4, Game::getStat(4) + 30.0f);
            Game::setStat(5, Game::getStat(5) - 10.0f);
            recordAndRemove();
        }
        if (tag == "pillshop" && touching() && Game::getStat(5) >= 20) {
            pillEffect(draw(6));
            Game::playsfx(0);
            Game::setStat(5, Game::getStat(5) - 20.0f);
            recordAndRemove();
        }
        if (tag == "key1") {
            if (touching() && Game::getStat(8) == 1 && Game::getStat(5) >= 150) {
                Game::playsfx(0);
                Game::key1true();
                Game::setStat(5, Game::getStat(5) - 150.0f);
                recordAndRemove();
            }
            if (touching() && Game::getStat(8) == 2) {
                Game::playsfx(0);
                Game::key1true();
                recordAndRemove();
            }
        }
        if (tag == "key2" && touching()) {
            Game::playsfx(0);
            Game::key2true();
            recordAndRemove();
        }
        if (tag == "key3" && touching()) {
            Game::playsfx(0);
            Game::key3true();
            recordAndRemove();
        }
        // Locks open as soon as their key is owned, wherever the player stands.
        if (tag == "key4" && Game::getkeybool(1)) entity->destroy();
        if (tag == "key5" && Game::getkeybool(2)) entity->destroy();
        if (tag == "key6" && Game::getkeybool(3)) entity->destroy();
        if (tag == "bear" && touching()) {
            Game::playsfx(0);
            Game::setStat(4, Game::getStat(4) + 30.0f);
            recordAndRemove();
        }
        if (tag == "coin" && touching()) {
            Game::playsfx(0);
            Game::starplus();
            recordAndRemove();
        }
        if (tag == "pill" && touching()) {
            pillEffect(draw(6));
            Game::playsfx(0);
            recordAndRemove();
        }
        if (tag == "obstacle") {
            const Vector2D room = Game::getplayermap();
            if ((!fodase || (mapx == room.x && mapy == room.y)) && touching()) Game::playerDamage(1);
        }
        if (tag == "sign") {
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
    static unsigned int draw(unsigned int n) {
        std::srand(SDL_GetTicks());
        return static_cast<unsigned int>(std::rand()) % n + 1;
    }

    static void pillEffect(unsigned int r) {
        // The float statistic plus a double constant, summed in double and handed back as a float.
        switch (r) {
        case 1:
            Game::setStat(1, static_cast<float>(Game::getStat(1) + 0.2));
            Game::fgbyseconds(40, "res/img/fg/speedup.png");
            break;
        case 2:
            Game::setStat(2, static_cast<float>(Game::getStat(2) + 0.2));
            Game::fgbyseconds(40, "res/img/fg/ssup.png");
            break;
        case 3:
            Game::setStat(1, static_cast<float>(Game::getStat(1) - 0.2));
            Game::fgbyseconds(40, "res/img/fg/speeddown.png");
            break;
        case 4:
            Game::setStat(2, static_cast<float>(Game::getStat(2) - 0.2));
            Game::fgbyseconds(40, "res/img/fg/ssdown.png");
            break;
        case 5:
            Game::setStat(3, Game::getStat(3) + 30.0f);
            Game::fgbyseconds(40, "res/img/fg/hpup.png");
            break;
        case 6:
            Game::setStat(3, Game::getStat(3) - 30.0f);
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
