#pragma once

// One row of a sprite sheet: which row, how many frames, and milliseconds per frame.
struct Animation {
    int index = 0;
    int frames = 0;
    int speed = 0;

    Animation() {}
    Animation(int i, int f, int s) : index(i), frames(f), speed(s) {}
};
