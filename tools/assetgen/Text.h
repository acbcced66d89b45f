#pragma once

#include <map>
#include <string>
#include <utility>

#include <SDL_ttf.h>

#include "Canvas.h"

// The game's font at the sizes the pictures use, each opened once.
class Fonts {
public:
    // Opens the font once to check it; throws std::runtime_error if it cannot be read.
    explicit Fonts(std::string path);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // The font at `size`, drawn with an outline of `outlinePx` (0 for the plain glyphs).
    TTF_Font* at(int size, int outlinePx = 0);

private:
    std::string path_;
    std::map<std::pair<int, int>, TTF_Font*> open_;
};

enum class Align { Left, Centre };

struct TextStyle {
    int size = 32;
    Color fill;
    Color edge;       // outline colour
    int edgePx = 3;   // outline thickness
    int shadowPx = 0; // offset of a dark drop shadow below-right, 0 for none
};

// Draws one line of text onto a full-size picture; with Align::Centre x is the centre.
// Returns the height of the line drawn.
int drawText(Canvas& c, Fonts& fonts, const std::string& text, int x, int y, const TextStyle& st,
             Align align = Align::Centre);
// Width in pixels of a line at this size (outline not counted).
int textWidth(Fonts& fonts, const std::string& text, int size);
