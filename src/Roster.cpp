// The enemies of both levels: every one exists from start-up and wakes only in its own room.

#include "Roster.h"

#include "ECS/ColliderComponent.h"
#include "ECS/EnemyComponent.h"
#include "ECS/ShooterComponent.h"
#include "ECS/SpriteComponent.h"
#include "ECS/TransformComponent.h"
#include "Game.h"

// Builds one enemy entity at its spawn point with scale 1; `anim` chooses the sprite form and
// whether the enemy shoots. Profiles 1 and 7 get a ShooterComponent firing res/img/orb.png:
// profile 1 passes 13 as its first argument and 7 passes 70. Profile 1 also starts the "En1"
// animation, and profile 2 passes false where profile 1 passes true.
void Game::makenemy(float speed, int sizex, int sizey, int posx, int posy, int mapx, int mapy, int hp,
                    const char* file, unsigned int anim) {
    Entity& enemy = manager.addEntity();
    enemy.addComponent<TransformComponent>(static_cast<float>(posx), static_cast<float>(posy), sizex, sizey,
                                           1);
    switch (anim) {
    case 1:
        enemy.addComponent<SpriteComponent>(file, true).Play("En1");
        enemy.addComponent<ShooterComponent>(13, true, true, true, true, "res/img/orb.png", true);
        break;
    case 2: enemy.addComponent<SpriteComponent>(file, false); break;
    case 7:
        enemy.addComponent<SpriteComponent>(file);
        enemy.addComponent<ShooterComponent>(70, true, true, true, true, "res/img/orb.png", true);
        break;
    default:
        // 0, 3, 4 and 6, and any other profile: a plain picture, so every enemy has a sprite to hide.
        enemy.addComponent<SpriteComponent>(file);
        break;
    }
    // The entity joins the enemies group before its collider and EnemyComponent are added.
    enemy.addGroup(groupEnemies);
    // A tile-sized square at (35, 35) until its first update; from then on it follows the transform.
    enemy.addComponent<ColliderComponent>("obstacle", tileSize, tileSize, tileSize, mapx, mapy);
    // The profile is passed on here as well, so profiles that share the default sprite branch
    // above still keep their own number.
    enemy.addComponent<EnemyComponent>(speed, mapx, mapy, posx, posy, hp, sizex, sizey, anim);
}

namespace {

// One enemy per row; the fields follow makenemy's parameter order, so createEnemyRoster passes
// each row field by field.
struct RosterRow {
    float speed;
    int sizex, sizey;
    int posx, posy;
    int mapx, mapy;
    int hp;
    const char* file;
    // Selects the branch in makenemy's switch: 1 and 7 shoot, 2 has its own sprite form, and any
    // other value takes the default branch.
    unsigned int anim;
};

// room, spawn point, height (sizex) and width (sizey), hit points, speed, picture, profile.
const RosterRow roster[] = {
    {0.2f, 200, 140, 350, 350, 2, -2, 300, "res/img/torvik.png", 0},
    {0.3f, 70, 70, 350, 350, 1, -1, 150, "res/img/quimble.png", 2},
    {0.3f, 70, 70, 350, 100, 1, 1, 150, "res/img/quimble.png", 2},
    {0.3f, 70, 70, 350, 350, -1, 1, 50, "res/img/anime.png", 3},
    {0.3f, 70, 70, 350, 450, -1, 1, 50, "res/img/anime.png", 3},
    {0.3f, 70, 70, 450, 350, -1, 1, 50, "res/img/anime.png", 3},
    {0.3f, 70, 70, 250, 350, -1, 1, 50, "res/img/anime.png", 3},
    {0.3f, 70, 70, 350, 250, -1, 1, 50, "res/img/anime.png", 3},
    {1.0f, 140, 70, 350, 350, -1, 0, 300, "res/img/face.png", 1},
    {0.3f, 70, 70, 350, 350, 0, -1, 50, "res/img/anime.png", 4},
    {0.3f, 200, 140, 350, 350, 3, 0, 300, "res/img/torvik.png", 0},
    {0.2f, 200, 140, 350, 350, 3, -2, 300, "res/img/happy.png", 0},
    {0.3f, 70, 70, 350, 350, 3, -1, 50, "res/img/happy.png", 3},
    {0.3f, 70, 70, 350, 450, 3, -1, 50, "res/img//happy.png", 3},
    {0.3f, 70, 70, 450, 350, 3, -1, 50, "res/img/happy.png", 3},
    {0.3f, 70, 70, 250, 350, 3, -1, 50, "res/img/happy.png", 3},
    {0.3f, 70, 70, 350, 250, 3, -1, 50, "res/img/happy.png", 3},
    {0.5f, 70, 70, 350, 350, -2, 1, 30, "res/img/happy.png", 3},
    {0.0f, 99, 41, 350, 350, 1, -8, 1000, "res/img/boss1.png", 6},
    {0.4f, 70, 70, 350, 350, 1, -8, 50, "res/img/happy.png", 0},
    {0.2f, 70, 70, 350, 350, 3, -5, 50, "res/img/daisy.png", 7},
    {0.2f, 70, 70, 350, 350, 2, -6, 50, "res/img/daisy.png", 7},
    {0.2f, 70, 70, 350, 350, 0, -6, 50, "res/img/daisy.png", 7},
    {0.2f, 70, 70, 350, 350, -1, -7, 50, "res/img/daisy.png", 7},
    {0.2f, 70, 70, 350, 350, 3, -7, 50, "res/img/daisy.png", 7},
    {0.2f, 70, 70, 350, 350, 4, -7, 50, "res/img/happy.png", 3},
    {0.3f, 70, 70, 350, 450, 4, -7, 50, "res/img//happy.png", 3},
    {0.3f, 70, 70, 450, 350, 4, -7, 50, "res/img/happy.png", 3},
    {0.3f, 70, 70, 250, 350, 4, -7, 50, "res/img/happy.png", 3},
    {0.3f, 70, 70, 350, 250, 4, -7, 50, "res/img/happy.png", 3},
    {0.2f, 70, 70, 350, 100, 4, -6, 50, "res/img/daisy.png", 7},
};

} // namespace

// Adds one entity per row, in table order. Nothing here checks for enemies made earlier, so a
// second call would add the whole roster again.
void createEnemyRoster() {
    for (const RosterRow& r : roster) {
        Game::makenemy(r.speed, r.sizex, r.sizey, r.posx, r.posy, r.mapx, r.mapy, r.hp, r.file, r.anim);
    }
}
