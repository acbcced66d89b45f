// assetgen <resdir> <fontpath>: draws every picture and synthesises every sound of the game
// into <resdir>/img and <resdir>/audio. The output depends only on this code and the font,
// so every build writes the same bytes.
#define SDL_MAIN_HANDLED
#include <cstdio>
#include <exception>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "Art.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: assetgen <resdir> <fontpath>\n");
        return 2;
    }
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "assetgen: cannot start SDL_ttf: %s\n", TTF_GetError());
        return 1;
    }
    int rc = 0;
    try {
        // The font is checked first, so a wrong path fails before anything is written.
        Fonts fonts(argv[2]);
        const Output out(argv[1]);
        makeCharacters(out);
        makeTiles(out);
        makeBackgrounds(out);
        makePictures(out, fonts);
        makeSounds(out);
        makeMusic(out);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        rc = 1;
    }
    TTF_Quit();
    IMG_Quit();
    return rc;
}
