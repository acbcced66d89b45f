#include "AssetManager.h"

#include "RegularFile.h"

AssetManager::AssetManager(Manager* man) : manager(man) {}

AssetManager::~AssetManager() {}

void AssetManager::AddFont(std::string id, std::string path, int fontSize) {
    // Only a regular file is opened: a named pipe would wait for a writer.
    TTF_Font* font =
        TTF_WasInit() && isRegularFile(path.c_str()) ? TTF_OpenFont(path.c_str(), fontSize) : nullptr;
    // A registered id keeps its font; the newly opened one is not used.
    if (!fonts.emplace(id, font).second && font != nullptr) TTF_CloseFont(font);
}

TTF_Font* AssetManager::GetFont(std::string id) {
    auto it = fonts.find(id);
    return it == fonts.end() ? nullptr : it->second;
}
