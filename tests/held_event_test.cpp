#include <SDL.h>

#include <gtest/gtest.h>

#include "ECS/TransformComponent.h"
#include "common/GameFixture.h"

// Polling keeps the last event when none is pending, so a single key-down keeps being handled:
// the player walks on, frame after frame, until the key-up arrives.
using HeldEvent = FoundationGame;

TEST_F(HeldEvent, HeldArrowKeepsThePlayerWalkingWithoutNewEvents) {
    TransformComponent &t = player.getComponent<TransformComponent>();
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
