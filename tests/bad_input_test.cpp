// What players and files throw at the game: no res/ at all, an unusable data/, map files of binary
// bytes, room data files of huge, negative or garbage numbers, and a flood of events in one frame.
// Each must be answered without a crash.

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ECS/TileComponent.h"
#include "ECS/TransformComponent.h"
#include "Map.h"
#include "common/GameFixture.h"

namespace fs = std::filesystem;

namespace {

// A whole game in a working directory that the test lays out itself before start-up, possibly without
// res/ or with a data/ of its choosing.
class UnpreparedGame : public GameTest {
protected:
    void SetUp() override { enter(); }

    void start(bool withRes, const std::function<void()>& layData) {
        if (withRes) headless::linkBuiltRes(dir, QUORVEL_GAME_DIR);
        layData();
        GameTest::start();
    }

    void TearDown() override {
        std::error_code ignored;
        fs::permissions(dir / "data", fs::perms::owner_all, fs::perm_options::add, ignored);
        GameTest::TearDown();
    }

    // A press and a release, each followed by the text input a desktop sends.
    void key(SDL_Keycode sym) {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e{};
            e.type = type;
            e.key.keysym.sym = sym;
            SDL_PushEvent(&e);
            frame();
            SDL_Event text{};
            text.type = SDL_TEXTINPUT;
            SDL_PushEvent(&text);
            frame();
        }
    }

    // Through the intro, walk a while in each direction and shoot, then quit with Escape.
    void playThenQuit() {
        for (int i = 0; i < 3; ++i) key(SDLK_e);
        frames(5);
        for (SDL_Keycode walk : {SDLK_LEFT, SDLK_UP, SDLK_RIGHT, SDLK_DOWN}) {
            SDL_Event e{};
            e.type = SDL_KEYDOWN;
            e.key.keysym.sym = walk;
            SDL_PushEvent(&e);
            frames(150);
            key(SDLK_d);
        }
        EXPECT_TRUE(game.running());
        key(SDLK_ESCAPE);
        EXPECT_FALSE(game.running());
        game.clean();
    }
};

} // namespace

// Without pictures, sounds, fonts or maps every room is floor and nothing shows, but the game runs.
TEST_F(UnpreparedGame, WithoutResTheGameStartsRunsAndQuitsCleanly) {
    start(false, [] { fs::create_directory("data"); });
    ASSERT_TRUE(game.running());
    frame();
    EXPECT_TRUE(maploaded);
    EXPECT_EQ(tiles.size(), 400u) << "the start room is floor";
    // Leave the start room through its left edge: the next room is built from a missing map too.
    player.getComponent<TransformComponent>().position.x = -31;
    frame();
    EXPECT_EQ(player.getComponent<TransformComponent>().mapPos.x, 1.0f);
    playThenQuit();
    EXPECT_TRUE(fs::is_regular_file(dir / "data/0-0")) << "Escape's reset still empties the room data files";
}

TEST_F(UnpreparedGame, MissingDataFolderIsMadeAtStartUp) {
    start(true, [] {});
    EXPECT_TRUE(fs::is_directory(dir / "data"));
    frame();
    playThenQuit();
    EXPECT_TRUE(fs::is_regular_file(dir / "data/flower12"));
}

// A data "folder" that is a file: no room data file can be read, written or emptied, whoever runs
// the game, yet it plays on and the file is left as it was.
TEST_F(UnpreparedGame, DataThatIsAFileIsLeftAloneAndTheGameRuns) {
    start(true, [] { writeFile("data", "not a folder\n"); });
    frame();
    playThenQuit();
    EXPECT_TRUE(fs::is_regular_file(dir / "data"));
    EXPECT_EQ(readFile(dir / "data"), "not a folder\n");
}

