#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/rooms_helpers.h"
#include "ECS/ColliderComponent.h"
#include "ECS/ProjectileComponent.h"
#include "ECS/SpriteComponent.h"
#include "ECS/TimerComponent.h"
#include "ECS/TransformComponent.h"
#include "ECS/UIlabel.h"
#include "Game.h"

namespace {

class SpawnTest : public OwnResGameTest {
protected:
    // The entity a service just made.
    static Entity& made() { return manager.entityAt(manager.entityCount() - 1); }

    // The colour shown at (x, y) when only `e` is drawn.
    static Uint32 colourAt(Entity& e, int x, int y) {
        Canvas canvas;
        e.draw();
        return canvas.at(x, y);
    }
    static std::vector<Uint32> drawing(Entity& e) {
        Canvas canvas;
        e.draw();
        return canvas.pixels();
    }

    // A room map with one wall in cell `wall`, at res/map/<name>.
    void writeMapWithWall(const std::string& name, int wall) {
        writeFile("res/map/" + name, roomMap({{wall % 20, wall / 20, 'b'}}));
    }
    static std::vector<Entity*> standingWalls() {
        std::vector<Entity*> out;
        for (Entity* e : colliders) {
            if (e->isActive()) out.push_back(e);
        }
        return out;
    }
};

} // namespace

// A player shot shows "res/img/proj.png" whatever picture it is given and is in groupProjectiles; an
// enemy bullet shows its picture and is in groupBullets; both carry the "bullets" collider last and
// a 35 x 35 transform at their start with room coordinates (35, 35).
TEST_F(SpawnTest, ShotsTakeTheirPictureGroupAndColliders) {
    struct Case {
        bool enemybullet;
        const char* imgpath;
        const char* shown;
        unsigned groups;
    };
    const Case cases[] = {
        {false, "res/img/orb.png", "proj.png", 1u << groupProjectiles},
        {false, nullptr, "proj.png", 1u << groupProjectiles},
        {true, "res/img/orb.png", "orb.png", 1u << groupBullets},
        {true, "res/img/skullblue.png", "skullblue.png", 1u << groupBullets},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.enemybullet ? "enemy bullet" : "player shot") + " with picture " +
                     (c.imgpath ? c.imgpath : "(none)"));
        Game::shyoot(100, 200, 0, 0, c.enemybullet, c.imgpath);
        Entity& shot = made();
        EXPECT_EQ(rooms::describeGroups(rooms::groupsOf(&shot)), rooms::describeGroups(c.groups));
        EXPECT_TRUE(shot.hasComponent<ProjectileComponent>());
        const ColliderComponent& col = shot.getComponent<ColliderComponent>();
        EXPECT_EQ(col.tag, "bullets");
        EXPECT_EQ(col.collider.w, 0) << "made with its tag only";
        const TransformComponent& t = shot.getComponent<TransformComponent>();
        EXPECT_EQ(t.position.x, 100.0f);
        EXPECT_EQ(t.position.y, 200.0f);
        EXPECT_EQ(t.mapPos.x, 35.0f);
        EXPECT_EQ(t.mapPos.y, 35.0f);
        EXPECT_EQ(t.width, 35);
        EXPECT_EQ(t.height, 35);
        EXPECT_EQ(t.scale, 1);
        EXPECT_EQ(t.speed, 6);
        shot.update();
        EXPECT_EQ(colourAt(shot, 117, 217), rooms::colourOf(c.shown));
        shot.destroy();
    }
}

// Only an enemy bullet carries the "obstacle" collider that hurts the player: standing on the
// player, it costs a hit point per frame once its "bullets" collider has its rectangle; a player shot
// costs nothing.
TEST_F(SpawnTest, OnlyEnemyBulletsHurtThePlayer) {
    frame();
    for (bool enemybullet : {false, true}) {
        SCOPED_TRACE(enemybullet ? "enemy bullet" : "player shot");
        const Vector2D p = player.getComponent<TransformComponent>().position;
        Game::shyoot(p.x, p.y, 0, 0, enemybullet, "res/img/orb.png");
        Entity& shot = made();
        const int before = HP;
        frames(3);
        EXPECT_EQ(before - HP, enemybullet ? 2 : 0);
        shot.destroy();
    }
}

