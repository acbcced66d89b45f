#pragma once

// The room builder: turns a map file into one tile entity per cell.
class Map {
public:
    Map();
    ~Map();

    // Clears the standing room, sets the background, makes `pathC` the current room data file, builds
    // sizeX x sizeY tiles from the map file and removes the pickups that `pathC` records as taken.
    static void LoadMap(const char* path, const char* pathC, const char* bgpath, int sizeX, int sizeY);
    static void AddTile(char id, int x, int y);
    // Empties the file, creating it if needed.
    static void deleteData(const char* path);
};
