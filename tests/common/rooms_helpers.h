#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ECS/ECS.h"
#include "Game.h"
#include "common/GameFixture.h"

// Helpers for the room, map and combat tests: a game directory of our own with pictures of known
// colours and sounds of known lengths, and the entities a build made.
namespace rooms {

// Pictures the tests tell apart by colour: every background, every full-screen picture and the
// pictures of shots, explosions and text boxes. The other pictures come from the built game.
inline const std::vector<std::string>& identifiedPictures() {
    static const std::vector<std::string> names = {
        "bg/sunflower2.png", "bg/sunflower4.png", "bg/shop.png",      "bg/bg.png",       "bg/bg2.png",
        "bg/bg3.png",        "bg/bg4.png",        "bg/bg5.png",       "bg/bg6.png",      "bg/bg7.png",
        "bg/bg8.png",        "bg/bg9.png",        "bg/bg10.png",      "bg/end.png",      "fg/title.png",
        "fg/fg1.png",        "fg/ch1.png",        "fg/ch2.png",       "fg/gameover.png", "fg/monster.png",
        "fg/win.png",        "fg/item1.png",      "fg/item2.png",     "fg/item3.png",    "fg/item4.png",
        "fg/speedup.png",    "fg/ssup.png",       "fg/speeddown.png", "fg/ssdown.png",   "fg/hpup.png",
        "fg/hpdown.png",     "proj.png",          "orb.png",          "obst.png",        "boom.png",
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
    static const char* const names[] = {"groupMap",         "groupPlayer",  "groupEnemies", "groupBackground",
                                        "groupColliders",   "groupUI",      "groupCoin",    "groupObstacle",
                                        "groupProjectiles", "groupBullets", "groupBombs",   "groupITEMUI"};
    return g < 12 ? names[g] : "?";
}

// The groups an entity is in, as a bit mask over the twelve groups, checked against the group lists
// themselves: an entity must be listed exactly once in each group it claims and in no other.
inline unsigned groupsOf(Entity* e) {
    unsigned mask = 0;
    for (std::size_t g = 0; g < 12; ++g) {
        const auto& list = manager.getGroup(g);
        const auto listed = std::count(list.begin(), list.end(), e);
        EXPECT_EQ(listed, e->hasGroup(g) ? 1 : 0)
            << "entity listed " << listed << " times in " << groupName(g);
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

} // namespace rooms

// A game whose `res/` is our own: the built game's font and tile and enemy pictures, the pictures
// that the tests tell apart by colour (every background, full-screen picture, shot, explosion and text
// box), our own sounds, and an empty `res/map/` (so every room of the table builds as floor until a
// test writes its map). Start-up's events are dropped, so the first frame polls nothing.
class OwnResGameTest : public GameTest {
protected:
    void layOut() override {
        namespace fs = std::filesystem;
        // Traversable by everyone, for the tests that drop root's privileges.
        fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
        const fs::path real = fs::path(QUORVEL_GAME_DIR) / "res";
        const fs::path res = dir / "res";
        for (const char* sub : {"img/bg", "img/fg", "audio/sfx", "audio/bgm", "map"})
            fs::create_directories(res / sub);
        fs::create_symlink(real / "COMIC.TTF", res / "COMIC.TTF");
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(real / "img", ec)) {
            if (entry.is_regular_file())
                fs::create_symlink(entry.path(), res / "img" / entry.path().filename());
        }
        for (const std::string& name : rooms::identifiedPictures()) {
            fs::remove(res / "img" / name);
            // Wide enough for every cell of the explosion's sheet.
            writePng((res / "img" / name).string(), 240, 8, colourOfRgb(rooms::colourOf(name)));
        }
        // Effect i lasts (i + 1) x 300 ms; the lengths tell the sounds apart while they play.
        for (std::size_t i = 0; i < kEffectNames.size(); ++i)
            writeWav((res / "audio" / "sfx" / (kEffectNames[i] + ".wav")).string(), 13230 * (i + 1));
        for (const std::string& track : kTrackNames)
            writeWav((res / "audio" / "bgm" / (track + ".wav")).string(), 8820);
        fs::create_directory(dir / "data");
    }

    void SetUp() override {
        GameTest::SetUp();
        settle();
    }

    // Walks the intro to play (the start room stands behind it).
    void startPlaying() {
        skipIntro();
        ASSERT_GE(fg, 4u) << "the intro is over";
    }
};
