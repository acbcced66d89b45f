// Plays the whole game from the title to the win picture through keyboard events alone, pushed into
// SDL's queue the way a desktop delivers them and taken by the game one per frame: a small driver
// holds one arrow at a time to walk from waypoint to waypoint along the winning route, then runs
// round the boss and shoots it with A and S releases. It reads the positions, the stars, the keys
// and the hit points from the game's globals to choose the next key.

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "ECS/EnemyComponent.h"
#include "ECS/SpriteComponent.h"
#include "ECS/TransformComponent.h"
#include "Game.h"
#include "TextureManager.h"
#include "common/GameFixture.h"

namespace {

constexpr float kCell = 35.0f;
// A waypoint is reached when the player's top-left corner stops this close to it on the walked axis.
constexpr float kTolerance = 3.0f;

// One move of the route: walk to a cell (the player's top-left corner at 35 column, 35 row) along the
// one axis on which it lies away, or walk straight out of the room through an edge.
struct Move {
    char edge; // 'W', 'E', 'N', 'S', or 0 for a cell
    int col;
    int row;
};
Move at(int col, int row) { return Move{0, col, row}; }
Move out(char edge) { return Move{edge, 0, 0}; }

struct Step {
    int roomX;
    int roomY;
    std::vector<Move> moves;
};

// The winning walk, room by room, from the start room to the boss room. Room x grows westward and
// y northward: the west edge leads to x + 1, the north edge to y + 1.
const std::vector<Step> kRoute = {
    // level 1: the star road to the shop, where the first key costs 150 stars
    {0, 0, {out('W')}},
    {1, 0, {at(3, 10), out('S')}},
    {1, -1, {out('S')}},
    {1, -2, {at(3, 10), out('E')}},
    {0, -2, {at(11, 10), at(11, 13), at(11, 10), at(16, 10), out('N')}},
    // north to the red cellar for the third key
    {0, -1, {out('N')}},
    {0, 0, {at(16, 10), at(10, 10), out('N')}},
    {0, 1, {at(10, 2), out('E')}},
    {-1, 1, {out('E')}},
    {-2, 1, {out('E')}},
    {-3, 1, {at(2, 2), at(2, 17), at(2, 2), out('W')}},
    // back west and south through the shop to the red altar for the second key
    {-2, 1, {out('W')}},
    {-1, 1, {out('W')}},
    {0, 1, {at(10, 2), out('S')}},
    {0, 0, {at(10, 10), at(16, 10), out('S')}},
    {0, -1, {out('S')}},
    {0, -2, {at(16, 10), out('W')}},
    {1, -2, {at(3, 10), at(3, 2), out('W')}},
    {2, -2, {out('W')}},
    {3, -2, {out('W')}},
    {4, -2, {at(6, 2), out('E')}},
    // east again and down the vault to the level exit
    {3, -2, {out('E')}},
    {2, -2, {out('E')}},
    {1, -2, {at(3, 2), at(3, 10), at(10, 10), out('S')}},
    {1, -3, {at(10, 17)}},
    // level 2: west for the first key, east for the second, then the boss exit
    {1, -4, {at(10, 13), out('W')}},
    {2, -4, {at(13, 13), at(13, 5), out('W')}},
    {3, -4, {at(4, 5), out('S')}},
    {3, -5, {at(4, 4), out('W')}},
    {4, -5, {at(6, 4), out('E')}},
    {3, -5, {at(16, 4), at(16, 10), out('E')}},
    {2, -5, {out('E')}},
    {1, -5, {out('E')}},
    {0, -5, {out('E')}},
    {-1, -5, {at(13, 10), out('S')}},
    {-1, -6, {out('S')}},
    {-1, -7, {at(13, 2), at(15, 2), at(15, 16), out('W')}},
    {0, -7, {out('W')}},
    {1, -7, {at(10, 16), out('N')}},
    {1, -6, {at(10, 5)}},
};

// The boss fight. The boss stands at (350, 350), 41 wide and 99 tall, and answers every hit with
// eight orbs (35 x 35, 6 pixels a frame) from its top-left corner along the axes and diagonals; a
// smiling enemy that shots cannot hurt chases the player at 2.4 pixels a frame on each axis. The
// driver runs a square loop round the arena, against the clock, far enough out that the chaser,
// cutting across inside, never catches up; it fires only from the two stretches of the loop that
// lie in line with the boss and off every orb's path, and the loop's size is chosen so that the
// orbs of its own hits cross the loop where the player is not (sizes up to 18 pixels larger or
// smaller on either side do as well; the middle is used).
constexpr float kLoopNear = 64.0f; // the top and left sides of the loop
constexpr float kLoopFar = 556.0f; // the bottom and right sides
constexpr float kAboveBossX = 386.0f;
constexpr int kFightFrames = 9000;

// The shot key that hits the boss from the player's corner (x, y) while no orb ray can touch the
// player there, on the stretches the loop uses; 0 elsewhere. Left: the rows 386..449 below the
// orbs flying along y 350..385 and above the diagonal going down to the right. Down: the column
// 386..391, right of the orbs flying up along x 350..385 and above the diagonal going up to the
// right.
SDL_Keycode safeShot(float x, float y) {
    if (y >= 386 && y <= 449 && x - y >= 71) return SDLK_a;
    if (x >= 386 && x <= 391 && x + y <= 629) return SDLK_s;
    return 0;
}

// Route indices whose end the test checks.
constexpr std::size_t kShopStep = 4;
constexpr std::size_t kLevelExitStep = 24;
constexpr std::size_t kBossExitStep = 39;

class Playthrough : public GameTest {
protected:
    int frameCount = 0;
    std::size_t stepIndex = 0;
    std::string phase = "start-up";
    // The arrow whose key-down the game last received on each axis, or 0.
    SDL_Keycode heldX = 0;
    SDL_Keycode heldY = 0;