// explosion(100, 200, 2) plays the explosion sound, is drawn 140 x 140 from (100, 200) with the player,
// and is gone after its 20th frame.
TEST_F(SpawnTest, ExplosionIsDrawn140By140WithItsSound) {
    frame();
    EXPECT_EQ(rooms::channelsPlaying("boom"), 0);
    Game::explosion(100, 200, 2);
    EXPECT_EQ(rooms::channelsPlaying("boom"), 1);
    Entity& boom = made();
    EXPECT_EQ(rooms::describeGroups(rooms::groupsOf(&boom)), "groupPlayer");
    ASSERT_TRUE(boom.hasComponent<TimerComponent>());
    const TransformComponent& t = boom.getComponent<TransformComponent>();
    EXPECT_EQ(t.width, 70);
    EXPECT_EQ(t.height, 70);
    EXPECT_EQ(t.scale, 2);

    frame();
    const SDL_Rect r = boom.getComponent<SpriteComponent>().destination();
    EXPECT_EQ(r.x, 100);
    EXPECT_EQ(r.y, 200);
    EXPECT_EQ(r.w, 140);
    EXPECT_EQ(r.h, 140);
    const Uint32 colour = rooms::colourOf("boom.png");
    EXPECT_EQ(colourAt(boom, 100, 200), colour);
    EXPECT_EQ(colourAt(boom, 239, 339), colour);
    EXPECT_EQ(colourAt(boom, 240, 300), 0u);
    EXPECT_EQ(colourAt(boom, 150, 340), 0u);

    frames(18);
    EXPECT_TRUE(boom.isActive()) << "after 19 frames";
    frame();
    EXPECT_FALSE(boom.isActive()) << "after 20 frames";
}

// From maxhp 200: item 3 halves it to 100, item 4 to 50 and doubles speed, item 3 again to 25; hit
// points wait for the next frame's cap; stars then count twice. Each grant shows an item text box.
TEST_F(SpawnTest, ItemsHalveMaxhpInTurn) {
    struct Step {
        unsigned item;
        int maxhp;
        float speed;
    };
    const Step steps[] = {{3, 100, 1.0f}, {4, 50, 2.0f}, {3, 25, 2.0f}};
    for (const Step& s : steps) {
        SCOPED_TRACE("item " + std::to_string(s.item) + " to maxhp " + std::to_string(s.maxhp));
        const std::size_t boxes = itemui.size();
        Game::itemget(s.item);
        EXPECT_EQ(maxhp, s.maxhp);
        EXPECT_EQ(HP, 200);
        EXPECT_EQ(speed, s.speed);
        ASSERT_EQ(itemui.size(), boxes + 1);
        EXPECT_EQ(&made(), itemui.back());
        EXPECT_TRUE(made().hasComponent<TimerComponent>());
        EXPECT_EQ(rooms::describeGroups(rooms::groupsOf(&made())), "groupITEMUI");
    }
    EXPECT_TRUE(item3 && item4);
    const int stars = starcount;
    Game::starplus();
    EXPECT_EQ(starcount, stars + 2);
    frame();
    EXPECT_EQ(HP, 25);
}

