#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/GameFixture.h"
#include "ECS/ECS.h"
#include "Game.h"

// Helpers for the room, map and combat tests: a game directory of our own with pictures of known
// colours and sounds of known lengths, reading colours off the renderer, and the entities a build made.
namespace rooms {

namespace fs = std::filesystem;

// Pictures the tests tell apart by colour: every background, every full-screen picture and the
// pictures of shots, explosions and text boxes. The other pictures come from the built game.
inline const std::vector<std::string>& identifiedPictures() {
    static const std::vector<std::string> names = {
        "bg/sunflower2.png", "bg/sunflower4.png", "bg/shop.png",  "bg/bg.png",       "bg/bg2.png",
        "bg/bg3.png",        "bg/bg4.png",        "bg/bg5.png",   "bg/bg6.png",      "bg/bg7.png",
        "bg/bg8.png",        "bg/bg9.png",        "bg/bg10.png",  "bg/end.png",      "fg/title.png",
        "fg/fg1.png",        "fg/ch1.png",        "fg/ch2.png",   "fg/gameover.png", "fg/monster.png",
        "fg/win.png",        "fg/item1.png",      "fg/item2.png", "fg/item3.png",    "fg/item4.png",
        "fg/speedup.png",    "fg/ssup.png",       "fg/speeddown.png", "fg/ssdown.png", "fg/hpup.png",
        "fg/hpdown.png",     "proj.png",          "orb.png",      "obst.png",        "boom.png",
        "textbox.png",       "skullblue.png"};
    return names;
}

// The colour of an identified picture ("bg/bg4.png"), as 0xRRGGBB; distinct for every name, never black.
inline Uint32 colourOf(const std::string& name) {
    const auto& names = identifiedPictures();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            const Uint32 r = 30 + 6 * i, g = 250 - 5 * i, b = (40 + 97 * i) % 256;
            return (r << 16) | (g << 8) | b;
        }
    }
    ADD_FAILURE() << "no colour for picture " << name;
    return 0;
}

// A solid picture. SDL_image tells the format from the content, so a BMP may carry a .png name.
inline void writePicture(const fs::path& path, Uint32 rgb, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, (rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff));
    SDL_SaveBMP(s, path.string().c_str());
    SDL_FreeSurface(s);
}

// A silent 8-bit mono WAV of `ms` milliseconds; the lengths tell the sounds apart while they play.
inline void writeSound(const fs::path& path, int ms) {
    const std::uint32_t rate = 22050, bytes = rate * ms / 1000;
    auto u32 = [](std::string& s, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    auto u16 = [](std::string& s, std::uint16_t v) {
        s += static_cast<char>(v & 0xff);
        s += static_cast<char>(v >> 8);
    };
    std::string w = "RIFF";
    u32(w, 36 + bytes);
    w += "WAVEfmt ";
    u32(w, 16);
    u16(w, 1);
    u16(w, 1);
    u32(w, rate);
    u32(w, rate);
    u16(w, 1);
    u16(w, 8);
    w += "data";
    u32(w, bytes);
    w += std::string(bytes, static_cast<char>(0x80));
    std::ofstream(path, std::ios::binary) << w;
}

// Sound effects in load order; effect i lasts (i + 1) x 300 ms.
inline const std::vector<std::string>& soundEffects() {
    static const std::vector<std::string> names = {"star", "deleted", "boom", "scream", "xw"};
    return names;
}

// The number of mixer channels now playing the sound effect `name` ("boom"), told by its length.
inline int channelsPlaying(const std::string& name) {
    static std::vector<std::pair<std::string, Uint32>> lengths;
    Uint32 alen = 0;
    for (const auto& l : lengths) {
        if (l.first == name) alen = l.second;
    }
    if (alen == 0) {
        Mix_Chunk* ref = Mix_LoadWAV(("res/audio/sfx/" + name + ".wav").c_str());
        if (ref == nullptr) {
            ADD_FAILURE() << "cannot load the sound " << name;
            return -1;
        }
        alen = ref->alen;
        lengths.emplace_back(name, alen);
        Mix_FreeChunk(ref);
    }
    int n = 0;
    for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch) {
        if (Mix_Playing(ch) && Mix_GetChunk(ch) != nullptr && Mix_GetChunk(ch)->alen == alen) ++n;
    }
    return n;
}