// A read-only data/: the records cannot be written or emptied. Root ignores permission bits, so the
// game plays as an ordinary user.
TEST_F(UnpreparedGame, ReadOnlyDataFolderKeepsItsRecordsAndTheGameRuns) {
    start(true, [] {
        fs::permissions(".", fs::perms::group_exec | fs::perms::others_exec, fs::perm_options::add);
        fs::create_directory("data");
        writeFile("data/0-0", "350,350\n");
        writeFile("data/1-0", "0,0\n");
        fs::permissions("data/0-0", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        fs::permissions("data", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    });
    {
        Unprivileged asNobody;
        frame();
        playThenQuit();
    }
    EXPECT_EQ(readFile(dir / "data/0-0"), "350,350\n");
    EXPECT_EQ(readFile(dir / "data/1-0"), "0,0\n");
    EXPECT_FALSE(fs::exists(dir / "data/0-1")) << "no file can be made in a read-only folder";
}

// --- map files of any bytes ---------------------------------------------------------------------

namespace {

std::string everyByte(int repeat) {
    std::string s;
    for (int r = 0; r < repeat; ++r) {
        for (int c = 0; c < 256; ++c) s.push_back(static_cast<char>(c));
    }
    return s;
}

std::string randomBytes(std::size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(rng() & 0xFF);
    return s;
}

} // namespace

TEST_F(GameTest, MapOfBinaryBytesBuildsAFullRoomThatRuns) {
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"every byte value, three times", everyByte(3)},
        {"only NUL bytes", std::string(800, '\0')},
        {"only bytes above 127", std::string(800, '\xE9')},
        {"a lone CR before every cell",
         [] {
             std::string s;
             for (int i = 0; i < 400; ++i) s += "\rb";
             return s;
         }()},
        {"one megabyte of noise", randomBytes(1 << 20, 7)},
        {"one byte", std::string(1, '\xFF')},
    };
    frame();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile("noise.map", c.bytes);
        Map::LoadMap("noise.map", "data/noise", "res/img/bg/bg.png", 20, 20);
        manager.refresh();
        std::set<std::pair<int, int>> cells;
        std::size_t blocking = 0;
        for (Entity* e : tiles) {
            const Vector2D p = e->getComponent<TransformComponent>().position;
            cells.insert({static_cast<int>(p.x), static_cast<int>(p.y)});
        }
        for (Entity* e : colliders) {
            const TileComponent& t = e->getComponent<TileComponent>();
            if (!t.colison) continue; // a lock, already among the passable tiles
            ++blocking;
            cells.insert(
                {static_cast<int>(t.transform->position.x), static_cast<int>(t.transform->position.y)});
        }
        EXPECT_EQ(tiles.size() + blocking, 400u) << "one tile per cell";
        EXPECT_EQ(cells.size(), 400u) << "every cell of the 20 x 20 grid covered";
        frames(50);
    }
}

// --- room data files with numbers that are no positions --------------------------------------------

TEST_F(GameTest, RoomDataOfHugeNegativeOrGarbageNumbersRemovesOnlyListedStars) {
    // A room of stars: one at every tile position.
    std::string starRoom;
    for (int r = 0; r < 20; ++r) starRoom += "a a a a a a a a a a a a a a a a a a a a\n";
    writeFile("stars.map", starRoom);

    const struct {
        std::string records;
        std::set<std::pair<int, int>> removed;
    } cases[] = {
        {"99999999999999999999,0\n0,0\n", {}}, // too big for an int: reading stops at once
        {"-35,-35\n0,0\n", {{0, 0}}},
        {"-2147483648,35\n35,35\n", {{35, 35}}},
        {"2147483647,2147483647\n35,0", {{35, 0}}},
        {"0,0\ngarbage\n35,0\n", {{0, 0}}},
        {"70,\n\n\n35\n", {{70, 35}}}, // whitespace before each number is skipped
        {"1e999,0\n", {}},             // 1, then 'e' skipped, then 999
        {"0.5,0\n", {}},               // 0, then '.' skipped, then 5
        {std::string("\0\0\0,\xFF\xFE", 6), {}},
        {"35;0 665|665\n", {{35, 0}, {665, 665}}},
    };
    frame();
    for (const auto& c : cases) {
        SCOPED_TRACE("records '" + c.records + "'");
        writeFile("data/odd", c.records);
        const std::set<Entity*> oldRoom(stars.begin(), stars.end());
        Map::LoadMap("stars.map", "data/odd", "res/img/bg/bg.png", 20, 20);
        std::set<std::pair<int, int>> removed;
        for (Entity* s : stars) {
            if (s->isActive() || oldRoom.count(s) != 0) continue;
            const Vector2D p = s->getComponent<TransformComponent>().position;
            removed.insert({static_cast<int>(p.x), static_cast<int>(p.y)});
        }
        manager.refresh();
        EXPECT_EQ(removed, c.removed);
        EXPECT_EQ(stars.size(), 400u - c.removed.size());
        EXPECT_FALSE(starfile.is_open());
    }
    // A room data path that names a folder reads as no records.
    fs::create_directory("data/folder");
    Map::LoadMap("stars.map", "data/folder", "res/img/bg/bg.png", 20, 20);
    manager.refresh();
    EXPECT_EQ(stars.size(), 400u);
}

