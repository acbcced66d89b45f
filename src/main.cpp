/*
 * Creates the one Game and opens a 960 x 720 window whose renderer is scaled to a canvasSize
 * square. It then runs frames of events, update and render, resting between frames, until the game
 * stops, and then cleans up.
 */
#include <SDL.h>

#include "FrameLoop.h"
#include "Game.h"

Game* game = nullptr;

int SDL_main(int argc, char* argv[]) {
    (void)argc;
    (void)argv;

    game = new Game();
    game->init("Quorvel demo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 960, 720, true);
    SDL_RenderSetLogicalSize(Game::renderer, canvasSize, canvasSize);

    while (game->running()) {
        const Uint32 frameStart = SDL_GetTicks();

        game->handleEvents();
        game->update();
        game->render();

        const int frameTime = static_cast<int>(SDL_GetTicks() - frameStart);
        if (frameRest(frameTime) > 0) SDL_Delay(static_cast<Uint32>(frameRest(frameTime)));
    }

    game->clean();
    return 0;
}
