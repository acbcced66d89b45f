// The real program in a real X window: build/game/quorvel started in a copy of the game directory on
// a virtual X server (Xvfb), driven by xdotool through the intro and into the next room, photographed
// with ImageMagick's import, and closed with Escape.

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "common/files.h"

extern char** environ;

#ifdef __SANITIZE_ADDRESS__
#define XVFB_TEST_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define XVFB_TEST_UNDER_ASAN 1
#endif
#endif

namespace fs = std::filesystem;

namespace {

using namespace std::chrono_literals;

bool onPath(const char* tool) {
    const std::string command = std::string("command -v ") + tool + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// Starts `argv` in `cwd` with this process's environment changed by `set` (NAME=value); its output
// goes to `log`. `keepFd` stays open in the child.
pid_t spawn(const std::vector<std::string>& argv, const fs::path& cwd, const std::vector<std::string>& set,
            const fs::path& log, int keepFd = -1) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        bool drop = false;
        for (const std::string& s : set) drop = drop || name == s.substr(0, s.find('='));
        if (!drop) env.push_back(entry);
    }
    env.insert(env.end(), set.begin(), set.end());

    const pid_t pid = fork();
    if (pid != 0) return pid;
    // The child, until exec.
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    if (chdir(cwd.c_str()) != 0) _exit(126);
    const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out >= 0) {
        dup2(out, 1);
        dup2(out, 2);
    }
    for (int fd = 3; fd < 256; ++fd) {
        if (fd != keepFd && fd != out) close(fd);
    }
    execvpe(args[0], args.data(), envp.data());
    _exit(127);
}

// Waits up to `limit` for the child to end. Returns its wait status, or -1 if it is still running.
int waitFor(pid_t pid, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return status;
        std::this_thread::sleep_for(50ms);
    }
    return -1;
}

void stop(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    if (waitFor(pid, 3000ms) == -1) {
        kill(pid, SIGKILL);
        waitFor(pid, 3000ms);
    }
}

struct Picture {
    bool loaded = false;
    int width = 0;
    int height = 0;
    std::vector<Uint32> pixels; // 0xRRGGBB

    std::size_t distinctColours() const { return std::set<Uint32>(pixels.begin(), pixels.end()).size(); }
    // Whether at least `n` colours show; stops looking once it has found them, as it is asked while
    // the game runs.
    bool hasColours(std::size_t n) const {
        std::vector<Uint32> seen;
        for (Uint32 p : pixels) {
            if (std::find(seen.begin(), seen.end(), p) != seen.end()) continue;
            seen.push_back(p);
            if (seen.size() >= n) return true;
        }
        return false;
    }
    double litShare() const {
        std::size_t lit = 0;
        for (Uint32 p : pixels) lit += p != 0;
        return pixels.empty() ? 0.0 : static_cast<double>(lit) / static_cast<double>(pixels.size());
    }
    double shareDifferentFrom(const Picture& other) const {
        if (other.pixels.size() != pixels.size() || pixels.empty()) return 1.0;
        std::size_t differ = 0;
        for (std::size_t i = 0; i < pixels.size(); ++i) differ += pixels[i] != other.pixels[i];
        return static_cast<double>(differ) / static_cast<double>(pixels.size());
    }
};

Picture readPicture(const fs::path& path) {
    Picture p;
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (raw == nullptr) return p;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(raw);
    if (s == nullptr) return p;
    p.loaded = true;
    p.width = s->w;
    p.height = s->h;
    for (int y = 0; y < s->h; ++y) {
        const Uint32* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) p.pixels.push_back(row[x] & 0xFFFFFFu);
    }
    SDL_FreeSurface(s);
    return p;
}

class RealWindow : public ::testing::Test {
protected:
    fs::path dir;
    pid_t xvfb = -1;
    pid_t game = -1;
    std::string display;

    void SetUp() override {
        char pattern[] = "/tmp/quorvel-xvfb-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }

    void TearDown() override {
        stop(game);
        stop(xvfb);
        std::error_code ignored;
        if (!HasFailure()) fs::remove_all(dir, ignored);
    }

    // An X server on a display it picks itself, free of any other.
    void startXvfb() {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        xvfb = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1024x768x24",
                      "-nolisten", "tcp", "-noreset"},
                     dir, {}, dir / "xvfb.log", fds[1]);
        close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        while (poll(&p, 1, 10000) > 0) {
            char c = 0;
            if (read(fds[0], &c, 1) != 1 || c == '\n') break;
            number.push_back(c);
        }
        close(fds[0]);
        ASSERT_FALSE(number.empty()) << "Xvfb did not start:\n" << readFile(dir / "xvfb.log");
        display = ":" + number;
    }

    // Runs an X client of the virtual display; true when it succeeded.
    bool x(const std::string& command) {
        const std::string line =
            "DISPLAY=" + display + " " + command + " >>'" + (dir / "x.log").string() + "' 2>&1";
        return std::system(line.c_str()) == 0;
    }

    // Screenshots every `interval` until one satisfies `done`, for at most `limit`; returns the last one
    // taken. A loaded machine may take a while to map the window, draw its frames or follow a key.
    template <typename Done>
    Picture screenshotWhen(const std::string& name, Done done, std::chrono::milliseconds interval = 250ms,
                           std::chrono::milliseconds limit = 30000ms) {
        const auto end = std::chrono::steady_clock::now() + limit;
        Picture shot;
        do {
            shot = screenshot(name);
            if (shot.loaded && done(shot)) break;
            // A screenshot holds up the X server and so the game for a moment.
            std::this_thread::sleep_for(interval);
        } while (std::chrono::steady_clock::now() < end);
        return shot;
    }

    // A drawn picture: lit and colourful.
    static bool drawn(const Picture& p) { return p.litShare() > 0.25 && p.hasColours(8); }

    Picture drawnScreenshot(const std::string& name) { return screenshotWhen(name, drawn); }

    Picture screenshot(const std::string& name) {
        const fs::path file = dir / (name + ".png");
        EXPECT_TRUE(x("import -window root '" + file.string() + "'")) << readFile(dir / "x.log");
        return readPicture(file);
    }

    void key(const std::string& keys) {
        EXPECT_TRUE(x("xdotool key --delay 120 " + keys)) << readFile(dir / "x.log");
    }
};

} // namespace

