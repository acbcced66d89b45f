#pragma once

// The game's numbers by name. Every service still takes a plain number; these convert to it.

// The logical canvas is canvasSize x canvasSize pixels and a tile tileSize x tileSize, so a room is
// roomTilesPerSide tiles on each side.
constexpr int canvasSize = 700;
constexpr int tileSize = 35;
constexpr int roomTilesPerSide = canvasSize / tileSize;

// The statistics of Game::getStat and Game::setStat, each named after the global it addresses.
// statItem1 and statLevel are read only.
enum Stat : unsigned int {
    statSpeed = 1,
    statBallspeed = 2,
    statMaxhp = 3,
    statHP = 4,
    statStarcount = 5,
    statPdamamge = 6,
    statItem1 = 7,
    statLevel = 8
};

// The game bank's sound effects and music tracks, numbered in the order Game::init loads them.
enum SoundEffect : int { sfxStar = 0, sfxDeleted = 1, sfxBoom = 2, sfxScream = 3, sfxXw = 4 };
enum MusicTrack : int {
    musicDeath = 0,
    musicTitle = 1,
    musicLevel1 = 2,
    musicShop = 3,
    musicLevel1Red = 4, // the red rooms of the first level
    musicAria = 5,      // the second level
    musicEnd = 6        // the boss room
};

// The intro stages, the values of `fg`: the title, the two story pictures, then play from introPlay on.
enum IntroStage : unsigned int { introTitle = 1, introStory1 = 2, introStory2 = 3, introPlay = 4 };
