#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "common/rooms_helpers.h"
#include "ECS/ColliderComponent.h"
#include "ECS/EnemyComponent.h"
#include "ECS/ShooterComponent.h"
#include "ECS/SpriteComponent.h"
#include "ECS/TransformComponent.h"
#include "Game.h"

namespace {

struct Enemy {
    int mapx, mapy, posx, posy, sizex, sizey, hp;
    float speed;
    unsigned profile;
};

// The roster in the order of its calls: room, spawn, sizex (height), sizey (width), hit points, speed,
// profile.
const Enemy roster[] = {
    {2, -2, 350, 350, 200, 140, 300, 0.2f, 0}, {1, -1, 350, 350, 70, 70, 150, 0.3f, 2},
    {1, 1, 350, 100, 70, 70, 150, 0.3f, 2},    {-1, 1, 350, 350, 70, 70, 50, 0.3f, 3},
    {-1, 1, 350, 450, 70, 70, 50, 0.3f, 3},    {-1, 1, 450, 350, 70, 70, 50, 0.3f, 3},
    {-1, 1, 250, 350, 70, 70, 50, 0.3f, 3},    {-1, 1, 350, 250, 70, 70, 50, 0.3f, 3},
    {-1, 0, 350, 350, 140, 70, 300, 1.0f, 1},  {0, -1, 350, 350, 70, 70, 50, 0.3f, 4},
    {3, 0, 350, 350, 200, 140, 300, 0.3f, 0},  {3, -2, 350, 350, 200, 140, 300, 0.2f, 0},
    {3, -1, 350, 350, 70, 70, 50, 0.3f, 3},    {3, -1, 350, 450, 70, 70, 50, 0.3f, 3},
    {3, -1, 450, 350, 70, 70, 50, 0.3f, 3},    {3, -1, 250, 350, 70, 70, 50, 0.3f, 3},
    {3, -1, 350, 250, 70, 70, 50, 0.3f, 3},    {-2, 1, 350, 350, 70, 70, 30, 0.5f, 3},
    {1, -8, 350, 350, 99, 41, 1000, 0.0f, 6},  {1, -8, 350, 350, 70, 70, 50, 0.4f, 0},
    {3, -5, 350, 350, 70, 70, 50, 0.2f, 7},    {2, -6, 350, 350, 70, 70, 50, 0.2f, 7},
    {0, -6, 350, 350, 70, 70, 50, 0.2f, 7},    {-1, -7, 350, 350, 70, 70, 50, 0.2f, 7},
    {3, -7, 350, 350, 70, 70, 50, 0.2f, 7},    {4, -7, 350, 350, 70, 70, 50, 0.2f, 3},
    {4, -7, 350, 450, 70, 70, 50, 0.3f, 3},    {4, -7, 450, 350, 70, 70, 50, 0.3f, 3},
    {4, -7, 250, 350, 70, 70, 50, 0.3f, 3},    {4, -7, 350, 250, 70, 70, 50, 0.3f, 3},
    {4, -6, 350, 100, 70, 70, 50, 0.2f, 7},
};
constexpr std::size_t fixedEntities = 5;

class RosterTest : public OwnResGameTest {
protected:
    static Entity& enemyEntity(std::size_t row) { return manager.entityAt(fixedEntities + row); }
    static std::string rowName(std::size_t row) {
        const Enemy& e = roster[row];
        return "roster row " + std::to_string(row + 1) + " in room (" + std::to_string(e.mapx) + ", " +
               std::to_string(e.mapy) + ")";
    }
};

} // namespace

