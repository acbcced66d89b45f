#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <SDL.h>

#include <gtest/gtest.h>

#include "common/files.h"
#include "common/headless.h"
#include "platform/entry.h"

namespace fs = std::filesystem;

namespace {

// Everything `err` received since it was opened.
std::string written(std::FILE* err) {
    std::fflush(err);
    std::rewind(err);
    std::string text;
    for (int c = std::fgetc(err); c != EOF; c = std::fgetc(err)) text.push_back(static_cast<char>(c));
    return text;
}

int countLines(const std::string& text) {
    int n = 0;
    for (char c : text) n += c == '\n' ? 1 : 0;
    return n;
}

std::vector<std::string> linesContaining(const std::string& text, const std::string& part) {
    std::vector<std::string> found;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.find(part) != std::string::npos) found.push_back(line);
    return found;
}

// Runs the test in `start` as the working directory, and goes back where it was afterwards.
class GameDirectory : public ::testing::Test {
protected:
    headless::ScratchDir tmp{"gamedir"};
    fs::path start;
    fs::path program;
    fs::path previous = fs::current_path();
    std::FILE* err = std::tmpfile();

    void SetUp() override {
        start = tmp.dir() / "start";
        program = tmp.dir() / "program";
        fs::create_directories(start);
        fs::create_directories(program);
        fs::current_path(start);
    }
    void TearDown() override {
        fs::current_path(previous);
        std::fclose(err);
    }
};

} // namespace

TEST_F(GameDirectory, StaysWhereResIs) {
    fs::create_directory(start / "res");
    fs::create_directory(program / "res");
    EXPECT_TRUE(entry::enterGameDirectory(program.c_str(), err));
    EXPECT_EQ(fs::current_path(), start);
    EXPECT_EQ(written(err), "");
}

TEST_F(GameDirectory, ChangesToTheProgramsFolderWhenOnlyItHasRes) {
    fs::create_directory(program / "res");
    fs::create_directory(start / "data");
    EXPECT_TRUE(entry::enterGameDirectory((program.string() + "/").c_str(), err));
    EXPECT_EQ(fs::current_path(), program);
    EXPECT_EQ(written(err), "");
}

TEST_F(GameDirectory, WithoutResAnywhereSaysSoInOneLineNamingBothFolders) {
    std::ofstream(program / "res") << "a file, not a folder\n";
    EXPECT_FALSE(entry::enterGameDirectory(program.c_str(), err));
    EXPECT_EQ(fs::current_path(), start);
    const std::string text = written(err);
    EXPECT_EQ(countLines(text), 1) << text;
    EXPECT_NE(text.find(start.string()), std::string::npos) << text;
    EXPECT_NE(text.find(program.string()), std::string::npos) << text;
    EXPECT_NE(text.find("start the game from its own folder"), std::string::npos) << text;
    EXPECT_TRUE(fs::is_empty(start));
}

TEST_F(GameDirectory, WithoutAProgramFolderNamesTheWorkingDirectory) {
    EXPECT_FALSE(entry::enterGameDirectory(nullptr, err));
    EXPECT_EQ(fs::current_path(), start);
    const std::string text = written(err);
    EXPECT_EQ(countLines(text), 1) << text;
    EXPECT_NE(text.find(start.string()), std::string::npos) << text;
}

namespace {

// The built program, copied into a folder of the test's own (so that its own folder is that one, and
// the shared game directory's data/ is never touched), started from another folder with SDL's dummy
// drivers and ended with an interrupt, which SDL turns into a quit.
class ProgramStartedElsewhere : public ::testing::Test {
protected:
    headless::ScratchDir tmp{"gamedir"};
    fs::path start = tmp.dir() / "start";
    fs::path gameDir = tmp.dir() / "game";
    pid_t pid = -1;

    void SetUp() override {
        fs::create_directories(start);
        fs::create_directories(gameDir);
        fs::copy_file(QUORVEL_GAME_DIR "/quorvel", gameDir / "quorvel");
    }
    void TearDown() override {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }

    void launch() {
        pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            if (chdir(start.c_str()) != 0) _exit(90);
            if (freopen((tmp.dir() / "stdout").c_str(), "w", stdout) == nullptr) _exit(91);
            if (freopen((tmp.dir() / "stderr").c_str(), "w", stderr) == nullptr) _exit(91);
            execl((gameDir / "quorvel").c_str(), "quorvel", static_cast<char*>(nullptr));
            _exit(92);
        }
    }

    // Waits up to 30 s for `ready` while the game runs; false when it ended first or never got there.
    bool runningUntil(const std::function<bool()>& ready) {
        for (int i = 0; i < 600; ++i) {
            if (waitpid(pid, nullptr, WNOHANG) != 0) {
                pid = -1;
                return false;
            }
            if (ready()) return true;
            SDL_Delay(50);
        }
        return false;
    }

    fs::path workingDirectory() const { return fs::read_symlink("/proc/" + std::to_string(pid) + "/cwd"); }

    // Interrupts the game and returns its exit status, or -1 when it did not exit by itself.
    int quit() {
        kill(pid, SIGINT);
        int status = 0;
        for (int i = 0; i < 600; ++i) {
            if (waitpid(pid, &status, WNOHANG) == pid) {
                pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            SDL_Delay(50);
        }
        return -1;
    }

    std::string out() const { return readFile(tmp.dir() / "stdout"); }
    std::string err() const { return readFile(tmp.dir() / "stderr"); }
};

} // namespace

TEST_F(ProgramStartedElsewhere, RunsFromItsOwnFolderAndLoadsItsRes) {
    fs::create_directory_symlink(QUORVEL_GAME_DIR "/res", gameDir / "res");
    launch();
    // The game makes data/ right after SDL has started (and taken over the interrupt signal).
    ASSERT_TRUE(runningUntil([&] { return fs::exists(gameDir / "data"); })) << err();
    EXPECT_EQ(workingDirectory(), gameDir);
    SDL_Delay(200);
    EXPECT_EQ(quit(), 0);
    EXPECT_TRUE(fs::is_empty(start)) << "nothing is left where the game was started";
    EXPECT_NE(out().find("4 Sound is Ready, path: res/audio/sfx/xw.wav"), std::string::npos) << out();
    EXPECT_EQ(err().find("Couldn't"), std::string::npos) << "every sound loads from the game's res/:\n"
                                                         << err();
    EXPECT_EQ(err().find("res/ folder"), std::string::npos) << err();
}

TEST_F(ProgramStartedElsewhere, WithoutResAnywhereSaysWhereItLookedAndLeavesNoData) {
    launch();
    // The last music track failing to load means SDL is up and start-up is over.
    ASSERT_TRUE(runningUntil([&] { return err().find("Couldn't load audio") != std::string::npos; }))
        << err();
    EXPECT_EQ(workingDirectory(), start);
    SDL_Delay(200);
    EXPECT_EQ(quit(), 0) << "the game runs on without its files and quits normally";
    EXPECT_TRUE(fs::is_empty(start));
    EXPECT_FALSE(fs::exists(gameDir / "data"));
    const std::vector<std::string> said = linesContaining(err(), "start the game from its own folder");
    ASSERT_EQ(said.size(), 1u) << err();
    EXPECT_NE(said[0].find(start.string()), std::string::npos) << said[0];
    EXPECT_NE(said[0].find(gameDir.string()), std::string::npos) << said[0];
}