TEST_F(RealWindow, TitleAndRoomAreDrawnAndEscapeResetsTheProgress) {
#ifdef XVFB_TEST_UNDER_ASAN
    // Under X11, LeakSanitizer reports allocations that the X11 driver and D-Bus keep to the end, some
    // of them made by a library already unloaded at exit, which no suppression file can name; the
    // normal build runs this test.
    GTEST_SKIP() << "the real window runs in the normal build only: the X11 driver's exit-time leaks "
                    "cannot be told apart under LeakSanitizer";
#endif
    // These tools come with scripts/deps.sh; a machine without them must not pass for a tested one.
    for (const char* tool : {"Xvfb", "xdotool", "import"}) {
        ASSERT_TRUE(onPath(tool)) << tool
                                  << " is missing: run scripts/deps.sh (packages xvfb, xdotool, imagemagick)";
    }

    // --- a copy of the game directory, its progress seeded with records ---------------------------------
    const fs::path gameDir = dir / "game";
    fs::copy(QUORVEL_GAME_DIR, gameDir, fs::copy_options::recursive);
    fs::remove_all(gameDir / "data");
    fs::create_directory(gameDir / "data");
    for (const std::string& name : resetFiles) writeFile(gameDir / name, "665,665\n");
    for (const std::string& name : keptFiles) writeFile(gameDir / name, "0,0\n35,70\n");

    // --- the program on a virtual screen
    // ---------------------------------------------------------------------
    ASSERT_NO_FATAL_FAILURE(startXvfb());
    const std::vector<std::string> env = {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11",
                                          "SDL_AUDIODRIVER=dummy"};
    game = spawn({(gameDir / "quorvel").string()}, gameDir, env, dir / "game.log");
    bool windowShown = false;
    for (int i = 0; i < 100 && !windowShown; ++i) {
        windowShown = x("xdotool search --onlyvisible --name 'Quorvel demo'");
        if (!windowShown) std::this_thread::sleep_for(100ms);
    }
    ASSERT_TRUE(windowShown) << "no window named 'Quorvel demo' appeared:\n" << readFile(dir / "game.log");
    x("xdotool search --onlyvisible --name 'Quorvel demo' windowfocus --sync");

    // --- the title
    // --------------------------------------------------------------------------------------------
    const Picture title = drawnScreenshot("title");
    ASSERT_TRUE(title.loaded);
    EXPECT_GT(title.litShare(), 0.25) << "the title screen is mostly black";
    EXPECT_GE(title.distinctColours(), 8u) << "the title screen is nearly blank";

    // --- through the intro and into the next room
    // -------------------------------------------------------------
    // Each press of E changes the full-screen picture; the third one leaves the start room in view.
    Picture shown = title;
    for (int press = 1; press <= 3; ++press) {
        key("e");
        const Picture before = shown;
        shown = screenshotWhen("intro" + std::to_string(press), [&](const Picture& p) {
            return drawn(p) && p.shareDifferentFrom(before) > 0.2;
        });
        ASSERT_GT(shown.shareDifferentFrom(before), 0.2) << "press " << press << " of E changed nothing";
    }
    const Picture start = shown;
    // The start room is open to the right along the player's row. Walking in it (the player, the
    // animated stars) changes a few hundredths of the screen; the next room, laid out otherwise,
    // about a sixth.
    auto nextRoomShows = [&](const Picture& p) { return p.shareDifferentFrom(start) > 0.1; };
    EXPECT_TRUE(x("xdotool keydown Right"));
    // Looked at once a second: screenshots taken more often slow the walk down on a loaded machine.
    const Picture room = screenshotWhen(
        "room", [&](const Picture& p) { return drawn(p) && nextRoomShows(p); }, 1000ms);
    EXPECT_TRUE(x("xdotool keyup Right"));
    ASSERT_TRUE(room.loaded);
    EXPECT_TRUE(nextRoomShows(room)) << "the player did not reach the next room";
    EXPECT_GT(room.litShare(), 0.25) << "the room is mostly black";
    EXPECT_GE(room.distinctColours(), 8u) << "the room is nearly blank";
    EXPECT_GT(room.shareDifferentFrom(title), 0.2) << "the title still covers the screen";

    // --- Escape quits with the full progress reset
    // ------------------------------------------------------------
    key("Escape");
    const int status = waitFor(game, 10000ms);
    ASSERT_NE(status, -1) << "the game did not quit on Escape:\n" << readFile(dir / "game.log");
    game = -1;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "exit status " << status << ":\n"
                                                               << readFile(dir / "game.log");
    for (const std::string& name : resetFiles) {
        const fs::path file = gameDir / name;
        EXPECT_TRUE(fs::is_regular_file(file)) << name;
        EXPECT_EQ(readFile(file), "") << name << " is not empty after the reset";
    }
    for (const std::string& name : keptFiles) EXPECT_EQ(readFile(gameDir / name), "0,0\n35,70\n") << name;
}
