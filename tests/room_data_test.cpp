#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "common/rooms_helpers.h"
#include "ECS/TileComponent.h"
#include "ECS/TransformComponent.h"
#include "Game.h"
#include "Map.h"

namespace {

namespace fs = std::filesystem;

class RoomDataTest : public OwnResGameTest {
protected:
    void SetUp() override {
        OwnResGameTest::SetUp();
        if (HasFatalFailure()) return;
        fs::create_directory("maps");
        maploaded = true;
    }

    // Builds a room of floor with the given tiles and room data file.
    std::vector<Entity*> buildRoom(const std::vector<Cell>& cells, const std::string& data) {
        writeRoom(cells);
        return loadRoom(data);
    }
    static void writeRoom(const std::vector<Cell>& cells) { writeFile("maps/room", roomMap(cells)); }
    static std::vector<Entity*> loadRoom(const std::string& data) {
        Map::LoadMap("maps/room", data.c_str(), "res/img/bg/bg.png", 20, 20);
        return rooms::lastEntities(400);
    }
    static Entity* at(const std::vector<Entity*>& room, int col, int row) { return room[row * 20 + col]; }

    static bool exists(const std::string& p) { return fs::exists(p); }
};

} // namespace

// A record removes the new room's groupCoin entity at its position, whatever it is (a star, a shop
// item, a level exit), in the same build; tiles outside groupCoin at recorded positions stay.
TEST_F(RoomDataTest, RecordRemovesWhateverPickupStandsThere) {
    writeFile("data/taken", "350,175\n70,35\n105,105\n140,0\n175,0\n210,0\n245,0\n");
    struct Case {
        Cell cell;
        bool removed;
    };
    const Case cases[] = {
        {{10, 5, 'a'}, true}, {{2, 1, 's'}, true},  {{3, 3, 'x'}, true},  {{0, 0, 'm'}, false},
        {{4, 0, 'b'}, false}, {{5, 0, 'A'}, false}, {{6, 0, 'v'}, false}, {{7, 0, 'p'}, false},
    };
    std::vector<Cell> cells;
    for (const Case& c : cases) cells.push_back(c.cell);
    const auto room = buildRoom(cells, "data/taken");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("tile '") + c.cell.tile + "' at column " + std::to_string(c.cell.col) +
                     ", row " + std::to_string(c.cell.row));
        EXPECT_EQ(at(room, c.cell.col, c.cell.row)->isActive(), !c.removed);
    }
}

// Two rooms that share a room data file share their taken pickups: the star taken in one removes
// the pill at the same place in the other; a room with another data file keeps its pill.
TEST_F(RoomDataTest, RoomsSharingADataFileShareTheirRecords) {
    const auto first = buildRoom({{10, 5, 'a'}}, "data/shared");
    player.getComponent<TransformComponent>().position = Vector2D(350, 175);
    frame();
    EXPECT_FALSE(at(first, 10, 5)->isActive()) << "the player took the star";
    EXPECT_EQ(readFile("data/shared"), "350,175\n");

    const auto other = buildRoom({{10, 5, 'k'}, {0, 0, 'a'}}, "data/other");
    EXPECT_TRUE(at(other, 10, 5)->isActive()) << "a room with its own data file keeps its pill";
    const auto second = buildRoom({{10, 5, 'k'}, {0, 0, 'a'}}, "data/shared");
    EXPECT_FALSE(at(second, 10, 5)->isActive()) << "the shared record removes the pill";
    EXPECT_TRUE(at(second, 0, 0)->isActive());
}

// The reader skips white space before each number and exactly one character between them, and
// stops at the first record that does not read; the records before it take effect. Bad numbers
// never crash.
TEST_F(RoomDataTest, ReadsRecordsUntilTheFirstUnreadableOne) {
    struct Case {
        const char* text;
        bool centre; // the star at (350, 175) is removed
        int corner;  // the star at (0, 0) is removed: 1 yes, 0 no, -1 either
    };
    const Case cases[] = {
        {"350,175", true, 0},
        {"350;175\n", true, 0},
        {"350 175\n", true, 0},
        {"350,175\r\n0,0\r\n", true, 1},
        {"  350,\n 175\n\n\n0,0", true, 1},
        {"350,,175\n0,0\n", false, 0},
        {"0,0\nhello\n350,175\n", false, 1},
        {"0,0\n350\n", false, 1},
        {"-35,-70\n350,175\n", true, 0},
        {"350.0,175.0\n0,0\n", false, 0},
        {"0,0\n99999999999,175\n", false, 1},
        {"99999999999999999999999,-99999999999999999999\n350,175\n", false, -1},
        {"\x01\xff\x80\x7f\x0d", false, 0},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE("room data \"" + std::string(c.text) + "\"");
        const std::string data = "data/case" + std::to_string(i);
        writeFile(data, c.text);
        const auto room = buildRoom({{10, 5, 'a'}, {0, 0, 'a'}}, data);
        EXPECT_EQ(!at(room, 10, 5)->isActive(), c.centre);
        if (c.corner >= 0) {
            EXPECT_EQ(!at(room, 0, 0)->isActive(), c.corner == 1);
        }
        EXPECT_EQ(readFile(data), c.text) << "the reader writes nothing";
    }
}

// A missing or empty room data file removes nothing, and the reader does not create a missing one.
TEST_F(RoomDataTest, MissingOrEmptyFileRemovesNothing) {
    writeFile("data/empty", "");
    for (const char* data : {"data/absent", "data/empty"}) {
        SCOPED_TRACE(data);
        const auto room = buildRoom({{10, 5, 'a'}, {0, 0, 'a'}}, data);
        EXPECT_TRUE(at(room, 10, 5)->isActive());
        EXPECT_TRUE(at(room, 0, 0)->isActive());
        EXPECT_EQ(Game::getcurrentpathc(), data);
    }
    EXPECT_FALSE(exists("data/absent"));
}