// Draws with one output pixel per canvas pixel on a black ground while it lives, so colours can be
// read at canvas positions; restores the game's 700 x 700 logical canvas afterwards.
class Canvas {
public:
    Canvas() {
        SDL_RenderSetLogicalSize(Game::renderer, 0, 0);
        SDL_RenderSetScale(Game::renderer, 1.0f, 1.0f);
        SDL_RenderSetViewport(Game::renderer, nullptr);
        SDL_SetRenderDrawColor(Game::renderer, 0, 0, 0, 255);
        SDL_RenderClear(Game::renderer);
    }
    ~Canvas() { SDL_RenderSetLogicalSize(Game::renderer, 700, 700); }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // The colour at (x, y) as 0xRRGGBB.
    Uint32 at(int x, int y) const {
        SDL_Rect r{x, y, 1, 1};
        Uint32 px = 0;
        SDL_RenderReadPixels(Game::renderer, &r, SDL_PIXELFORMAT_ARGB8888, &px, 4);
        return px & 0xffffff;
    }
    // Every pixel of the 700 x 700 canvas, row by row, as 0xRRGGBB.
    std::vector<Uint32> pixels() const {
        std::vector<Uint32> px(700 * 700);
        SDL_Rect r{0, 0, 700, 700};
        SDL_RenderReadPixels(Game::renderer, &r, SDL_PIXELFORMAT_ARGB8888, px.data(), 700 * 4);
        for (Uint32& p : px) p &= 0xffffff;
        return px;
    }
    int litPixels() const {
        int n = 0;
        for (Uint32 p : pixels()) n += p != 0;
        return n;
    }
};

// The `n` entities made last, in creation order (a room build makes its 400 tiles last).
inline std::vector<Entity*> lastEntities(std::size_t n) {
    std::vector<Entity*> out;
    const std::size_t count = manager.entityCount();
    if (count < n) {
        ADD_FAILURE() << "only " << count << " entities, wanted the last " << n;
        return out;
    }
    for (std::size_t i = count - n; i < count; ++i) out.push_back(&manager.entityAt(i));
    return out;
}

// The entity made last that is still active: a marker that the next refresh keeps.
inline Entity* lastActiveEntity() {
    for (std::size_t i = manager.entityCount(); i-- > 0;) {
        if (manager.entityAt(i).isActive()) return &manager.entityAt(i);
    }
    return nullptr;
}

// The entities made after `marker`, in creation order.
inline std::vector<Entity*> entitiesAfter(const Entity* marker) {
    std::vector<Entity*> out;
    bool after = false;
    for (std::size_t i = 0; i < manager.entityCount(); ++i) {
        if (after) out.push_back(&manager.entityAt(i));
        if (&manager.entityAt(i) == marker) after = true;
    }
    EXPECT_TRUE(after) << "the marker entity is gone";
    return out;
}

// Group names for messages.
inline const char* groupName(std::size_t g) {
    static const char* const names[] = {"groupMap",     "groupPlayer", "groupEnemies",  "groupBackground",
                                        "groupColliders", "groupUI",   "groupCoin",     "groupObstacle",
                                        "groupProjectiles", "groupBullets", "groupBombs", "groupITEMUI"};
    return g < 12 ? names[g] : "?";
}

// The groups an entity is in, as a bit mask over the twelve groups, checked against the group lists
// themselves: an entity must be listed exactly once in each group it claims and in no other.
inline unsigned groupsOf(Entity* e) {
    unsigned mask = 0;
    for (std::size_t g = 0; g < 12; ++g) {
        const auto& list = manager.getGroup(g);
        const auto listed = std::count(list.begin(), list.end(), e);
        EXPECT_EQ(listed, e->hasGroup(g) ? 1 : 0) << "entity listed " << listed << " times in " << groupName(g);
        if (e->hasGroup(g)) mask |= 1u << g;
    }
    return mask;
}

