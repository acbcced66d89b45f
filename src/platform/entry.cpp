/*
 * Implements the process entry helpers. run copies argv as UTF-8 with utf8Arguments, tells SDL
 * that main is ready, calls the application's main and then frees the copy. enterGameDirectory is
 * meant to choose the working directory before that. The vector and its strings are allocated
 * through the caller's allocator but released with std::free, so the allocator has to hand out
 * memory that std::free can release.
 */
#include "platform/entry.h"

#include <SDL.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace entry {

namespace {

// Length of the valid UTF-8 sequence starting at s, or 0 when the bytes there are not one.
std::size_t utf8SequenceLength(const unsigned char* s) {
    if (s[0] < 0x80) return 1;
    std::size_t n = 0;
    unsigned int min = 0;
    unsigned int cp = 0;
    if ((s[0] & 0xE0) == 0xC0) {
        n = 2, min = 0x80, cp = s[0] & 0x1F;
    } else if ((s[0] & 0xF0) == 0xE0) {
        n = 3, min = 0x800, cp = s[0] & 0x0F;
    } else if ((s[0] & 0xF8) == 0xF0) {
        n = 4, min = 0x10000, cp = s[0] & 0x07;
    } else {
        return 0;
    }
    // A terminator inside a sequence fails the continuation test, so reading stops there and never
    // passes the end of the string.
    for (std::size_t i = 1; i < n; ++i) {
        if ((s[i] & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (s[i] & 0x3F);
    }
    // Rejects overlong forms, code points past 0x10FFFF and UTF-16 surrogates. Example: C0 80
    // gives n = 2, min = 0x80 and cp = 0, which is below min, so the result is 0.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

std::string toUtf8(const char* arg) {
    std::string out;
    const unsigned char* s = reinterpret_cast<const unsigned char*>(arg);
    while (*s != 0) {
        const std::size_t n = utf8SequenceLength(s);
        if (n > 0) {
            out.append(reinterpret_cast<const char*>(s), n);
            s += n;
        } else {
            // Every byte reaching this branch is 0x80 or above, because smaller bytes were taken
            // as length 1. It is read as Latin-1 and written as two UTF-8 bytes: 0xE9 becomes C3
            // A9.
            out.push_back(static_cast<char>(0xC0 | (*s >> 6)));
            out.push_back(static_cast<char>(0x80 | (*s & 0x3F)));
            ++s;
        }
    }
    return out;
}

} // namespace

char** utf8Arguments(int argc, char** argv, Allocator allocate) {
    char** args = static_cast<char**>(allocate(sizeof(char*) * (static_cast<std::size_t>(argc) + 1)));
    if (args == nullptr) return nullptr;
    // Nulling every slot leaves the terminator args[argc] null once all arguments are copied.
    for (int i = 0; i <= argc; ++i) args[i] = nullptr;
    for (int i = 0; i < argc; ++i) {
        const std::string text = toUtf8(argv[i]);
        args[i] = static_cast<char*>(allocate(text.size() + 1));
        if (args[i] == nullptr) {
            // Frees the i strings already copied, then the vector itself.
            freeArguments(i, args);
            return nullptr;
        }
        std::memcpy(args[i], text.c_str(), text.size() + 1);
    }
    return args;
}

void freeArguments(int argc, char** args) {
    if (args == nullptr) return;
    for (int i = 0; i < argc; ++i) std::free(args[i]);
    std::free(args);
}

int run(int argc, char** argv, int (*appMain)(int, char**), Allocator allocate) {
    char** args = utf8Arguments(argc, argv, allocate);
    if (args == nullptr) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Fatal Error", "Out of memory - aborting", nullptr);
        return EXIT_FAILURE;
    }
    // appMain is called directly here rather than through SDL's own entry, so SDL is told that its
    // main setup is done.
    SDL_SetMainReady();
    const int status = appMain(argc, args);
    freeArguments(argc, args);
    return status;
}

bool enterGameDirectory(const char* programDir, std::FILE* err) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The error_code overloads do not throw; an error reads as "no such folder". A working
    // directory that already has res/ is kept.
    if (fs::is_directory("res", ec)) return true;
    // Taken before any change of folder, so the message names the folder the game was started
    // from.
    const std::string here = fs::current_path(ec).string();
    if (programDir != nullptr && fs::is_directory(fs::path(programDir) / "res", ec)) {
        // A change that fails falls through to the message.
        fs::current_path(programDir, ec);
        if (!ec) return true;
    }
    std::fprintf(err,
                 "quorvel: no res/ folder in the working directory %s nor in the program's folder %s; "
                 "start the game from its own folder\n",
                 here.c_str(), programDir != nullptr ? programDir : "(unknown)");
    return false;
}

} // namespace entry
