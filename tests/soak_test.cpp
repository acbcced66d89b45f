// A long headless game on a seeded random stream of the player's keys: it must neither crash nor
// grow in memory once warmed up, across the rooms of both levels and the boss room.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <random>
#include <set>
#include <unistd.h>
#include <utility>

#include "ECS/TransformComponent.h"
#include "RoomTable.h"
#include "common/GameFixture.h"

#ifdef __SANITIZE_ADDRESS__
#define SOAK_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOAK_UNDER_ASAN 1
#endif
#endif
#ifdef SOAK_UNDER_ASAN
// The sanitizer runtime's own count (declared here: GCC ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// The memory the process holds, in bytes: its resident memory that no file backs, once the C
// library has handed back the free memory it keeps. AddressSanitizer keeps freed blocks in
// quarantine, which makes resident memory wander by tens of megabytes either way; under it the bytes
// that its allocator has handed out and not yet taken back are counted instead.
long heldBytes() {
#ifdef SOAK_UNDER_ASAN
    return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#else
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    long shared = 0;
    statm >> size >> resident >> shared;
    // File-backed pages (library code first run late in the game, say) are not memory the game holds.
    return (resident - shared) * sysconf(_SC_PAGESIZE);
#endif
}

// Every key the player uses; never Escape, which quits.
const SDL_Keycode playerKeys[] = {SDLK_UP, SDLK_DOWN, SDLK_LEFT,  SDLK_RIGHT, SDLK_w, SDLK_a,
                                  SDLK_s,  SDLK_d,    SDLK_SPACE, SDLK_e,     SDLK_r};

constexpr int totalFrames = 100000;
constexpr int warmUpFrames = 20000;
// A full-screen picture on show holds a few megabytes of its own, so each measure is the least memory
// held over a stretch of frames, sampled every hundred: one right after warm-up, one at the end.
constexpr int measureFrames = 5000;
// Now and then the player is put into a room of the table, so that the run covers the whole world
// and not only the rooms a random walk reaches.
constexpr int framesPerJump = 2500;
constexpr int secondLevelAt = 30000;
constexpr int bossRoomAt = 65000;

class GameSoak : public GameTest {
protected:
    std::mt19937 rng{20240917u};

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    // About one event every eight frames: a press or a release of a random key, sometimes a key
    // repeat or the text input that follows a press on a desktop.
    void randomInput() {
        if (below(8) != 0) return;
        const SDL_Keycode key = playerKeys[below(static_cast<int>(std::size(playerKeys)))];
        const int kind = below(20);
        if (kind == 0) {
            pushTextInput();
        } else if (kind == 1) {
            pushKey(SDL_KEYDOWN, key, 1);
        } else {
            pushKey(kind < 12 ? SDL_KEYDOWN : SDL_KEYUP, key);
        }
    }

    void jumpToRandomRoom() {
        const RoomRow& row = roomTable[below(static_cast<int>(roomTableSize))];
        TransformComponent& t = player.getComponent<TransformComponent>();
        t.mapPos = Vector2D(static_cast<float>(row.x), static_cast<float>(row.y));
        t.position = Vector2D(static_cast<float>(35 + below(600)), static_cast<float>(35 + below(600)));
        maploaded = false;
    }
};

// The player's room coordinates changed by one step and it stands where a screen-edge transition
// puts it: it walked out of the room.
bool walkedIntoNextRoom(const Vector2D& before, const TransformComponent& t) {
    const float dx = std::fabs(t.mapPos.x - before.x);
    const float dy = std::fabs(t.mapPos.y - before.y);
    const bool edgeX = t.position.x == 699.0f || t.position.x == -29.0f;
    const bool edgeY = t.position.y == 699.0f || t.position.y == -29.0f;
    return (dx == 1.0f && edgeX) || (dy == 1.0f && edgeY);
}

} // namespace

TEST_F(GameSoak, RandomKeysForHundredThousandFramesKeepMemoryFlat) {
    // A window of a few pixels: every draw call still runs and every texture is still made, but the
    // software renderer's per-pixel work, which would dominate a long run, shrinks to almost nothing.
    SDL_SetWindowFullscreen(game.window, 0);
    SDL_SetWindowSize(game.window, 70, 70);
    TransformComponent& t = player.getComponent<TransformComponent>();
    std::set<std::pair<float, float>> roomsSeen;
    int walkedCrossings = 0;
    bool secondLevelSeen = false;
    std::size_t mostEntities = 0;
    long heldAfterWarmUp = -1;
    long heldAtEnd = -1;
    auto least = [](long& slot, long now) { slot = slot < 0 ? now : std::min(slot, now); };

    for (int i = 1; i <= totalFrames; ++i) {
        if (i == secondLevelAt) Game::changelevel();
        if (i == bossRoomAt) Game::bosstime();
        if (i % framesPerJump == 0) jumpToRandomRoom();
        randomInput();

        const Vector2D before = t.mapPos;
        frame();
        if (walkedIntoNextRoom(before, t)) ++walkedCrossings;
        if (maploaded) roomsSeen.insert({t.mapPos.x, t.mapPos.y});
        secondLevelSeen = secondLevelSeen || level == 2;
        mostEntities = std::max(mostEntities, manager.entityCount());
        if (i % 100 == 0 && i >= warmUpFrames && i < warmUpFrames + measureFrames)
            least(heldAfterWarmUp, heldBytes());
        if (i % 100 == 0 && i > totalFrames - measureFrames) least(heldAtEnd, heldBytes());
    }
    const long growth = heldAtEnd - heldAfterWarmUp;
    std::printf("soak: %zu rooms entered, %d left by walking, at most %zu entities, %ld bytes of growth\n",
                roomsSeen.size(), walkedCrossings, mostEntities, growth);

    EXPECT_LT(growth, 2L * 1024 * 1024)
        << "memory held grew by " << growth << " bytes after frame " << warmUpFrames;
    // Shots and explosions leave the world: a few hundred tiles and enemies, never thousands.
    EXPECT_LT(mostEntities, 3000u);
    EXPECT_TRUE(secondLevelSeen);
    EXPECT_GE(roomsSeen.size(), 20u) << "rooms entered";
    EXPECT_GE(walkedCrossings, 10) << "rooms left by walking off the canvas";
}