    static TransformComponent& body() { return player.getComponent<TransformComponent>(); }
    static float stepLength() { return std::fabs(speed) * static_cast<float>(body().speed); }

    // Where the driver stands, for failure messages.
    std::string where() const {
        const TransformComponent& t = body();
        std::ostringstream text;
        text << phase << " (route step " << stepIndex + 1 << "), frame " << frameCount << ": room ("
             << t.mapPos.x << ", " << t.mapPos.y << ") position (" << t.position.x << ", " << t.position.y
             << ") velocity (" << t.velocity.x << ", " << t.velocity.y << ") HP " << HP << " stars "
             << starcount << " keys " << kred << kgreen << kblue << " level " << level << " gameOver "
             << gameOver;
        return text.str();
    }

    // One frame of the loop, after pushing `key` (if any) as a key event of `type`.
    void tick(Uint32 type = 0, SDL_Keycode key = 0) {
        if (type != 0) pushKey(type, key);
        frame();
        ++frameCount;
    }

    void holdArrow(SDL_Keycode key) {
        const bool horizontal = key == SDLK_LEFT || key == SDLK_RIGHT;
        (horizontal ? heldX : heldY) = key;
        tick(SDL_KEYDOWN, key);
    }
    // Releases the arrow held on one axis (0 x, 1 y); any release of that axis stops it.
    void releaseAxis(int axis) {
        SDL_Keycode& held = axis == 0 ? heldX : heldY;
        const SDL_Keycode key = held != 0 ? held : axis == 0 ? SDLK_LEFT : SDLK_UP;
        held = 0;
        tick(SDL_KEYUP, key);
    }
    // Stops the motion along one axis if there is any.
    void stopAxis(int axis) {
        const SDL_Keycode held = axis == 0 ? heldX : heldY;
        if (velocity(axis) != 0 || held != 0) releaseAxis(axis);
    }

    static float coord(int axis) { return axis == 0 ? body().position.x : body().position.y; }
    static float velocity(int axis) { return axis == 0 ? body().velocity.x : body().velocity.y; }
    static SDL_Keycode arrow(int axis, float direction) {
        if (axis == 0) return direction > 0 ? SDLK_RIGHT : SDLK_LEFT;
        return direction > 0 ? SDLK_DOWN : SDLK_UP;
    }
    static bool inRoom(float x, float y) { return body().mapPos.x == x && body().mapPos.y == y; }

    // Walks along one axis until the player's corner stops within the tolerance of `goal`. Returns
    // true when it got there or when the walk left the room (an exit tile moves the player on);
    // false when stuck, when the game ended or when it took too long.
    bool walkTo(int axis, float goal) {
        const Vector2D room = body().mapPos;
        int still = 0;
        for (int guard = 0; guard < 600; ++guard) {
            if (gameOver) return false;
            if (!inRoom(room.x, room.y)) return true;
            const float d = goal - coord(axis);
            const float v = velocity(axis);
            if (velocity(1 - axis) != 0 || (1 - axis == 0 ? heldX : heldY) != 0) {
                stopAxis(1 - axis);
                continue;
            }
            if (v == 0) {
                if (std::fabs(d) <= kTolerance) return true;
                holdArrow(arrow(axis, d));
                continue;
            }
            // The release is handled after this frame's move, so release one step early.
            const bool toward = (v > 0) == (d > 0);
            if (!toward || std::fabs(d) <= stepLength() + kTolerance) {
                stopAxis(axis);
                continue;
            }
            const float before = coord(axis);
            tick();
            still = coord(axis) == before ? still + 1 : 0;
            if (still > 4) return false;
        }
        return false;
    }

