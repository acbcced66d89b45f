#pragma once

#include <SDL_ttf.h>
#include <map>
#include <string>

class Manager;

// The registry of fonts by short id. Fonts stay open for the life of the process.
class AssetManager {
public:
    explicit AssetManager(Manager* man);
    ~AssetManager();

    // Opens the font and registers it under `id` unless the id is taken; a font that fails to open is
    // registered as null.
    void AddFont(std::string id, std::string path, int fontSize);
    // The font under `id`, or null when the id was never registered or its font failed to open.
    TTF_Font* GetFont(std::string id);

private:
    [[maybe_unused]] Manager* manager;
    std::map<std::string, TTF_Font*> fonts;
};
