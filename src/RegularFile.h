#pragma once

// Guards for opening the game's files. Opening anything but a regular file can stall the game: a
// named pipe waits in open for a writer or reader that may never come. Whatever else stands at a path
// (a pipe, a directory, a device) is therefore treated as a file that cannot be opened.

// True when `path` names a regular file, symbolic links followed.
bool isRegularFile(const char* path);
// For writers, which create a missing file: also true when nothing stands at `path` yet.
bool isRegularOrAbsent(const char* path);