    // Walks straight through an edge until the room changes.
    bool walkOut(char edge) {
        const Vector2D room = body().mapPos;
        const int axis = edge == 'W' || edge == 'E' ? 0 : 1;
        const float direction = edge == 'E' || edge == 'S' ? 1.0f : -1.0f;
        for (int guard = 0; guard < 600; ++guard) {
            if (gameOver) return false;
            if (!inRoom(room.x, room.y)) return true;
            if (velocity(1 - axis) != 0) {
                stopAxis(1 - axis);
                continue;
            }
            if (velocity(axis) * direction <= 0) {
                holdArrow(arrow(axis, direction));
                continue;
            }
            tick();
        }
        return false;
    }

    // Walks one step of the route; a failure names the move.
    bool walkStep(const Step& step) {
        if (!inRoom(static_cast<float>(step.roomX), static_cast<float>(step.roomY))) {
            ADD_FAILURE() << "expected room (" << step.roomX << ", " << step.roomY << ") at " << where();
            return false;
        }
        const Vector2D room = body().mapPos;
        for (std::size_t i = 0; i < step.moves.size(); ++i) {
            const Move& m = step.moves[i];
            bool ok = false;
            std::ostringstream name;
            if (m.edge != 0) {
                name << "out " << m.edge;
                ok = walkOut(m.edge);
            } else {
                name << "to cell (" << m.col << ", " << m.row << ")";
                const float gx = m.col * kCell;
                const float gy = m.row * kCell;
                const int axis =
                    std::fabs(gx - body().position.x) > std::fabs(gy - body().position.y) ? 0 : 1;
                ok = walkTo(axis, axis == 0 ? gx : gy);
            }
            if (!ok) {
                ADD_FAILURE() << "stuck on move " << i + 1 << " (" << name.str() << ") at " << where();
                return false;
            }
            if (!inRoom(room.x, room.y)) break;
        }
        return true;
    }

