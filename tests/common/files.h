#pragma once

// Files as the tests write and read them: whole files, room map files, the room data files that the
// progress resets touch, and running a block without root's privileges.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

inline void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One cell of a room map: its column and row (0 to 19) and its tile character.
struct Cell {
    int col;
    int row;
    char tile;
    Cell(int c, int r, char t) : col(c), row(r), tile(t) {}
    // The character first would still compile with the fields in the wrong order.
    Cell(char, int, int) = delete;
};

// The text of a 20 x 20 room map: floor everywhere but the given cells, cells separated by commas,
// each row ended by a line end.
inline std::string roomMap(const std::vector<Cell>& cells) {
    std::string grid(400, '.');
    for (const Cell& c : cells) grid[static_cast<std::size_t>(c.row * 20 + c.col)] = c.tile;
    std::string text;
    for (std::size_t i = 0; i < grid.size(); ++i) {
        text += grid[i];
        text += i % 20 == 19 ? '\n' : ',';
    }
    return text;
}

// The room data files that the full progress reset empties, those of them that the key reset empties
// too, and those that no reset touches; written down here independently of the game's own lists.
inline const std::vector<std::string> resetFiles = {
    "data/0-0",      "data/0-1",      "data/0-n1",    "data/0-n2",    "data/1-0",     "data/1-1",
    "data/1-n1",     "data/1-n2",     "data/2-0",     "data/2-n2",    "data/n1-0",    "data/n1-1",
    "data/n1-n1",    "data/4-n2",     "data/n3-1",    "data/flower1", "data/flower2", "data/flower3",
    "data/flower4",  "data/flower5",  "data/flower6", "data/flower7", "data/flower8", "data/flower9",
    "data/flower10", "data/flower11", "data/flower12"};
inline const std::vector<std::string> keyFiles = {"data/0-n2", "data/4-n2", "data/n3-1", "data/flower10",
                                                  "data/flower6"};
inline const std::vector<std::string> keptFiles = {"data/3-0",  "data/3-n1",    "data/3-n2", "data/2n-1",
                                                   "data/1-n3", "data/flower0", "data/4-0",  "data/boss"};

// Runs a block as the unprivileged user "nobody" when the tests run as root, so that file
// permissions hold (root may open a read-only file for writing).
class Unprivileged {
public:
    Unprivileged() : wasRoot(geteuid() == 0) {
        if (wasRoot) {
            EXPECT_EQ(seteuid(65534), 0);
        }
    }
    ~Unprivileged() {
        if (wasRoot) {
            EXPECT_EQ(seteuid(0), 0);
        }
    }
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;

private:
    bool wasRoot;
};
