// Services that make entities on request (shots, explosions, text boxes) and move the game
// between its stages (items, the second level, the boss room, the win).

#include "ECS/ColliderComponent.h"
#include "ECS/ProjectileComponent.h"
#include "ECS/SpriteComponent.h"
#include "ECS/TimerComponent.h"
#include "ECS/TransformComponent.h"
#include "ECS/UIlabel.h"
#include "Game.h"
#include "Map.h"

void Game::shyoot(float posx, float posy, float velx, float vely, bool enemybullet, const char* imgpath) {
    Entity& shot = manager.addEntity();
    // The constructor with room coordinates: (35, 35) is never read for a shot, and its size stays a tile's.
    shot.addComponent<TransformComponent>(posx, posy, 35, 35);
    shot.addComponent<ProjectileComponent>(Vector2D(velx, vely));
    if (enemybullet) {
        shot.addGroup(groupBullets);
        shot.addComponent<SpriteComponent>(imgpath);
        shot.addComponent<ColliderComponent>("obstacle");
    } else {
        shot.addGroup(groupProjectiles);
        shot.addComponent<SpriteComponent>("res/img/proj.png");
    }
    // Added last, so it is the collider that contact and hit tests use.
    shot.addComponent<ColliderComponent>("bullets");
}

void Game::explosion(int x, int y, int s) {
    Entity& boom = manager.addEntity();
    boom.addComponent<TransformComponent>(static_cast<float>(x), static_cast<float>(y), 70, 70, s);
    boom.addComponent<SpriteComponent>("res/img/boom.png", true).Play("Explosion");
    boom.addComponent<TimerComponent>(20);
    boom.addGroup(groupPlayer);
    se.playSoundEffect(sfxBoom);
}

namespace {

// The panel and its two lines, shared by sign and item text boxes.
void textBoxParts(Entity& box, std::string text, std::string text2) {
    box.addComponent<TransformComponent>(0, 0, canvasSize, canvasSize, 1);
    box.addComponent<SpriteComponent>("res/img/textbox.png");
    box.addComponent<UILabel>(40, 520, std::move(text), "sans", red);
    box.addComponent<UILabel>(40, 545, std::move(text2), "sans", red);
}

} // namespace

void Game::createTextBox(std::string text, std::string text2) {
    Entity& box = manager.addEntity();
    textBoxParts(box, std::move(text), std::move(text2));
    box.addGroup(groupUI);
}

void Game::deleteTextBox() {
    for (Entity* box : UI) box->destroy();
}

void Game::itemtb(std::string text, std::string text2) {
    Entity& box = manager.addEntity();
    box.addComponent<TimerComponent>(70);
    textBoxParts(box, std::move(text), std::move(text2));
    box.addGroup(groupITEMUI);
}

void Game::itemget(unsigned int number) {
    if (number == 1) {
        item1 = true;
        itemtb("Pearly Skull: skull shots", "");
    }
    if (number == 2) {
        item2 = true;
        itemtb("Beef Heart: hp+", "");
        maxhp += 30;
        HP = maxhp;
    }
    if (number == 3) {
        item3 = true;
        itemtb("Devil Money: double starts for half your life!", "");
        maxhp /= 2;
    }
    if (number == 4) {
        item4 = true;
        itemtb("Amphetamine: double the speed for half your life!", "");
        maxhp /= 2;
        speed *= 2;
    }
}

void Game::changelevel() {
    TransformComponent& t = player.getComponent<TransformComponent>();
    t.mapPos = Vector2D(1, -4);
    t.position = Vector2D(350, 350);
    se.playMusicTrack(musicAria);
    Map::LoadMap("res/map/flower1", "data/flower1", "res/img/bg/bg.png", roomTilesPerSide, roomTilesPerSide);
    kred = kblue = kgreen = false;
    removekeydata();
    level = 2;
}

void Game::bosstime() {
    TransformComponent& t = player.getComponent<TransformComponent>();
    t.mapPos = Vector2D(1, -8);
    t.position = Vector2D(350, 100);
    Map::LoadMap("res/map/boss", "data/boss", "res/img/bg/end.png", roomTilesPerSide, roomTilesPerSide);
    se.playMusicTrack(musicEnd);
}

void Game::win() {
    frontground.getComponent<SpriteComponent>().changeTexture("res/img/fg/win.png");
    gameOver = true;
}
