#pragma once

// The frame pace: every pass of the loop lasts at least frameDelay milliseconds.
constexpr int FPS = 60;
constexpr int frameDelay = 1000 / FPS;

// How long to sleep after a frame that took `frameTime` ms; a slow frame is followed by no sleep.
constexpr int frameRest(int frameTime) { return frameDelay > frameTime ? frameDelay - frameTime : 0; }
