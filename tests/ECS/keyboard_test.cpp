/*
 * Drives the player's KeyboardController through the PlayTest fixture by pushing SDL key events
 * and running one frame per event. Each test then reads the player's transform velocity or
 * position, the sprite's animation row, or the projectiles appended to the shared list. The
 * globals speed, ballspeed and item1 are set before events are sent, and the controller reads them
 * as it handles keys. Arrows set one velocity axis each. Any shot key arms one shared latch, and
 * the key whose release finds it armed picks the shot's direction. Space's latch fires a four-way
 * burst only while item1 is true.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ECS/KeyboardController.h"
#include "ECS/SpriteComponent.h"
#include "ECS/TransformComponent.h"
#include "Game.h"
#include "common/PlayFixture.h"

namespace {

// Pairs an event type with a keycode so that sequences of presses and releases can be written as
// tables.
struct Key {
    Uint32 type;
    SDL_Keycode sym;
};

const Key downRight{SDL_KEYDOWN, SDLK_RIGHT}, downLeft{SDL_KEYDOWN, SDLK_LEFT}, downUp{SDL_KEYDOWN, SDLK_UP},
    downDown{SDL_KEYDOWN, SDLK_DOWN}, upRight{SDL_KEYUP, SDLK_RIGHT}, upLeft{SDL_KEYUP, SDLK_LEFT},
    upUp{SDL_KEYUP, SDLK_UP}, upDown{SDL_KEYUP, SDLK_DOWN};

// Builds a trace label such as "down Right" for failure messages.
std::string keyName(const Key& k) {
    return std::string(k.type == SDL_KEYDOWN ? "down " : "up ") + SDL_GetKeyName(k.sym);
}

} // namespace

// The controller runs on the title screen as in play: nothing here leaves the title.
class KeyboardTest : public PlayTest {
protected:
    // Gives access to the latch fields shooting and spacet, which the shot tests check after each
    // sequence.
    static KeyboardController& controller() { return player.getComponent<KeyboardController>(); }
    // A reference into the player's transform, so a read after any frame sees that frame's value.
    static Vector2D& velocity() { return playerTransform().velocity; }

    // One event, handled by the next frame.
    void send(const Key& k) {
        // The push must come before the frame, because the frame is what handles the queued event.
        pushKey(k.type, k.sym);
        frame();
    }

    // The velocities of the shots made since `from` (an index into the shot list), in order.
    static std::vector<Vector2D> shotsSince(std::size_t from) {
        // Indexes at or past `from` are the shots added since the caller noted the list size, in
        // creation order.
        std::vector<Vector2D> v;
        for (std::size_t i = from; i < projectiles.size(); ++i) {
            v.push_back(projectiles[i]->getComponent<TransformComponent>().velocity);
        }
        return v;
    }
};

TEST_F(KeyboardTest, ArrowsSetOnlyTheirOwnVelocityComponentFromTheSpeed) {
    // Every expected velocity below is plus or minus this speed, or zero.
    speed = 1.5f;
    struct Step {
        Key key;
        float vx, vy;
    };
    // Each step gives the velocity after its key. In the first sequence, Right then Up gives (1.5,
    // -1.5), and releasing Up zeroes only y, leaving (1.5, 0).
    const std::vector<std::vector<Step>> sequences = {
        {{downRight, 1.5f, 0}, {downUp, 1.5f, -1.5f}, {upUp, 1.5f, 0}},
        // Releasing Right stops the walk although Left is still held.
        {{downLeft, -1.5f, 0}, {downRight, 1.5f, 0}, {upRight, 0, 0}},
        {{downDown, 0, 1.5f}, {downUp, 0, -1.5f}, {upDown, 0, 0}},
        {{downLeft, -1.5f, 0}, {upLeft, 0, 0}, {downUp, 0, -1.5f}, {upUp, 0, 0}},
    };
    int n = 0;
    for (const auto& sequence : sequences) {
        SCOPED_TRACE("sequence " + std::to_string(++n));
        placePlayer(350, 350);
        for (const Step& s : sequence) {
            send(s.key);
            EXPECT_EQ(velocity().x, s.vx) << "after " << keyName(s.key);
            EXPECT_EQ(velocity().y, s.vy) << "after " << keyName(s.key);
        }
        // Three frames with no events must leave the last step's velocity unchanged.
        frames(3);
        EXPECT_EQ(velocity().x, sequence.back().vx) << "the held release keeps its effect";
        EXPECT_EQ(velocity().y, sequence.back().vy);
    }
}

TEST_F(KeyboardTest, HeldArrowFollowsTheSpeedOfEveryFrame) {
    speed = 1.0f;
    send(downUp);
    EXPECT_EQ(velocity().y, -1.0f);
    // Changing the speed while Up is held changes the velocity on the next frame without a new
    // event.
    speed = 2.5f;
    frame();
    EXPECT_EQ(velocity().y, -2.5f) << "read anew in every frame";
    // A tiny value checks that the controller negates the speed with no rounding or floor.
    speed = 3.278255533700758e-08f;
    frame();
    EXPECT_EQ(velocity().y, -3.278255533700758e-08f) << "exactly the negated speed";
}

TEST_F(KeyboardTest, HeldArrowKeepsThePlayerWalkingWithoutNewEvents) {
    send(downRight);
    // The press frame does not move the player. The 39 frames after it move 6 pixels each, from x
    // 350 to 350 + 234 = 584.
    frames(39);
    EXPECT_EQ(playerTransform().position.x, 350.0f + 6 * 39)
        << "6 pixels a frame from the frame after the press";
    // An event of another kind in between leaves the walk as it was.
    pushEvent(SDL_MOUSEWHEEL);
    frames(5);
    // Five more frames after the mouse-wheel event give 44 moves: 350 + 264 = 614.
    EXPECT_EQ(playerTransform().position.x, 350.0f + 6 * 44);
}

TEST_F(KeyboardTest, IdlePlaysOnUpAndDownPressesAndOnReleasesExceptDown) {
    const struct {
        Key key;
        bool idle;
    } cases[] = {
        {downUp, true},
        {downDown, true},
        {downLeft, false},
        {downRight, false},
        {upUp, true},
        {upDown, false},
        {upLeft, true},
        {upRight, true},
        {{SDL_KEYDOWN, SDLK_w}, false},
        {{SDL_KEYUP, SDLK_a}, false},
        {{SDL_KEYDOWN, SDLK_SPACE}, false},
        {{SDL_KEYDOWN, SDLK_x}, false},
    };
    SpriteComponent& sprite = player.getComponent<SpriteComponent>();
    const int dieRow = sprite.animations.at("Die").index;
    const int idleRow = sprite.animations.at("Idle").index;
    // If the two rows were equal, the test could not tell a switch to Idle from no change.
    ASSERT_NE(dieRow, idleRow);
    for (const auto& c : cases) {
        SCOPED_TRACE(keyName(c.key));
        // Die is played before every key, so only keys that play Idle change the row.
        sprite.Play("Die");
        send(c.key);
        EXPECT_EQ(sprite.animIndex, c.idle ? idleRow : dieRow);
    }
    // A held press of Up plays it again in every frame.
    send(downUp);
    sprite.Play("Die");
    frame();
    EXPECT_EQ(sprite.animIndex, idleRow);
}

TEST_F(KeyboardTest, ShotKeysShareOneLatchConsumedByTheNextRelease) {
    const float b = ballspeed;
    const Key downA{SDL_KEYDOWN, SDLK_a}, downW{SDL_KEYDOWN, SDLK_w}, downD{SDL_KEYDOWN, SDLK_d},
        downS{SDL_KEYDOWN, SDLK_s}, upA{SDL_KEYUP, SDLK_a}, upW{SDL_KEYUP, SDLK_w}, upS{SDL_KEYUP, SDLK_s},
        upD{SDL_KEYUP, SDLK_d};
    struct Sequence {
        const char* name;
        std::vector<Key> keys;
        std::vector<Vector2D> shots;
    };
    // The first sequence fires once, to the left, on the release of A. The release of W then finds
    // the latch empty. "D pressed, W released" shows that the released key, not the pressed one,
    // picks the direction.
    const Sequence sequences[] = {
        {"A, W, release A, release W", {downA, downW, upA, upW}, {{-b, 0}}},
        {"a release with nothing pressed", {upW}, {}},
        {"S held and released", {downS, downS, upS}, {{0, b}}},
        {"D pressed, W released", {downD, upW}, {{0, -b}}},
        {"each key its direction",
         {downW, upW, downS, upS, downA, upA, downD, upD},
         {{0, -b}, {0, b}, {-b, 0}, {b, 0}}},
    };
    for (const Sequence& s : sequences) {
        SCOPED_TRACE(s.name);
        placePlayer(350, 350);
        const std::size_t from = projectiles.size();
        for (const Key& k : s.keys) send(k);
        frames(5); // the last release stays held and fires nothing more
        const std::vector<Vector2D> shots = shotsSince(from);
        ASSERT_EQ(shots.size(), s.shots.size());
        for (std::size_t i = 0; i < shots.size(); ++i) {
            EXPECT_EQ(shots[i].x, s.shots[i].x) << "shot " << i;
            EXPECT_EQ(shots[i].y, s.shots[i].y) << "shot " << i;
        }
        // Every sequence must end with the latch cleared, or the next sequence would start armed.
        EXPECT_FALSE(controller().shooting);
    }
}

TEST_F(KeyboardTest, ShotStartsAtThePlayerCornerWhereTheReleaseFindsIt) {
    send(downRight);
    // Three frames in all: the Right press, the D press, and the D release below.
    send({SDL_KEYDOWN, SDLK_d});
    const std::size_t from = projectiles.size();
    send({SDL_KEYUP, SDLK_d});
    ASSERT_EQ(shotsSince(from).size(), 1u);
    const Vector2D& at = projectiles[from]->getComponent<TransformComponent>().position;
    // The Right press frame does not move, so two moves of 6 come before the shot: 350 + 12 = 362.
    // The shot is therefore made after the player's move in the same frame.
    EXPECT_EQ(at.x, 350.0f + 6 * 2) << "after this frame's move";
    EXPECT_EQ(at.y, 350.0f);
}

TEST_F(KeyboardTest, SpaceFiresFourShotsOnlyWithTheFirstItem) {
    const Key downSpace{SDL_KEYDOWN, SDLK_SPACE}, upSpace{SDL_KEYUP, SDLK_SPACE};
    std::size_t from = projectiles.size();
    send(downSpace);
    EXPECT_TRUE(controller().spacet);
    // With item1 false, this release clears spacet and fires nothing.
    send(upSpace);
    EXPECT_FALSE(controller().spacet) << "cleared without the item too";
    EXPECT_TRUE(shotsSince(from).empty());

    item1 = true;
    // item1 is now true, but spacet was already cleared, so a release alone cannot fire.
    send(upSpace);
    EXPECT_TRUE(shotsSince(from).empty()) << "no press since the last release";

    const float b = ballspeed;
    // The burst order is up, down, left, right, each at ballspeed on one axis.
    const Vector2D burst[] = {{0, -b}, {0, b}, {-b, 0}, {b, 0}};
    // Two rounds check that the latch rearms after a burst.
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE("press " + std::to_string(press));
        from = projectiles.size();
        send(downSpace);
        send(upSpace);
        frames(10); // the release stays held
        const std::vector<Vector2D> shots = shotsSince(from);
        ASSERT_EQ(shots.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(shots[i].x, burst[i].x) << "shot " << i;
            EXPECT_EQ(shots[i].y, burst[i].y) << "shot " << i;
        }
    }
}

TEST_F(KeyboardTest, NegativeShotSpeedReversesEveryDirection) {
    ballspeed = -1.5f;
    const struct {
        SDL_Keycode key;
        float vx, vy;
    } cases[] = {{SDLK_w, 0, 1.5f}, {SDLK_s, 0, -1.5f}, {SDLK_a, 1.5f, 0}, {SDLK_d, -1.5f, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.key));
        const std::size_t from = projectiles.size();
        send({SDL_KEYDOWN, c.key});
        send({SDL_KEYUP, c.key});
        const std::vector<Vector2D> shots = shotsSince(from);
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_EQ(shots[0].x, c.vx);
        EXPECT_EQ(shots[0].y, c.vy);
    }
}

// A key-down whose repeat flag is set (the auto-repeat of a held key) acts as the first press does:
// the arrows set their velocity (Up and Down with "Idle"), a shot key arms the latch and Space the
// four-way burst, each fired by the following release.
TEST_F(KeyboardTest, RepeatedKeyDownsActAsTheFirstPress) {
    speed = 1.5f;
    item1 = true;
    const struct {
        SDL_Keycode key;
        float vx, vy;
        bool idle;
    } arrows[] = {{SDLK_RIGHT, 1.5f, 0, false},
                  {SDLK_LEFT, -1.5f, 0, false},
                  {SDLK_UP, 0, -1.5f, true},
                  {SDLK_DOWN, 0, 1.5f, true}};
    for (const auto& a : arrows) {
        SCOPED_TRACE(SDL_GetKeyName(a.key));
        placePlayer(350, 350);
        player.getComponent<SpriteComponent>().Play("Die");
        // The third argument sets the event's repeat flag.
        pushKey(SDL_KEYDOWN, a.key, 1);
        frame();
        EXPECT_EQ(velocity().x, a.vx);
        EXPECT_EQ(velocity().y, a.vy);
        // 0 and 3 are the Idle and Die rows, hard-coded here.
        EXPECT_EQ(player.getComponent<SpriteComponent>().animIndex, a.idle ? 0 : 3);
    }
    // Resets the player after the arrow loop before the shooting checks.
    placePlayer(350, 350);

    const float b = ballspeed;
    const struct {
        SDL_Keycode key;
        std::vector<Vector2D> shots;
    } shooters[] = {
        {SDLK_w, {{0, -b}}}, {SDLK_d, {{b, 0}}}, {SDLK_SPACE, {{0, -b}, {0, b}, {-b, 0}, {b, 0}}}};
    for (const auto& s : shooters) {
        SCOPED_TRACE(SDL_GetKeyName(s.key));
        const std::size_t from = projectiles.size();
        // The latch is armed by a repeated press, and an ordinary release fires it.
        pushKey(SDL_KEYDOWN, s.key, 1);
        frame();
        send({SDL_KEYUP, s.key});
        const std::vector<Vector2D> shots = shotsSince(from);
        ASSERT_EQ(shots.size(), s.shots.size());
        for (std::size_t i = 0; i < shots.size(); ++i) {
            EXPECT_EQ(shots[i].x, s.shots[i].x) << "shot " << i;
            EXPECT_EQ(shots[i].y, s.shots[i].y) << "shot " << i;
        }
    }
}
