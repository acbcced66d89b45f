#pragma once

#include <cstddef>
#include <cstdio>

// Our stand-in for the platform's entry convention: the process entry hands its arguments to
// SDL_main as UTF-8 text.
namespace entry {

using Allocator = void* (*)(std::size_t);

// A new argument vector (argc entries and a null terminator) holding each argument as UTF-8:
// valid UTF-8 is kept as it is, any other byte is read as Latin-1. Null when memory runs out.
char** utf8Arguments(int argc, char** argv, Allocator allocate);
void freeArguments(int argc, char** args);

// Converts the arguments and calls `appMain` with them; on running out of memory shows the
// "Fatal Error" message box and returns a failure status without calling it.
int run(int argc, char** argv, int (*appMain)(int, char**), Allocator allocate);

// The game reads res/ and writes data/ relative to the working directory. When the working directory
// has no res/ folder and `programDir` (the program's own folder, may be null) has one, changes to
// `programDir`. When neither has one, writes one line to `err` that names both folders. Returns
// whether the working directory has a res/ folder afterwards.
bool enterGameDirectory(const char* programDir, std::FILE* err);

} // namespace entry
