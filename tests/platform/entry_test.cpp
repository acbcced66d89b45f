/*
 * Tests the entry layer that rewrites process arguments as UTF-8 before calling the game's main. A
 * table of byte strings checks `utf8Arguments`: valid UTF-8 comes back unchanged, while each byte
 * of invalid input (lone Latin-1, truncated, overlong, surrogate, above U+10FFFF) becomes that
 * Latin-1 character encoded in UTF-8. `run` is given an allocator, so failing allocators can
 * simulate running out of memory. It is also given `recordingMain` as the game's main, which
 * stores what it received in the shared `seen` record; each run test resets that record first.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/entry.h"

namespace {

// Makes even the first allocation fail.
void* failingAllocator(std::size_t) { return nullptr; }

// Fails from the third allocation on: the vector and the first argument are made, the second is not.
int allocations = 0;
void* failsOnThird(std::size_t n) { return ++allocations >= 3 ? nullptr : std::malloc(n); }

struct Seen {
    bool called = false;
    int argc = -1;
    std::vector<std::string> args;
    bool terminated = false;
} seen;

int recordingMain(int argc, char** argv) {
    seen.called = true;
    seen.argc = argc;
    for (int i = 0; i < argc; ++i) seen.args.emplace_back(argv[i]);
    // Holds only when the array has the null entry after the last argument that C's main expects
    // at argv[argc].
    seen.terminated = argv[argc] == nullptr;
    // A distinct status, so the test can tell that `run` passes the game's own return value
    // through.
    return 7;
}

// No display: the out-of-memory message box cannot open, and so cannot wait for a click.
void noDisplay() {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "dummy", 1);
}

} // namespace

TEST(Entry, Utf8ArgumentsKeepUtf8AndReadOtherBytesAsLatin1) {
    const struct {
        const char* in;
        const char* out;
        const char* what;
    } cases[] = {
        {"quorvel", "quorvel", "ASCII"},
        {"", "", "empty"},
        {"caf\xC3\xA9", "caf\xC3\xA9", "two-byte UTF-8"},
        {"\xE2\x82\xAC\xF0\x9F\x98\x80", "\xE2\x82\xAC\xF0\x9F\x98\x80", "three- and four-byte UTF-8"},
        {"caf\xE9", "caf\xC3\xA9", "Latin-1 e acute"},
        {"\xFF\xA3", "\xC3\xBF\xC2\xA3", "Latin-1 y diaeresis and pound"},
        {"\xE2\x82\xA3", "\xE2\x82\xA3", "valid French franc sign"},
        {"\xE2\x82", "\xC3\xA2\xC2\x82", "truncated sequence"},
        {"\xC0\xAF", "\xC3\x80\xC2\xAF", "overlong encoding"},
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80", "surrogate"},
        {"\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xC2\x80\xC2\x80", "beyond U+10FFFF"},
    };
    std::vector<char*> argv;
    for (const auto& c : cases) argv.push_back(const_cast<char*>(c.in));
    const int argc = static_cast<int>(argv.size());

    char** args = entry::utf8Arguments(argc, argv.data(), std::malloc);
    ASSERT_NE(args, nullptr);
    for (int i = 0; i < argc; ++i) EXPECT_EQ(std::string(args[i]), cases[i].out) << cases[i].what;
    EXPECT_EQ(args[argc], nullptr) << "the vector ends with a null entry";
    entry::freeArguments(argc, args);
}

TEST(Entry, RunWithoutMemoryFailsWithoutStartingTheGame) {
    noDisplay();
    char name[] = "quorvel";
    char arg[] = "caf\xE9";
    char* argv[] = {name, arg, nullptr};
    for (entry::Allocator allocate : {&failingAllocator, &failsOnThird}) {
        // The counter is global, so without this reset `failsOnThird` would fail from its first
        // call.
        allocations = 0;
        seen = Seen{};
        EXPECT_NE(entry::run(2, argv, recordingMain, allocate), 0);
        EXPECT_FALSE(seen.called);
    }
}

TEST(Entry, RunHandsTheConvertedArgumentsToTheGame) {
    char name[] = "quorvel";
    // Byte E9 alone is invalid UTF-8, so the game must receive it re-encoded as the two bytes C3
    // A9.
    char arg[] = "caf\xE9";
    char* argv[] = {name, arg, nullptr};
    seen = Seen{};
    EXPECT_EQ(entry::run(2, argv, recordingMain, std::malloc), 7) << "the game's status is the process's";
    ASSERT_TRUE(seen.called);
    EXPECT_EQ(seen.argc, 2);
    EXPECT_EQ(seen.args, (std::vector<std::string>{"quorvel", "caf\xC3\xA9"}));
    EXPECT_TRUE(seen.terminated);
}