// Halving truncates toward zero, for odd and negative maxhp alike.
TEST_F(SpawnTest, HalvingTruncatesTowardZero) {
    struct Case {
        unsigned item;
        int before, after;
    };
    const Case cases[] = {{3, 115, 57}, {4, 115, 57}, {3, -5, -2}, {4, -5, -2}, {3, 1, 0}, {4, -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("item " + std::to_string(c.item) + " from maxhp " + std::to_string(c.before));
        maxhp = c.before;
        Game::itemget(c.item);
        EXPECT_EQ(maxhp, c.after);
    }
}

// Item 2 raises maxhp by 30 and fills the hit points to it.
TEST_F(SpawnTest, Item2RaisesMaxhpAndFillsHitPoints) {
    maxhp = 100;
    HP = 10;
    Game::itemget(2);
    EXPECT_EQ(maxhp, 130);
    EXPECT_EQ(HP, 130);
    EXPECT_TRUE(item2);
    Game::itemget(2);
    EXPECT_EQ(maxhp, 160);
    EXPECT_EQ(HP, 160);
}

// Each item's box shows its own text on the first line and nothing on the second: it draws exactly
// like a sign text box made with that text.
TEST_F(SpawnTest, ItemBoxesShowTheirTexts) {
    const std::pair<unsigned, const char*> items[] = {
        {1, "Pearly Skull: skull shots"},
        {2, "Beef Heart: hp+"},
        {3, "Devil Money: double starts for half your life!"},
        {4, "Amphetamine: double the speed for half your life!"},
    };
    for (const auto& [number, text] : items) {
        SCOPED_TRACE("item " + std::to_string(number));
        Game::itemget(number);
        Entity& box = made();
        box.update();
        Game::createTextBox(text, "");
        Entity& reference = made();
        reference.update();
        EXPECT_TRUE(drawing(box) == drawing(reference)) << "the box does not read \"" << text << "\"";
        reference.destroy();
    }
    EXPECT_TRUE(item1 && item2 && item3 && item4);
}

// Numbers other than 1 to 4 grant nothing and show no box.
TEST_F(SpawnTest, UnknownItemNumbersChangeNothing) {
    for (unsigned number : {0u, 5u, 100u}) {
        SCOPED_TRACE("item " + std::to_string(number));
        const std::size_t entities = manager.entityCount();
        Game::itemget(number);
        EXPECT_EQ(manager.entityCount(), entities);
        EXPECT_EQ(maxhp, 200);
        EXPECT_EQ(HP, 200);
        EXPECT_EQ(speed, 1.0f);
        EXPECT_FALSE(item1 || item2 || item3 || item4);
        EXPECT_TRUE(itemui.empty());
    }
}

// deleteTextBox marks every sign text box destroyed and never an item text box.
TEST_F(SpawnTest, DeleteTextBoxRemovesOnlySignBoxes) {
    Game::itemget(1);
    Entity& itemBox = made();
    Game::deleteTextBox();
    EXPECT_TRUE(itemBox.isActive()) << "no sign box yet";

    Game::createTextBox("first", "line");
    Entity& one = made();
    Game::createTextBox("second", "");
    Entity& two = made();
    EXPECT_EQ(rooms::describeGroups(rooms::groupsOf(&one)), "groupUI");
    EXPECT_FALSE(one.hasComponent<TimerComponent>());
    const TransformComponent& t = one.getComponent<TransformComponent>();
    EXPECT_EQ(t.width, 700);
    EXPECT_EQ(t.height, 700);
    EXPECT_EQ(UI.size(), 2u);
    Game::deleteTextBox();
    EXPECT_FALSE(one.isActive());
    EXPECT_FALSE(two.isActive());
    EXPECT_TRUE(itemBox.isActive());
}

// changelevel with keys and 300 stars: the first room of level 2 is built, the keys and the five key
// files are cleared, stars and items stay, the player stands at (350, 350) in (1, -4) with track 5;
// the room step does not build the room a second time.
TEST_F(SpawnTest, ChangeLevelKeepsStarsAndItemsAndDropsTheKeys) {
    writeMapWithWall("flower1", 7);
    frame();
    Game::key1true();
    Game::key2true();
    Game::key3true();
    starcount = 300;
    Game::itemget(1);
    writeFile("data/0-n2", "350,175\n");
    writeFile("data/0-0", "350,175\n");
    player.getComponent<TransformComponent>().position = Vector2D(100, 600);

    Game::changelevel();
    EXPECT_FALSE(kred || kgreen || kblue);
    EXPECT_EQ(starcount, 300);
    EXPECT_TRUE(item1);
    EXPECT_EQ(level, 2);
    const TransformComponent& t = player.getComponent<TransformComponent>();
    EXPECT_EQ(t.position.x, 350.0f);
    EXPECT_EQ(t.position.y, 350.0f);
    EXPECT_EQ(t.mapPos.x, 1.0f);
    EXPECT_EQ(t.mapPos.y, -4.0f);
    EXPECT_EQ(se.currentTrack(), 5);
    EXPECT_EQ(Game::getcurrentpathc(), "data/flower1");
    EXPECT_EQ(readFile("data/0-n2"), "");
    EXPECT_EQ(readFile("data/0-0"), "350,175\n");
    EXPECT_TRUE(maploaded);
    const auto walls = standingWalls();
    ASSERT_EQ(walls.size(), 1u);
    EXPECT_EQ(walls[0]->getComponent<TransformComponent>().position.x, 7 * 35.0f);
    EXPECT_EQ(colourAt(background, 350, 350), rooms::colourOf("bg/bg.png"));

    frame();
    EXPECT_EQ(standingWalls(), walls) << "the room is not built again";
    EXPECT_EQ(se.currentTrack(), 5);
}

// bosstime moves the player to (350, 100) in the boss room with its music; keys, items and the level stay.
TEST_F(SpawnTest, BossTimeKeepsKeysItemsAndLevel) {
    writeMapWithWall("boss", 11);
    frame();
    Game::key1true();
    Game::key3true();
    Game::itemget(3);
    level = 2;

    Game::bosstime();
    EXPECT_TRUE(kred && kblue);
    EXPECT_FALSE(kgreen);
    EXPECT_TRUE(item3);
    EXPECT_EQ(level, 2);
    const TransformComponent& t = player.getComponent<TransformComponent>();
    EXPECT_EQ(t.position.x, 350.0f);
    EXPECT_EQ(t.position.y, 100.0f);
    EXPECT_EQ(t.mapPos.x, 1.0f);
    EXPECT_EQ(t.mapPos.y, -8.0f);
    EXPECT_EQ(se.currentTrack(), 6);
    EXPECT_EQ(Game::getcurrentpathc(), "data/boss");
    const auto walls = standingWalls();
    ASSERT_EQ(walls.size(), 1u);
    EXPECT_EQ(walls[0]->getComponent<TransformComponent>().position.x, 11 * 35.0f);
    EXPECT_EQ(colourAt(background, 350, 350), rooms::colourOf("bg/end.png"));
}

// win called in several frames in a row shows the win picture each time and keeps the game over; the
// picture stays in the frames after.
TEST_F(SpawnTest, WinInSeveralFrames) {
    startPlaying();
    EXPECT_EQ(colourAt(frontground, 350, 350), 0u) << "no picture in play";
    for (int f = 0; f < 3; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        Game::win();
        EXPECT_TRUE(gameOver);
        frame();
        EXPECT_TRUE(gameOver);
        EXPECT_EQ(colourAt(frontground, 350, 350), rooms::colourOf("fg/win.png"));
    }
    frames(5);
    EXPECT_EQ(colourAt(frontground, 350, 350), rooms::colourOf("fg/win.png"));
}

// An item text box shows its first line with its top-left corner at (40, 520) and its second at
// (40, 545), red in the font "sans", over the panel. It lasts 70 frames counted from the frame after
// it is made: still listed, and so drawn, in the 70th, gone from the next refresh on.
TEST_F(SpawnTest, ItemTextBoxLinesAndLifetime) {
    frame();
    Game::itemtb("First line", "Second line");
    Entity& box = made();
    frame();
    ASSERT_TRUE(box.isActive());

    // The panel alone (a sign box without text) with both lines drawn here at their places.
    Game::createTextBox("", "");
    Entity& panel = made();
    panel.update();
    auto line = [](const char* text, int x, int y) {
        SDL_Surface* s = TTF_RenderText_Blended(Game::assets->GetFont("sans"), text, red);
        ASSERT_NE(s, nullptr);
        SDL_Texture* t = SDL_CreateTextureFromSurface(Game::renderer, s);
        const SDL_Rect at{x, y, s->w, s->h};
        SDL_RenderCopy(Game::renderer, t, nullptr, &at);
        SDL_DestroyTexture(t);
        SDL_FreeSurface(s);
    };
    std::vector<Uint32> expected;
    {
        Canvas canvas;
        panel.draw();
        line("First line", 40, 520);
        line("Second line", 40, 545);
        expected = canvas.pixels();
    }
    ASSERT_FALSE(drawing(panel) == expected) << "the lines show";
    EXPECT_TRUE(drawing(box) == expected) << "the lines are not at (40, 520) and (40, 545)";
    panel.destroy();

    for (int f = 2; f < 70; ++f) {
        frame();
        ASSERT_TRUE(box.isActive()) << "frame " << f;
    }
    frame();
    EXPECT_FALSE(box.isActive()) << "frame 70";
    EXPECT_EQ(std::count(itemui.begin(), itemui.end(), &box), 1) << "listed and drawn in its last frame";
    frame();
    EXPECT_EQ(std::count(itemui.begin(), itemui.end(), &box), 0);
}
