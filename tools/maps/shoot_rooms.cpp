// Takes a screenshot of every map as the game draws it: starts the real game headless, walks the
// player into one room of each map, lets the room run for a moment (enemies move, turrets fire) and
// saves the canvas as a PNG.  A design aid, not part of the build:
//
//   g++ -std=c++17 -Isrc $(sdl2-config --cflags) tools/maps/shoot_rooms.cpp build/libgame_core.a
//       -lSDL2_image -lSDL2_mixer -lSDL2_ttf $(sdl2-config --libs) -o /tmp/shoot_rooms   (one line)
//   /tmp/shoot_rooms build/game /tmp/room_shots

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "ECS/TransformComponent.h"
#include "Game.h"

namespace {

struct Shot {
    int x, y;         // room coordinates
    const char* name; // the map file it shows
    int px, py;       // where the player stands: a door of the room
};

const Shot kShots[] = {
    {0, 0, "0-0", 350, 350},      {1, 0, "1-0", 665, 350},       {1, -1, "1-n1", 105, 0},
    {1, -2, "1-n2", 105, 0},      {0, -2, "0-n2", 0, 350},       {0, -1, "0-n1", 560, 665},
    {0, 1, "0-1", 350, 665},      {-1, 1, "n1-1", 0, 70},        {-2, 1, "n2-1", 0, 70},
    {-3, 1, "n3-1", 0, 70},       {2, -2, "2-n2", 665, 70},      {3, -2, "3-n2", 665, 70},
    {4, -2, "4-n2", 665, 70},     {1, -3, "1-n3", 350, 0},       {3, -1, "3-n1", 560, 20},
    {3, 0, "3-0", 665, 105},      {4, 0, "4-0", 665, 105},       {2, 0, "2-0", 665, 350},
    {1, 1, "1-1", 665, 350},      {-1, 0, "n1-0", 0, 350},       {-1, -1, "n1-n1", 350, 20},
    {1, -4, "flower1", 350, 350}, {2, -4, "flower0", 665, 455},  {3, -4, "flower3", 665, 175},
    {3, -5, "flower4", 140, 0},   {4, -5, "flower10", 665, 140}, {1, -5, "empty", 0, 350},
    {-1, -6, "flower5", 455, 0},  {-1, -7, "flower6", 455, 0},   {1, -7, "flower7", 665, 560},
    {1, -6, "flower9", 350, 665}, {1, -8, "boss", 350, 100},     {4, -6, "flower12", 350, 20},
    {4, -7, "flower11", 350, 20}, {3, -7, "flower8", 665, 520},  {3, -6, "flower4b", 560, 20},
    {-1, -4, "flower2", 0, 455},
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s GAME_DIR OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path gameDir = std::filesystem::absolute(argv[1]);
    const std::filesystem::path out = std::filesystem::absolute(argv[2]);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    // A working directory of its own, so that the pickups taken here touch no real progress.
    const std::filesystem::path work = out / "work";
    std::filesystem::remove_all(work);
    std::filesystem::create_directories(work / "data");
    std::filesystem::create_directory_symlink(gameDir / "res", work / "res");
    std::filesystem::current_path(work);

    Game game;
    game.init("Quorvel demo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 960, 720, true);
    SDL_RenderSetLogicalSize(Game::renderer, 700, 700);
    fg = 4; // past the title and the story

    auto& transform = player.getComponent<TransformComponent>();
    for (const Shot& shot : kShots) {
        transform.mapPos = Vector2D(shot.x, shot.y);
        maploaded = false;
        for (int i = 0; i < 45; ++i) {
            maxhp = HP = 100000; // the enemies must not end the tour
            transform.position = Vector2D(shot.px, shot.py);
            game.handleEvents();
            game.update();
            game.render();
        }
        // Draw once more at one logical pixel per pixel and read the canvas back.
        SDL_RenderSetLogicalSize(Game::renderer, 0, 0);
        game.render();
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 700, 700, 32, SDL_PIXELFORMAT_ARGB8888);
        const SDL_Rect canvas{0, 0, 700, 700};
        SDL_RenderReadPixels(Game::renderer, &canvas, SDL_PIXELFORMAT_ARGB8888, picture->pixels,
                             picture->pitch);
        IMG_SavePNG(picture, (out / (std::string(shot.name) + ".png")).c_str());
        SDL_FreeSurface(picture);
        SDL_RenderSetLogicalSize(Game::renderer, 700, 700);
    }
    game.clean();
    std::filesystem::current_path(out);
    std::filesystem::remove_all(work);
    return 0;
}
