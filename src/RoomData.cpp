// Room data files: the positions of the pickups already taken, one "x,y" record per line.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <system_error>

#include "ECS/TransformComponent.h"
#include "Game.h"
#include "Map.h"
#include "RegularFile.h"

// Reads records (x, one skipped separator, y) until the first one that does not parse, and removes
// every pickup standing at a recorded position.
void Game::deletestars(const char* file) {
    // Only read, so it is opened read-only: a read-only installation keeps its records. Anything but a
    // regular file (a named pipe would wait for a writer) reads as a missing one.
    if (isRegularFile(file)) starfile.open(file, std::ios::in);
    if (starfile.is_open()) {
        int x = 0;
        int y = 0;
        while (starfile >> x) {
            starfile.get();
            if (!(starfile >> y)) break;
            for (Entity* s : stars) {
                const Vector2D& p = s->getComponent<TransformComponent>().position;
                if (static_cast<double>(p.x) == x && static_cast<double>(p.y) == y) s->destroy();
            }
        }
    }
    starfile.close();
    starfile.clear();
}

namespace {

// Whether the file of `size` bytes at `path` ends with a line end; an empty file counts as ending
// with one.
bool endsWithLineEnd(const std::string& path, std::uintmax_t size) {
    if (size == 0) return true;
    std::ifstream in(path, std::ios::in | std::ios::binary);
    in.seekg(-1, std::ios::end);
    return in.get() == '\n';
}

} // namespace

// Every record is one whole line: it starts a line of its own after a last record without a line
// end, and a write that cannot complete (a full disk) is cut off again, so that the reader, which
// stops at the first record it cannot read, never meets a merged or torn one. The record is flushed
// at once, so that a room built in the same frame sees it and a kill right after loses nothing.
void Game::recordpickup(std::ofstream& file, const Vector2D& position) {
    // A collider writes at most one record.
    if (file.is_open()) return;
    const std::string path = getcurrentpathc();
    if (!isRegularOrAbsent(path.c_str())) return;
    file.open(path, std::ios::out | std::ios::app);
    if (!file.is_open()) return;

    std::error_code ec;
    const std::uintmax_t before = std::filesystem::file_size(path, ec);
    if (ec) return;
    std::ostringstream record;
    if (!endsWithLineEnd(path, before)) record << '\n';
    record << position.x << "," << position.y << '\n';
    file << record.str() << std::flush;
    if (file.good()) return;
    file.close();
    std::filesystem::resize_file(path, before, ec);
}

void Game::removealldata() {
    static const char* const allData[] = {
        "data/0-0",      "data/0-1",      "data/0-n1",    "data/0-n2",    "data/1-0",     "data/1-1",
        "data/1-n1",     "data/1-n2",     "data/2-0",     "data/2-n2",    "data/n1-0",    "data/n1-1",
        "data/n1-n1",    "data/4-n2",     "data/n3-1",    "data/flower1", "data/flower2", "data/flower3",
        "data/flower4",  "data/flower5",  "data/flower6", "data/flower7", "data/flower8", "data/flower9",
        "data/flower10", "data/flower11", "data/flower12"};
    std::cout << "deleted" << std::endl;
    for (const char* path : allData) Map::deleteData(path);
    kred = kblue = kgreen = false;
}

void Game::removekeydata() {
    static const char* const keyData[] = {"data/0-n2", "data/4-n2", "data/n3-1", "data/flower10",
                                          "data/flower6"};
    for (const char* path : keyData) Map::deleteData(path);
}