// The room data file is only read: a read-only one still removes its pickups.
TEST_F(RoomDataTest, ReadOnlyFileStillRemovesItsPickups) {
    writeFile("data/locked", "350,175\n");
    fs::permissions("data/locked", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    writeRoom({{10, 5, 'a'}, {0, 0, 'a'}});
    std::vector<Entity*> room;
    {
        Unprivileged asNobody;
        room = loadRoom("data/locked");
    }
    EXPECT_FALSE(at(room, 10, 5)->isActive());
    EXPECT_TRUE(at(room, 0, 0)->isActive());
}

// The full progress reset prints its marker line, leaves its 27 files existing and empty (the missing
// ones created), forgets the three keys and leaves every other file as it was.
TEST_F(RoomDataTest, FullResetEmptiesItsFilesAndForgetsTheKeys) {
    for (const auto& f : resetFiles) writeFile(f, "350,175\n");
    for (const auto& f : keptFiles) writeFile(f, "350,175\n");
    writeFile("data/mine", "1,2\n");
    fs::remove("data/0-0");
    fs::remove("data/flower12");
    Game::key1true();
    Game::key2true();
    Game::key3true();

    testing::internal::CaptureStdout();
    Game::removealldata();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "deleted\n");

    for (const auto& f : resetFiles) {
        EXPECT_TRUE(exists(f)) << f;
        EXPECT_EQ(readFile(f), "") << f;
    }
    for (const auto& f : keptFiles) EXPECT_EQ(readFile(f), "350,175\n") << f;
    EXPECT_EQ(readFile("data/mine"), "1,2\n");
    EXPECT_FALSE(kred);
    EXPECT_FALSE(kgreen);
    EXPECT_FALSE(kblue);
}

// The key reset empties its five files, prints nothing and changes nothing else, keys included.
TEST_F(RoomDataTest, KeyResetEmptiesItsFive) {
    for (const auto& f : resetFiles) writeFile(f, "350,175\n");
    for (const auto& f : keptFiles) writeFile(f, "350,175\n");
    fs::remove("data/flower6");
    Game::key1true();
    Game::key2true();
    Game::key3true();

    testing::internal::CaptureStdout();
    Game::removekeydata();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    auto isKeyFile = [](const std::string& f) {
        return std::find(keyFiles.begin(), keyFiles.end(), f) != keyFiles.end();
    };
    for (const auto& list : {resetFiles, keptFiles}) {
        for (const auto& f : list) {
            EXPECT_TRUE(exists(f)) << f;
            EXPECT_EQ(readFile(f), isKeyFile(f) ? "" : "350,175\n") << f;
        }
    }
    EXPECT_TRUE(kred && kgreen && kblue);
}

// Without the data/ folder the resets change nothing and report nothing but the marker line.
TEST_F(RoomDataTest, ResetsWithoutTheDataFolderChangeNothing) {
    fs::remove_all("data");
    testing::internal::CaptureStdout();
    Game::removealldata();
    Game::removekeydata();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "deleted\n");
    EXPECT_FALSE(exists("data"));
}

// A last record without a line end is valid; the next pickup starts a line of its own instead of
// running into it, so both records hold at the next build.
TEST_F(RoomDataTest, PickupAfterALastRecordWithoutLineEndKeepsBothRecords) {
    writeFile("data/open", "350,175");
    const auto first = buildRoom({{10, 5, 'a'}, {2, 10, 'a'}}, "data/open");
    EXPECT_FALSE(at(first, 10, 5)->isActive());
    player.getComponent<TransformComponent>().position = Vector2D(70, 350);
    frame();
    EXPECT_FALSE(at(first, 2, 10)->isActive()) << "the player took the star";
    EXPECT_EQ(readFile("data/open"), "350,175\n70,350\n");

    const auto again = buildRoom({{10, 5, 'a'}, {2, 10, 'a'}, {0, 0, 'a'}}, "data/open");
    EXPECT_FALSE(at(again, 10, 5)->isActive());
    EXPECT_FALSE(at(again, 2, 10)->isActive());
    EXPECT_TRUE(at(again, 0, 0)->isActive());
}

// A record that cannot be written whole (the file may not grow past a few bytes more, as on a full
// disk) is not kept in part: the file is left as it was, and the records written once there is room
// again are read.
TEST_F(RoomDataTest, RecordThatCannotBeWrittenWholeLeavesNoTornRecord) {
    writeFile("data/full", "350,175\n");
    const auto room = buildRoom({{10, 5, 'a'}, {2, 10, 'a'}, {16, 15, 'a'}}, "data/full");
    {
        // Room for three more bytes; past that, writes fail instead of raising SIGXFSZ.
        rlimit saved{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit tight = saved;
        tight.rlim_cur = 8 + 3;
        const auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
        player.getComponent<TransformComponent>().position = Vector2D(70, 350);
        frame();
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, savedHandler);
    }
    EXPECT_FALSE(at(room, 2, 10)->isActive()) << "the pickup is taken all the same";
    EXPECT_EQ(readFile("data/full"), "350,175\n");

    player.getComponent<TransformComponent>().position = Vector2D(560, 525);
    frame();
    EXPECT_EQ(readFile("data/full"), "350,175\n560,525\n");
    const auto again = buildRoom({{10, 5, 'a'}, {2, 10, 'a'}, {16, 15, 'a'}}, "data/full");
    EXPECT_FALSE(at(again, 10, 5)->isActive());
    EXPECT_TRUE(at(again, 2, 10)->isActive()) << "its record was never written: the star is back";
    EXPECT_FALSE(at(again, 16, 15)->isActive()) << "the record after the failed one counts";
}