// --- a flood of events ----------------------------------------------------------------------------

// More key events than SDL's queue holds arrive before one frame: the surplus is refused by SDL, the
// game takes one event per frame as ever and plays on.
TEST_F(GameTest, FloodOfEventsInOneFrameIsTakenOneAFrame) {
    frame();
    const SDL_Keycode keys[] = {SDLK_UP, SDLK_DOWN, SDLK_LEFT,  SDLK_RIGHT, SDLK_w, SDLK_a,
                                SDLK_s,  SDLK_d,    SDLK_SPACE, SDLK_e,     SDLK_r};
    std::mt19937 rng(11);
    int accepted = 0;
    for (int i = 0; i < 70000; ++i) {
        SDL_Event e{};
        e.type = (rng() & 1) != 0 ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = keys[rng() % std::size(keys)];
        e.key.repeat = (rng() % 4 == 0) ? 1 : 0;
        accepted += SDL_PushEvent(&e) == 1;
    }
    EXPECT_GT(accepted, 1000);
    const int queued = SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
    frames(500);
    const int left = SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
    EXPECT_GE(left, queued - 500) << "one event a frame";
    EXPECT_TRUE(game.running());
    EXPECT_LT(manager.entityCount(), 3000u) << "shots fired by the flood leave the world";
}

// --- pictures that declare an absurd size -----------------------------------------------------------

namespace {

// A PNG of a few dozen bytes whose header declares `w` x `h` RGBA pixels, followed by one tiny block
// of image data: a decoder that trusts the header makes room for every declared pixel first.
std::string pngDeclaring(std::uint32_t w, std::uint32_t h) {
    auto crc32 = [](const std::string& bytes) {
        std::uint32_t crc = 0xFFFFFFFFu;
        for (unsigned char b : bytes) {
            crc ^= b;
            for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        return crc ^ 0xFFFFFFFFu;
    };
    auto u32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                           static_cast<char>(v)};
    };
    auto chunk = [&](const std::string& type, const std::string& data) {
        return u32(static_cast<std::uint32_t>(data.size())) + type + data + u32(crc32(type + data));
    };
    const std::string header = u32(w) + u32(h) + std::string("\x08\x06\x00\x00\x00", 5);
    const std::string zlibOfOneZero("\x78\x9c\x63\x00\x00\x00\x01\x00\x01", 9);
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", zlibOfOneZero) +
           chunk("IEND", "");
}

// The resident memory of this process in KiB: now, or at its peak since resetPeakMemory.
long memoryKib(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::string(field).size()));
    }
    return -1;
}
void resetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

} // namespace

