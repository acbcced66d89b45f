// The static services through which components read and change the game state.

#include <iostream>

#include "Collision.h"
#include "ECS/ColliderComponent.h"
#include "ECS/SpriteComponent.h"
#include "ECS/TransformComponent.h"
#include "Game.h"

bool Game::coinplayer(const ColliderComponent& col) {
    return Collision::AABB(col, player.getComponent<ColliderComponent>());
}

void Game::starplus() {
    // Owning item3 doubles every pickup: a star adds 2 instead of 1.
    starcount += item3 ? 2 : 1;
    std::cout << starcount << std::endl;
}

void Game::playerDamage(int dmg) {
    HP -= dmg;
    // Subtracts without clamping, so HP can fall below zero, and the Die animation starts on every
    // hit whatever dmg is.
    player.getComponent<SpriteComponent>().Play("Die");
}

Vector2D Game::getplayerpos() { return player.getComponent<TransformComponent>().position; }

Vector2D Game::getplayermap() { return player.getComponent<TransformComponent>().mapPos; }

void Game::playsfx(int sfx) { se.playSoundEffect(sfx); }

// The int statistics come back as float. Any unknown number, including 0, gives 0.
float Game::getStat(unsigned int bruh) {
    switch (bruh) {
    case statSpeed: return speed;
    case statBallspeed: return ballspeed;
    case statMaxhp: return static_cast<float>(maxhp);
    case statHP: return static_cast<float>(HP);
    case statStarcount: return static_cast<float>(starcount);
    case statPdamamge: return static_cast<float>(pdamamge);
    case statItem1: return item1 ? 1.0f : 0.0f;
    case statLevel: return static_cast<float>(level);
    default: return 0.0f;
    }
}

namespace {

// Truncation toward zero; a value that is not a number or lies beyond int clamps instead of
// invoking undefined behaviour.
int truncated(float value) {
    // Only NaN compares unequal to itself.
    if (value != value) return 0;
    // The float nearest 2147483647 is 2147483648, so this comparison catches every float at or
    // beyond the int range before the cast.
    if (value >= 2147483647.0f) return 2147483647;
    if (value <= -2147483648.0f) return -2147483647 - 1;
    return static_cast<int>(value);
}

} // namespace

// Numbers 7 and 8 and any unknown number are ignored. For example, setStat(statHP, -2.7f) stores
// -2 and setStat(statHP, 3.9f) stores 3.
void Game::setStat(unsigned int bruh, float value) {
    switch (bruh) {
    case statSpeed: speed = value; break;
    case statBallspeed: ballspeed = value; break;
    case statMaxhp: maxhp = truncated(value); break;
    case statHP: HP = truncated(value); break;
    case statStarcount: starcount = truncated(value); break;
    case statPdamamge: pdamamge = truncated(value); break;
    default: break;
    }
}

void Game::fgbyseconds(int time, const char* path) {
    maxtime = time;
    frontground.getComponent<SpriteComponent>().changeTexture(path);
}

void Game::setcurrentpathc(const char* path) { currentpathc = path; }

std::string Game::getcurrentpathc() { return currentpathc; }

void Game::key1true() { kred = true; }
void Game::key2true() { kgreen = true; }
void Game::key3true() { kblue = true; }

// Key numbers 1, 2 and 3 read the red, green and blue flags; any other number gives false.
bool Game::getkeybool(unsigned int keynum) {
    switch (keynum) {
    case 1: return kred;
    case 2: return kgreen;
    case 3: return kblue;
    default: return false;
    }
}

int Game::skullblue() { return item1 ? 1 : 0; }
