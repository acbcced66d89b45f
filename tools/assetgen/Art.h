#pragma once

#include "Canvas.h"
#include "Output.h"
#include "Text.h"

// Every picture is drawn as pixel art whose art pixel is 2 x 2 screen pixels: a 35 x 35
// tile is 17 x 17 art pixels (the last row and column repeat), a 70 x 70 enemy 35 x 35,
// a 350 x 350 background is shown stretched over the 700 x 700 canvas.
constexpr int kArtPixel = 2;
constexpr int kTileArt = 17;

// The sign and item text box is a panel along the bottom of the canvas; in 350 x 350 art it
// starts at this row (its shadow reaches a few rows lower). Pictures shown with it, the item
// cards, keep above this row.
constexpr int kTextBoxTop = 251;

// A 35 x 35 cell from 17 x 17 art.
inline Canvas tileCell(const Canvas& art) { return upscale(art, kArtPixel, 35, 35); }

// --- art shared between the sprites and the full-screen pictures (17 x 17) -------
enum class Pose { Idle0, Idle1, WalkLeft, WalkRight, Hurt };
Canvas playerArt(Pose pose);
Canvas starArt(int frame);
Canvas pillArt();
Canvas bearArt();
Canvas portalArt();
// The four power-up items: 1 Pearly Skull, 2 Beef Heart, 3 Devil Money, 4 Amphetamine.
Canvas itemArt(int item);
// A sunflower seen from the front, `size` art pixels tall (stem included).
Canvas sunflowerArt(int size, bool withered);

// --- the generators, one per group of files ------------------------------------
void makeCharacters(const Output& out); // player, enemies
void makeTiles(const Output& out);      // tiles, star, shots, explosion, text box
void makeBackgrounds(const Output& out);
void makePictures(const Output& out, Fonts& fonts);
void makeSounds(const Output& out);
void makeMusic(const Output& out);