    static int sign(float v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

    // The boss: the enemy of profile 6 in the boss room.
    static EnemyComponent* findBoss() {
        for (Entity* e : enemies) {
            EnemyComponent& enemy = e->getComponent<EnemyComponent>();
            if (enemy.enemyprofile == 6) return &enemy;
        }
        return nullptr;
    }

    // Runs the loop round the arena and shoots from its safe stretches until the game is won.
    // Every frame it sends at most one event: first an arrow that brings the velocity to the wanted
    // one (x before y), then the release of an armed shot key, then the press of a shot key.
    bool fightBoss(const EnemyComponent& boss) {
        const Vector2D loop[] = {{kAboveBossX, kLoopNear},
                                 {kLoopNear, kLoopNear},
                                 {kLoopNear, kLoopFar},
                                 {kLoopFar, kLoopFar},
                                 {kLoopFar, kLoopNear}};
        const Vector2D first(kAboveBossX, 100);
        std::size_t leg = 0; // 0: the first waypoint; then 1 + the index in `loop`, round and round
        SDL_Keycode armed = 0;
        for (int guard = 0; guard < kFightFrames && !gameOver; ++guard) {
            const Vector2D target = leg == 0 ? first : loop[(leg - 1) % std::size(loop)];
            const TransformComponent& t = body();
            const float dx = target.x - t.position.x;
            const float dy = target.y - t.position.y;
            const int vx = sign(t.velocity.x);
            const int vy = sign(t.velocity.y);
            // The release is handled after this frame's move: let go one step early.
            int wantX = std::fabs(dx) <= kTolerance ? 0 : sign(dx);
            int wantY = std::fabs(dy) <= kTolerance ? 0 : sign(dy);
            if (vx != 0 && std::fabs(dx) <= stepLength() + kTolerance) wantX = 0;
            if (vy != 0 && std::fabs(dy) <= stepLength() + kTolerance) wantY = 0;
            if (wantX == 0 && wantY == 0 && vx == 0 && vy == 0) ++leg;
            const SDL_Keycode shot = safeShot(t.position.x, t.position.y);

            if (vx != wantX) {
                if (wantX != 0) {
                    holdArrow(wantX > 0 ? SDLK_RIGHT : SDLK_LEFT);
                } else {
                    releaseAxis(0);
                }
            } else if (vy != wantY) {
                if (wantY != 0) {
                    holdArrow(wantY > 0 ? SDLK_DOWN : SDLK_UP);
                } else {
                    releaseAxis(1);
                }
            } else if (armed != 0) {
                tick(SDL_KEYUP, armed);
                armed = 0;
            } else if (shot != 0) {
                tick(SDL_KEYDOWN, shot);
                armed = shot;
            } else {
                tick();
            }
            if (HP < 0) return false;
        }
        return gameOver && boss.currentHP() <= 0;
    }

    // The pixels that `texture` shows when drawn over the whole canvas.
    static std::vector<Uint32> drawn(SDL_Texture* texture) {
        int w = 0;
        int h = 0;
        SDL_GetRendererOutputSize(Game::renderer, &w, &h);
        SDL_RenderClear(Game::renderer);
        SDL_RenderCopy(Game::renderer, texture, nullptr, nullptr);
        return readRgb(Game::renderer, nullptr, w, h);
    }
};

TEST_F(Playthrough, FromTitleToWin) {
    const auto started = std::chrono::steady_clock::now();
    // The intro as a desktop sends it, once start-up's queued window and audio events are dropped.
    phase = "intro";
    tick();
    settle();
    skipIntro();
    frameCount += 12;
    ASSERT_GE(fg, 4u) << where();

    phase = "walk";
    int starsBeforeShop = 0;
    for (stepIndex = 0; stepIndex < kRoute.size(); ++stepIndex) {
        if (stepIndex == kShopStep) starsBeforeShop = starcount;
        ASSERT_TRUE(walkStep(kRoute[stepIndex])) << where();
        if (stepIndex == kShopStep) {
            EXPECT_TRUE(kred) << "the first key was not bought: " << where();
            EXPECT_EQ(starcount, starsBeforeShop - 150) << where();
        }
        if (stepIndex == kLevelExitStep) {
            ASSERT_EQ(level, 2) << where();
            EXPECT_FALSE(kred || kgreen || kblue) << where();
        }
        if (stepIndex == kBossExitStep) {
            ASSERT_TRUE(inRoom(1, -8)) << where();
        }
        std::printf("step %2zu room (%g, %g) frame %5d HP %3d stars %3d\n", stepIndex + 1, body().mapPos.x,
                    body().mapPos.y, frameCount, HP, starcount);
    }
    // Nothing random was touched: no item box and no pill changed a statistic or granted an item.
    EXPECT_EQ(speed, 1.0f);
    EXPECT_EQ(ballspeed, 1.2f);
    EXPECT_EQ(maxhp, 200);
    EXPECT_FALSE(item1 || item2 || item3 || item4);
    const double walkSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("walk took %d frames, %.1f s\n", frameCount, walkSeconds);

    phase = "boss fight";
    const EnemyComponent* boss = findBoss();
    ASSERT_NE(boss, nullptr) << "no enemy of profile 6";
    const int walkFrames = frameCount;
    const bool won = fightBoss(*boss);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("fight took %d frames, HP %d; whole game %d frames, %.1f s\n", frameCount - walkFrames, HP,
                frameCount, seconds);
    ASSERT_TRUE(won) << "boss at " << boss->currentHP() << " hp; " << where();
    EXPECT_TRUE(gameOver);
    EXPECT_GE(HP, 0) << where();
    EXPECT_LE(boss->currentHP(), 0);

    // The win picture stays on screen: the foreground timer never clears it while the game is over.
    frames(10);
    EXPECT_TRUE(gameOver);
    SDL_Texture* win = TextureManager::loadTexture("res/img/fg/win.png");
    SDL_Texture* lost = TextureManager::loadTexture("res/img/fg/gameover.png");
    ASSERT_NE(win, nullptr) << "res/img/fg/win.png does not load";
    ASSERT_NE(lost, nullptr) << "res/img/fg/gameover.png does not load";
    const std::vector<Uint32> shown = drawn(frontground.getComponent<SpriteComponent>().currentTexture());
    EXPECT_TRUE(shown == drawn(win)) << "the foreground does not show the win picture";
    EXPECT_FALSE(shown == drawn(lost)) << "the foreground shows the game-over picture";
    SDL_DestroyTexture(win);
    SDL_DestroyTexture(lost);
}

} // namespace