inline std::string describeGroups(unsigned mask) {
    std::string s;
    for (std::size_t g = 0; g < 12; ++g) {
        if (mask & (1u << g)) s += std::string(s.empty() ? "" : "+") + groupName(g);
    }
    return s.empty() ? "none" : s;
}

// Runs a block as the unprivileged user "nobody" when the tests run as root, so that file
// permissions hold (root may open a read-only file for writing).
class Unprivileged {
public:
    Unprivileged() : wasRoot(geteuid() == 0) {
        if (wasRoot) {
            EXPECT_EQ(seteuid(65534), 0);
        }
    }
    ~Unprivileged() {
        if (wasRoot) {
            EXPECT_EQ(seteuid(0), 0);
        }
    }
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;

private:
    bool wasRoot;
};

} // namespace rooms

// The whole game, headless, in a fresh working directory whose `res/` is our own: the built game's
// font and tile and enemy pictures, the identified pictures in their colours, our own sounds, and an
// empty `res/map/` (so every room of the table builds as floor until a test writes its map).
class OwnResGameTest : public GameTest {
protected:
    // What Game::init printed, when `captureInit` was set before SetUp.
    bool captureInit = false;
    std::string initOutput;

    void SetUp() override {
        static int started = 0;
        if (started++ > 0) GTEST_SKIP() << "whole-game tests need a process each; run them through ctest";
        namespace fs = std::filesystem;
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        char pattern[] = "/tmp/quorvel-rooms-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        // Traversable by everyone, for the tests that drop root's privileges.
        fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
        const fs::path real = fs::path(QUORVEL_GAME_DIR) / "res";
        const fs::path res = dir / "res";
        fs::create_directories(res / "img" / "bg");
        fs::create_directories(res / "img" / "fg");
        fs::create_directories(res / "audio" / "sfx");
        fs::create_directories(res / "audio" / "bgm");
        fs::create_directories(res / "map");
        fs::create_symlink(real / "COMIC.TTF", res / "COMIC.TTF");
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(real / "img", ec)) {
            if (entry.is_regular_file()) fs::create_symlink(entry.path(), res / "img" / entry.path().filename());
        }
        for (const std::string& name : rooms::identifiedPictures()) {
            fs::remove(res / "img" / name);
            // Wide enough for every cell of the explosion's sheet.
            rooms::writePicture(res / "img" / name, rooms::colourOf(name), 240, 8);
        }
        for (std::size_t i = 0; i < rooms::soundEffects().size(); ++i) {
            rooms::writeSound(res / "audio" / "sfx" / (rooms::soundEffects()[i] + ".wav"), 300 * (i + 1));
        }
        for (const char* track : {"death", "title", "level1", "shop", "level1red", "aria", "end"}) {
            rooms::writeSound(res / "audio" / "bgm" / (std::string(track) + ".wav"), 200);
        }
        fs::create_directory(dir / "data");
        previousDir = fs::current_path();
        fs::current_path(dir);
        // One event per poll: SDL's poll sentinel would make every other poll of the one-event-per-frame
        // loop come back empty, so pushed keys would lag behind their frames.
        SDL_SetHint(SDL_HINT_POLL_SENTINEL, "0");
        if (captureInit) testing::internal::CaptureStdout();
        game.init("Quorvel demo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 960, 720, true);
        if (captureInit) initOutput = testing::internal::GetCapturedStdout();
        SDL_RenderSetLogicalSize(Game::renderer, 700, 700);
        // The window and audio events of start-up would take the first frames' polls.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    // Walks the intro to play (the start room stands behind it).
    void startPlaying() {
        skipIntro();
        ASSERT_GE(fg, 4u) << "the intro is over";
    }
};
