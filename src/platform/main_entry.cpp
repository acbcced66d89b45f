// The process entry: hands the arguments, as UTF-8, to the game's SDL_main.

#include <SDL.h>
#include <cstdlib>

#include "platform/entry.h"

int main(int argc, char** argv) { return entry::run(argc, argv, SDL_main, std::malloc); }