// The start room's background declares 16384 x 16384 pixels (a gigabyte once decoded): it is
// refused from its header, so the room builds at once without that memory and the game plays on
// with no background.
TEST_F(UnpreparedGame, BackgroundDeclaringAHugeSizeIsRefusedAndTheGameRunsOn) {
    start(false, [] {
        fs::create_directories("data");
        fs::create_directories("res/img/bg");
        writeFile("res/img/bg/sunflower2.png", pngDeclaring(16384, 16384));
    });
    resetPeakMemory();
    const long before = memoryKib("VmRSS:");
    const auto started = std::chrono::steady_clock::now();
    frame();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    const long grownKib = memoryKib("VmHWM:") - before;
    RecordProperty("start_room_build_ms", std::to_string(ms));
    RecordProperty("start_room_peak_growth_kib", std::to_string(grownKib));
    EXPECT_TRUE(maploaded);
    EXPECT_EQ(tiles.size(), 400u);
    EXPECT_LT(grownKib, 128 * 1024) << "the build's memory peak grew by " << grownKib << " KiB";
    EXPECT_LT(ms, 10000.0) << "a guard against a build that decodes the picture";
    playThenQuit();
}

// --- named pipes in place of files ----------------------------------------------------------------

namespace {

// Runs `body` in a child process that an alarm ends after `seconds`, and gives its exit status, or
// 128 plus the number of the signal that ended it.
int inGuardedChild(unsigned seconds, const std::function<int()>& body) {
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        alarm(seconds);
        const int status = body();
        std::cout.flush();
        std::fflush(nullptr);
        _exit(status);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace

// data/0-0 is a named pipe that nothing ever opens from the other end. Opening it would wait for
// ever (and the quit's reset would then hang past SIGTERM): it counts as a room data file that
// cannot be opened. The start room builds, a pickup is taken without a record, and Escape's reset
// empties the other files and leaves the pipe alone.
TEST_F(UnpreparedGame, NamedPipeAsRoomDataFileNeitherStallsTheBuildNorTheReset) {
    const int status = inGuardedChild(20, [this] {
        start(true, [] {
            fs::create_directory("data");
            mkfifo("data/0-0", 0600);
        });
        int failed = 0;
        frame();
        if (!maploaded || Game::getcurrentpathc() != "data/0-0") failed |= 1;
        Map::AddTile('a', 350, 350);
        Entity* star = &manager.entityAt(manager.entityCount() - 1);
        frame();
        if (star->isActive()) failed |= 2;
        frames(30); // the start-up's window events go first
        key(SDLK_ESCAPE);
        if (game.running()) failed |= 4;
        if (!fs::is_fifo("data/0-0") || !fs::is_regular_file("data/0-1") || fs::file_size("data/0-1") != 0 ||
            !fs::is_regular_file("data/flower12"))
            failed |= 8;
        game.clean();
        TearDown();
        return failed;
    });
    EXPECT_EQ(status, 0) << "1: the start room was not built, 2: the star was not taken, 4: Escape did not "
                            "quit, 8: the reset did not finish, 142: the alarm ended a stalled game";
}

// The map, the background, the font, a sound effect, a music track and the player's picture are
// named pipes: each counts as a file that cannot be read, and the game starts, builds a floor room,
// plays and quits.
TEST_F(UnpreparedGame, NamedPipesAsMediaAndMapFilesDoNotStallTheGame) {
    const int status = inGuardedChild(20, [this] {
        start(false, [] {
            fs::create_directory("data");
            for (const char* d : {"res/map", "res/img/bg", "res/audio/sfx", "res/audio/bgm"})
                fs::create_directories(d);
            for (const char* p : {"res/COMIC.TTF", "res/audio/sfx/star.wav", "res/audio/bgm/title.wav",
                                  "res/img/player.png", "res/img/bg/sunflower2.png", "res/map/0-0"})
                mkfifo(p, 0600);
        });
        int failed = 0;
        frame();
        if (!maploaded || tiles.size() != 400) failed |= 1;
        frames(30); // the start-up's window events go first
        key(SDLK_ESCAPE);
        if (game.running()) failed |= 4;
        game.clean();
        TearDown();
        return failed;
    });
    EXPECT_EQ(status, 0) << "1: the start room is not 400 floor tiles, 4: Escape did not quit, 142: the "
                            "alarm ended a stalled game";
}