// Start-up makes the 31 enemies right after the five fixed entities, in roster order and in
// groupEnemies only, each with its room, spawn point, height from sizex and width from sizey, hit
// points, profile, turret (profiles 1 and 7) and room-bound "obstacle" collider.
TEST_F(RosterTest, ThirtyOneEnemiesAfterTheFiveFixedOnes) {
    ASSERT_EQ(manager.entityCount(), fixedEntities + std::size(roster));
    EXPECT_EQ(&manager.entityAt(0), &player);
    EXPECT_EQ(&manager.entityAt(1), &background);
    EXPECT_EQ(&manager.entityAt(2), &frontground);
    EXPECT_EQ(&manager.entityAt(3), &starUI);
    EXPECT_EQ(&manager.entityAt(4), &hpUI);
    ASSERT_EQ(enemies.size(), std::size(roster));
    for (std::size_t row = 0; row < std::size(roster); ++row) {
        const Enemy& want = roster[row];
        SCOPED_TRACE(rowName(row));
        Entity& e = enemyEntity(row);
        EXPECT_EQ(enemies[row], &e);
        EXPECT_EQ(rooms::describeGroups(rooms::groupsOf(&e)), "groupEnemies");
        const EnemyComponent& enemy = e.getComponent<EnemyComponent>();
        EXPECT_EQ(enemy.mapx, want.mapx);
        EXPECT_EQ(enemy.mapy, want.mapy);
        EXPECT_EQ(enemy.enemyprofile, want.profile);
        EXPECT_EQ(enemy.currentHP(), want.hp);
        const TransformComponent& t = e.getComponent<TransformComponent>();
        EXPECT_EQ(t.position.x, float(want.posx));
        EXPECT_EQ(t.position.y, float(want.posy));
        EXPECT_EQ(t.height, want.sizex);
        EXPECT_EQ(t.width, want.sizey);
        EXPECT_EQ(t.scale, 1);
        EXPECT_EQ(e.hasComponent<ShooterComponent>(), want.profile == 1 || want.profile == 7);
        const SpriteComponent& sprite = e.getComponent<SpriteComponent>();
        EXPECT_EQ(sprite.animations.empty(), want.profile != 1 && want.profile != 2) << "animation table";
        const ColliderComponent& col = e.getComponent<ColliderComponent>();
        EXPECT_EQ(col.tag, "obstacle");
        EXPECT_TRUE(col.collider.x == 35 && col.collider.y == 35 && col.collider.w == 35 &&
                    col.collider.h == 35)
            << "the square at (35, 35) until its first update";
        EXPECT_TRUE(col.fodase);
        EXPECT_EQ(col.mapx, want.mapx);
        EXPECT_EQ(col.mapy, want.mapy);
    }
}

// Each enemy moves at its own speed once the player is in its room: from the top-left corner of the
// canvas it heads for the player (profile 1 by its pattern) with that speed on both axes.
TEST_F(RosterTest, EnemiesMoveAtTheirSpeed) {
    TransformComponent& p = player.getComponent<TransformComponent>();
    p.position = Vector2D(0, 0);
    for (std::size_t row = 0; row < std::size(roster); ++row) {
        SCOPED_TRACE(rowName(row));
        p.mapPos = Vector2D(float(roster[row].mapx), float(roster[row].mapy));
        Entity& e = enemyEntity(row);
        e.getComponent<EnemyComponent>().update();
        const Vector2D v = e.getComponent<TransformComponent>().velocity;
        EXPECT_EQ(std::fabs(v.x), roster[row].speed);
        EXPECT_EQ(std::fabs(v.y), roster[row].speed);
    }
}

