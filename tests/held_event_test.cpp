#include <SDL.h>
#include <gtest/gtest.h>

#include <iterator>

#include "ECS/TransformComponent.h"
#include "common/GameFixture.h"

// Polling keeps the last event when none is pending, so a single key-down keeps being handled:
// the player walks on, frame after frame, until the key-up arrives.
using HeldEvent = FoundationGame;

TEST_F(HeldEvent, HeldArrowKeepsThePlayerWalkingWithoutNewEvents) {
    TransformComponent& t = player.getComponent<TransformComponent>();
    frame(); // builds the start room (floor only: no walls in the way)
    settle();
    const float x0 = t.position.x;

    pushKey(SDL_KEYDOWN, SDLK_RIGHT);
    frame(); // the key sets the velocity after the transform has moved: no step yet
    EXPECT_EQ(t.position.x, x0);
    for (int i = 1; i <= 40; ++i) {
        frame();
        ASSERT_EQ(t.position.x, x0 + 6.0f * i) << "frame " << i << " after the only key-down";
    }
    EXPECT_EQ(Game::event.type, SDL_KEYDOWN);
    EXPECT_EQ(Game::event.key.keysym.sym, SDLK_RIGHT);

    pushKey(SDL_KEYUP, SDLK_RIGHT);
    frame();
    const float stopped = t.position.x;
    frames(10);
    EXPECT_EQ(t.position.x, stopped) << "the held key-up keeps the player standing";
}

// Each frame's poll takes the pending event, also right after a frame that took one: presses and
// releases pushed one after each frame are handled one a frame, none a frame late. With nothing
// pending the last event stays held.
TEST_F(HeldEvent, EventPushedAfterAFrameThatTookOneIsTakenInTheNextFrame) {
    frame();
    settle();
    const struct {
        Uint32 type;
        SDL_Keycode sym;
    } keys[] = {{SDL_KEYDOWN, SDLK_LEFT},  {SDL_KEYUP, SDLK_LEFT},   {SDL_KEYDOWN, SDLK_UP},
                {SDL_KEYDOWN, SDLK_RIGHT}, {SDL_KEYUP, SDLK_RIGHT},  {SDL_KEYUP, SDLK_UP},
                {SDL_KEYDOWN, SDLK_w},     {SDL_KEYDOWN, SDLK_DOWN}, {SDL_KEYUP, SDLK_w}};
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        pushKey(keys[i].type, keys[i].sym);
        frame();
        EXPECT_EQ(Game::event.type, keys[i].type) << "event " << i;
        EXPECT_EQ(Game::event.key.keysym.sym, keys[i].sym) << "event " << i;
    }
    for (int i = 0; i < 5; ++i) {
        frame();
        EXPECT_EQ(Game::event.type, SDL_KEYUP) << "quiet frame " << i;
        EXPECT_EQ(Game::event.key.keysym.sym, SDLK_w) << "quiet frame " << i;
    }
}

// A tap released before the next frame walks one step: the press sets the velocity after the
// transform has moved, the release's frame moves once and stops.
TEST_F(HeldEvent, TapReleasedWithinOneFrameWalksOneStep) {
    TransformComponent& t = player.getComponent<TransformComponent>();
    frame();
    settle();
    const float x0 = t.position.x;
    pushKey(SDL_KEYDOWN, SDLK_LEFT);
    frame();
    pushKey(SDL_KEYUP, SDLK_LEFT);
    frames(10);
    EXPECT_EQ(t.position.x, x0 - 6.0f);
}
