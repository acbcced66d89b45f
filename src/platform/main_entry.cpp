// The process entry: finds the game directory, then hands the arguments, as UTF-8, to the game's
// SDL_main.

#include <SDL.h>
#include <cstdlib>

#include "platform/entry.h"

int main(int argc, char** argv) {
    char* programDir = SDL_GetBasePath();
    entry::enterGameDirectory(programDir, stderr);
    SDL_free(programDir);
    return entry::run(argc, argv, SDL_main, std::malloc);
}