// In the first frame every enemy finds the player outside its room: it stays hidden on its spawn
// point, and its sprite and collider take its size, sizey wide and sizex tall.
TEST_F(RosterTest, EveryEnemyDormantAndHiddenAfterTheFirstFrame) {
    frame();
    for (std::size_t row = 0; row < std::size(roster); ++row) {
        const Enemy& want = roster[row];
        SCOPED_TRACE(rowName(row));
        Entity& e = enemyEntity(row);
        ASSERT_TRUE(e.isActive());
        const SpriteComponent& sprite = e.getComponent<SpriteComponent>();
        EXPECT_FALSE(sprite.rendersprite);
        const TransformComponent& t = e.getComponent<TransformComponent>();
        EXPECT_EQ(t.position.x, float(want.posx));
        EXPECT_EQ(t.position.y, float(want.posy));
        EXPECT_EQ(t.velocity.x, 0.0f);
        EXPECT_EQ(t.velocity.y, 0.0f);
        EXPECT_EQ(sprite.destination().w, want.sizey);
        EXPECT_EQ(sprite.destination().h, want.sizex);
        const SDL_Rect col = e.getComponent<ColliderComponent>().collider;
        EXPECT_EQ(col.x, want.posx);
        EXPECT_EQ(col.y, want.posy);
        EXPECT_EQ(col.w, want.sizey);
        EXPECT_EQ(col.h, want.sizex);
    }
    Canvas canvas;
    for (Entity* e : enemies) e->draw();
    EXPECT_EQ(canvas.litPixels(), 0) << "no enemy is drawn";
}

// Every enemy loads its own copy of its sound and prints the bank's line for it, all before the game
// loads its own sound effects.
TEST_F(RosterTest, EachEnemyPrintsItsSoundLine) {
    std::string expected;
    for (std::size_t i = 0; i < std::size(roster); ++i)
        expected += "0 Sound is Ready, path: res/audio/sfx/xw.wav\n";
    expected += "0 Sound is Ready, path: res/audio/sfx/star.wav\n";
    EXPECT_EQ(startupOutput.substr(0, expected.size()), expected);
}

namespace {

// The picture of each roster row, by file name in res/img/ (rows 14 and 27 name theirs with a doubled
// separator, which is the same file).
const char* const rosterPictures[] = {
    "torvik", "quimble", "quimble", "anime", "anime", "anime", "anime", "anime", "face",  "anime", "torvik",
    "happy",  "happy",   "happy",   "happy", "happy", "happy", "happy", "boss1", "happy", "daisy", "daisy",
    "daisy",  "daisy",   "daisy",   "happy", "happy", "happy", "happy", "happy", "daisy",
};
static_assert(std::size(rosterPictures) == std::size(roster));

// What `tex` puts on an empty canvas when drawn whole at its own size from the origin, and that size.
std::vector<Uint32> drawnAlone(SDL_Texture* tex) {
    if (tex == nullptr) return {};
    int w = 0;
    int h = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
    Canvas canvas;
    const SDL_Rect whole{0, 0, w, h};
    SDL_RenderCopy(Game::renderer, tex, nullptr, &whole);
    std::vector<Uint32> px = canvas.pixels();
    px.push_back(static_cast<Uint32>(w));
    px.push_back(static_cast<Uint32>(h));
    return px;
}

} // namespace

// Every enemy shows the picture of its own row, decoded here straight from the file; the seven
// pictures all differ, so a row given another row's picture shows.
TEST_F(RosterTest, EachEnemyShowsThePictureOfItsRow) {
    std::map<std::string, std::vector<Uint32>> pictures;
    for (const char* name : rosterPictures) {
        if (pictures.count(name) != 0) continue;
        const std::string path = std::string("res/img/") + name + ".png";
        SDL_Texture* tex = IMG_LoadTexture(Game::renderer, path.c_str());
        ASSERT_NE(tex, nullptr) << path << ": " << IMG_GetError();
        pictures[name] = drawnAlone(tex);
        SDL_DestroyTexture(tex);
    }
    for (const auto& [a, pa] : pictures) {
        for (const auto& [b, pb] : pictures) {
            if (a < b) {
                ASSERT_FALSE(pa == pb) << a << " and " << b << " look alike";
            }
        }
    }
    for (std::size_t row = 0; row < std::size(roster); ++row) {
        SCOPED_TRACE(rowName(row));
        SDL_Texture* shown = enemyEntity(row).getComponent<SpriteComponent>().currentTexture();
        EXPECT_TRUE(drawnAlone(shown) == pictures[rosterPictures[row]])
            << "does not show " << rosterPictures[row] << ".png";
    }
}
