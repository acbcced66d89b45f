#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ECS/ColliderComponent.h"
#include "ECS/SpriteComponent.h"
#include "ECS/TransformComponent.h"
#include "ECS/UIlabel.h"
#include "Game.h"
#include "Map.h"
#include "TextureManager.h"
#include "common/GameFixture.h"

// A whole game standing in a room of the test's own making: the start room is built by the first
// frame (whatever its map holds) and then replaced by an empty 20 x 20 floor room, with the player
// at rest at (350, 350) and no event waiting.
class PlayTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        if (HasFatalFailure()) return;
        frame();
        settle();
        buildRoom({});
        placePlayer(350, 350);
    }

    // Floor everywhere but the given cells; the map file lives in the test's own directory.
    static void buildRoom(std::initializer_list<Cell> cells, const char* data = "data/room") {
        writeFile("room.map", roomMap(cells));
        Map::LoadMap("room.map", data, "res/img/bg/bg.png", 20, 20);
    }

    static TransformComponent& playerTransform() { return player.getComponent<TransformComponent>(); }
    static ColliderComponent& playerCollider() { return player.getComponent<ColliderComponent>(); }

    // Puts the player at rest at (x, y) and moves its collider rectangle with it, so that the next
    // frame neither sees it where it stood before nor moves it.
    static void placePlayer(float x, float y) {
        TransformComponent& t = playerTransform();
        t.position = Vector2D(x, y);
        t.velocity = Vector2D(0, 0);
        playerCollider().collider = SDL_Rect{static_cast<int>(x), static_cast<int>(y), 35, 35};
    }

    // The active entity of `group` whose transform stands at (x, y), or null.
    static Entity* entityAt(const std::vector<Entity*>& group, float x, float y) {
        for (Entity* e : group) {
            const Vector2D& p = e->getComponent<TransformComponent>().position;
            if (e->isActive() && p.x == x && p.y == y) return e;
        }
        return nullptr;
    }

    static int countLines(const std::string& text, const std::string& line) {
        int n = 0;
        std::size_t from = 0;
        while (from < text.size()) {
            std::size_t end = text.find('\n', from);
            if (end == std::string::npos) end = text.size();
            if (text.compare(from, end - from, line) == 0 && end - from == line.size()) ++n;
            from = end + 1;
        }
        return n;
    }

    // Three presses of E as a desktop sends them (key-down, text input, key-up), one event a frame.
    void skipIntro() {
        GameTest::skipIntro();
        ASSERT_EQ(fg, 4u) << "the intro is over";
    }

    // Whether the counter `label` shows `text`: the label's size is that of `text` in the font "sans2".
    static testing::AssertionResult labelShows(Entity& label, const char* text) {
        int w = 0;
        int h = 0;
        TTF_SizeText(Game::assets->GetFont("sans2"), text, &w, &h);
        const SDL_Rect& r = label.getComponent<UILabel>().rect();
        if (r.w == w && r.h == h) return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "label is " << r.w << "x" << r.h << ", \"" << text << "\" is " << w << "x" << h;
    }

    // What the game prints while `step` runs.
    template <typename F> static std::string printedBy(F step) {
        std::cout.flush();
        std::fflush(stdout);
        testing::internal::CaptureStdout();
        step();
        std::cout.flush();
        return testing::internal::GetCapturedStdout();
    }
};

// The pixels of `tex` drawn alone over a 700 x 700 target; the same picture gives the same pixels.
inline std::vector<Uint32> picturePixels(SDL_Texture* tex) {
    SDL_Renderer* r = Game::renderer;
    int lw = 0;
    int lh = 0;
    SDL_RenderGetLogicalSize(r, &lw, &lh);
    SDL_Texture* target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 700, 700);
    SDL_SetRenderTarget(r, target);
    SDL_RenderSetLogicalSize(r, 0, 0);
    SDL_RenderClear(r);
    if (tex != nullptr) SDL_RenderCopy(r, tex, nullptr, nullptr);
    const SDL_Rect all{0, 0, 700, 700};
    std::vector<Uint32> pixels;
    for (SDL_Color c : readPixels(r, &all, 700, 700)) pixels.push_back((rgbOf(c) << 8) | c.a);
    SDL_SetRenderTarget(r, nullptr);
    SDL_RenderSetLogicalSize(r, lw, lh);
    SDL_DestroyTexture(target);
    return pixels;
}

// Whether the full-screen picture is the image of `path`; a path that loads no image (" ", or a
// picture not generated) means no picture at all. Each file is decoded once per process.
inline bool showsPicture(const char* path) {
    static std::map<std::string, std::optional<std::vector<Uint32>>> files;
    auto it = files.find(path);
    if (it == files.end()) {
        SDL_Texture* wanted = TextureManager::loadTexture(path);
        std::optional<std::vector<Uint32>> pixels;
        if (wanted != nullptr) {
            pixels = picturePixels(wanted);
            SDL_DestroyTexture(wanted);
        }
        it = files.emplace(path, std::move(pixels)).first;
    }
    SDL_Texture* shown = frontground.getComponent<SpriteComponent>().currentTexture();
    if (shown == nullptr || !it->second) return shown == nullptr && !it->second;
    return picturePixels(shown) == *it->second;
}

// Sound effects by their files: halt every channel before the step, then ask which one plays.
inline void silenceEffects() { Mix_HaltChannel(-1); }
inline bool effectPlaying(const char* path) {
    Mix_Chunk* wanted = Mix_LoadWAV(path);
    if (wanted == nullptr) return false;
    bool found = false;
    for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch) {
        const Mix_Chunk* c = Mix_GetChunk(ch);
        if (Mix_Playing(ch) && c != nullptr && c->alen == wanted->alen &&
            std::memcmp(c->abuf, wanted->abuf, c->alen) == 0)
            found = true;
    }
    Mix_FreeChunk(wanted);
    return found;
}

// Shows a full-screen picture from inside the entity update, in its first update only.
struct ShowsPictureInUpdate : Component {
    int time;
    const char* path;
    bool done = false;
    ShowsPictureInUpdate(int t, const char* p) : time(t), path(p) {}
    void update() override {
        if (!done) Game::fgbyseconds(time, path);
        done = true;
    }
};
