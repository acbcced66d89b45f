// Room data files: the positions of the pickups already taken, one "x,y" record per line.

#include <iostream>

#include "ECS/TransformComponent.h"
#include "Game.h"
#include "Map.h"

// Reads records (x, one skipped separator, y) until the first one that does not parse, and removes
// every pickup standing at a recorded position.
void Game::deletestars(const char* file) {
    // Only read, so it is opened read-only: a read-only installation keeps its records.
    starfile.open(file, std::ios::in);
    if (starfile.is_open()) {
        int x = 0;
        int y = 0;
        while (starfile >> x) {
            starfile.get();
            if (!(starfile >> y)) break;
            for (Entity* s : stars) {
                const Vector2D& p = s->getComponent<TransformComponent>().position;
                if (static_cast<double>(p.x) == x && static_cast<double>(p.y) == y) s->destroy();
            }
        }
    }
    starfile.close();
    starfile.clear();
}

void Game::removealldata() {
    static const char* const allData[] = {
        "data/0-0",     "data/0-1",     "data/0-n1",    "data/0-n2",    "data/1-0",      "data/1-1",
        "data/1-n1",    "data/1-n2",    "data/2-0",     "data/2-n2",    "data/n1-0",     "data/n1-1",
        "data/n1-n1",   "data/4-n2",    "data/n3-1",    "data/flower1", "data/flower2",  "data/flower3",
        "data/flower4", "data/flower5", "data/flower6", "data/flower7", "data/flower8",  "data/flower9",
        "data/flower10", "data/flower11", "data/flower12"};
    std::cout << "deleted" << std::endl;
    for (const char* path : allData) Map::deleteData(path);
    kred = kblue = kgreen = false;
}

void Game::removekeydata() {
    static const char* const keyData[] = {"data/0-n2", "data/4-n2", "data/n3-1", "data/flower10", "data/flower6"};
    for (const char* path : keyData) Map::deleteData(path);
}
