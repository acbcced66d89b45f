#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include "ECS/EnemyComponent.h"
#include "ECS/SpriteComponent.h"
#include "ECS/UIlabel.h"
#include "common/GameFixture.h"

namespace {

bool inAnyGroup(Entity& e) {
    for (Group g = 0; g < maxGroups; ++g) {
        if (e.hasGroup(g)) return true;
        for (Entity* listed : manager.getGroup(g))
            if (listed == &e) return true;
    }
    return false;
}

int countStartingWith(const std::vector<std::string>& messages, const std::string& prefix) {
    int n = 0;
    for (const std::string& m : messages) n += m.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
}

} // namespace

using Startup = FoundationGame;

TEST_F(Startup, FixedEntitiesComeFirstThenTheRoster) {
    ASSERT_EQ(manager.entityCount(), 5u + 31u);
    Entity* fixed[] = {&player, &background, &frontground, &starUI, &hpUI};
    const char* names[] = {"player", "background", "frontground", "starUI", "hpUI"};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(&manager.entityAt(i), fixed[i]) << "entity " << i << " should be " << names[i];
    for (std::size_t i = 5; i < manager.entityCount(); ++i)
        EXPECT_TRUE(manager.entityAt(i).hasComponent<EnemyComponent>()) << "entity " << i << " is no enemy";
}

TEST_F(Startup, OnlyThePlayerAndTheBackgroundAreGrouped) {
    EXPECT_EQ(players, (std::vector<Entity*>{&player}));
    EXPECT_EQ(backgrounds, (std::vector<Entity*>{&background}));
    EXPECT_FALSE(inAnyGroup(frontground));
    EXPECT_FALSE(inAnyGroup(starUI));
    EXPECT_FALSE(inAnyGroup(hpUI));
}

TEST_F(Startup, LoadsTheBankInOrderAndStartsTheTitleMusicAsTrackOne) {
    const std::vector<std::string> out = lines(startupOutput);
    ASSERT_GE(out.size(), kEffectNames.size());
    // The game's own bank reports last, after each enemy's bank has reported its one effect.
    for (std::size_t i = 0; i < kEffectNames.size(); ++i)
        EXPECT_EQ(out[out.size() - kEffectNames.size() + i],
                  std::to_string(i) + " Sound is Ready, path: res/audio/sfx/" + kEffectNames[i] + ".wav");
    EXPECT_TRUE(startupLog.empty()) << startupLog.front();
    EXPECT_EQ(se.soundEffectCount(), 5);
    EXPECT_EQ(se.musicTrackCount(), 7);
    EXPECT_EQ(se.currentTrack(), 1);
    EXPECT_TRUE(se.playing());
    EXPECT_FALSE(se.paused());
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_STREQ(Mix_GetMusicTitle(nullptr), "title");
    EXPECT_TRUE(game.running());
}

// Without "death.wav" every later track moves down one number, so track 1 is level1.
class StartupWithoutDeathTrack : public FoundationGame {
    bool provides(const std::string& rel) const override { return rel != "res/audio/bgm/death.wav"; }
};

TEST_F(StartupWithoutDeathTrack, TrackOneIsLevel1) {
    EXPECT_EQ(countStartingWith(startupLog, "Couldn't load audio: "), 1);
    EXPECT_EQ(se.musicTrackCount(), 6);
    EXPECT_EQ(se.currentTrack(), 1);
    EXPECT_STREQ(Mix_GetMusicTitle(nullptr), "level1");
}

TEST_F(Startup, FirstFrameDrawsTheTitleOverTheRoomPlayerAndCounters) {
    frame();
    ASSERT_TRUE(maploaded) << "the first frame builds the start room";
    ASSERT_NE(background.getComponent<SpriteComponent>().currentTexture(), nullptr);
    ASSERT_NE(player.getComponent<SpriteComponent>().currentTexture(), nullptr);
    ASSERT_TRUE(starUI.getComponent<UILabel>().hasTexture());
    std::vector<SDL_Color> px = readOutput();
    const int title = count(px, kTitleColour);
    EXPECT_EQ(title + count(px, kBlack), static_cast<int>(px.size())) << "something shows through the title";
    EXPECT_GE(title, 700 * 700 * 9 / 10);

    // Without the title the same reading sees the room, the player and the counters.
    frontground.getComponent<SpriteComponent>().changeTexture(" ");
    frame();
    px = readOutput();
    EXPECT_EQ(count(px, kTitleColour), 0);
    EXPECT_GT(count(px, kRoomColour), 0);
    EXPECT_GT(count(px, kPlayerColour), 0);
    EXPECT_GT(count(px, SDL_Color{255, 255, 0, 255}), 0) << "the yellow counters";
}

TEST_F(Startup, SignTextBoxLiesOverTheTitle) {
    frame();
    ASSERT_EQ(count(readOutput(), kRed), 0);
    Game::createTextBox("Welcome to Brambleholt", "DO NOT PRESS ESC OR ELSE");
    frame();
    const std::vector<SDL_Color> px = readOutput();
    EXPECT_GT(count(px, kRed), 0) << "the red text of the box";
    EXPECT_GT(count(px, kTitleColour), 0);
}

class StartupWithoutSdl : public FoundationGame {
    const char* videoDriver() const override { return "no-such-video-driver"; }
};

TEST_F(StartupWithoutSdl, TheRestOfStartUpRunsButTheGameDoesNot) {
    EXPECT_FALSE(game.running());
    EXPECT_EQ(Game::renderer, nullptr);
    EXPECT_EQ(game.window, nullptr);
    EXPECT_EQ(manager.entityCount(), 5u + 31u);
    EXPECT_EQ(se.soundEffectCount(), 0);
    EXPECT_EQ(se.musicTrackCount(), 0);
    EXPECT_EQ(se.currentTrack(), -1);
    EXPECT_FALSE(se.playing());
    // One failed effect per file of the game's bank and one per enemy's own bank.
    EXPECT_EQ(countStartingWith(startupLog, "Couldn't init audio: "), 5 + 31);
    EXPECT_EQ(countStartingWith(startupLog, "Couldn't load audio: "), 7);
}

// The built program itself: with SDL unable to start it skips the frame loop and returns 0.
TEST(Program, ReturnsZeroWhenSdlCannotStart) {
    ScratchDir dir;
    const std::string command =
        "cd '" + dir.dir().string() +
        "' && SDL_VIDEODRIVER=no-such-video-driver SDL_AUDIODRIVER=dummy timeout 30 '" +
        QUORVEL_GAME_DIR "/quorvel' >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "124 means it ran the frame loop until the timeout";
}

// SDL turns an interrupt into a quit event, as closing the window does: the frame loop ends, the
// game shuts down and the program returns 0.
TEST(Program, QuitEndsTheFrameLoopWithStatusZero) {
    ScratchDir dir;
    // With res/ in its working directory the game stays there, and its quit resets only this data/.
    std::filesystem::create_directory_symlink(QUORVEL_GAME_DIR "/res", dir.dir() / "res");
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (chdir(dir.dir().c_str()) != 0) _exit(90);
        if (freopen("/dev/null", "w", stdout) == nullptr) _exit(91);
        execl(QUORVEL_GAME_DIR "/quorvel", "quorvel", static_cast<char*>(nullptr));
        _exit(92);
    }
    // The game makes data/ right after SDL has started (and taken over the interrupt signal).
    for (int i = 0; i < 600 && !std::filesystem::exists(dir.dir() / "data"); ++i) SDL_Delay(50);
    SDL_Delay(200);
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) != 0) FAIL() << "the game ended by itself, status " << status;
    kill(pid, SIGINT);
    pid_t ended = 0;
    for (int i = 0; i < 600 && ended == 0; ++i) {
        ended = waitpid(pid, &status, WNOHANG);
        if (ended == 0) SDL_Delay(50);
    }
    if (ended == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        FAIL() << "the game kept running after the quit";
    }
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

namespace {

// Notes its name in a shared list whenever its entity is drawn.
struct DrawTrace : Component {
    std::string name;
    std::shared_ptr<std::vector<std::string>> drawn;
    DrawTrace(std::string n, std::shared_ptr<std::vector<std::string>> d)
        : name(std::move(n)), drawn(std::move(d)) {}
    void draw() override { drawn->push_back(name); }
};

} // namespace

// One frame draws the group lists in a fixed order (each in list order), then the two counters and
// the full-screen picture, then the sign and item text boxes; pickups and obstacles are not drawn as
// lists of their own. The traced entities are made in the reverse of that order, so that neither
// their creation order nor the group numbers can pass for it.
TEST_F(Startup, RenderDrawsGroupsThenCountersAndPictureThenTextBoxes) {
    const auto drawn = std::make_shared<std::vector<std::string>>();
    const std::pair<const char*, Group> lists[] = {
        {"backgrounds", groupBackground},
        {"tiles", groupMap},
        {"colliders", groupColliders},
        {"bombs", groupBombs},
        {"players", groupPlayer},
        {"enemies", groupEnemies},
        {"projectiles", groupProjectiles},
        {"bullets", groupBullets},
        {"UI", groupUI},
        {"itemui", groupITEMUI},
        {"stars", groupCoin},
        {"obstacles", groupObstacle},
    };
    std::vector<Entity*> traced;
    for (std::size_t i = std::size(lists); i-- > 0;) {
        Entity& e = manager.addEntity();
        e.addComponent<DrawTrace>(std::string(lists[i].first) + " 1", drawn);
        e.addGroup(lists[i].second);
        traced.push_back(&e);
    }
    for (const auto& [name, group] : lists) {
        Entity& e = manager.addEntity();
        e.addComponent<DrawTrace>(std::string(name) + " 2", drawn);
        e.addGroup(group);
        traced.push_back(&e);
    }
    for (Entity* fixed : {&frontground, &hpUI, &starUI})
        fixed->addComponent<DrawTrace>(fixed == &starUI ? "starUI"
                                       : fixed == &hpUI ? "hpUI"
                                                        : "frontground",
                                       drawn);

    game.render();
    const std::vector<std::string> expected = {
        "backgrounds 1", "backgrounds 2", "tiles 1",   "tiles 2",   "colliders 1", "colliders 2",
        "bombs 1",       "bombs 2",       "players 1", "players 2", "enemies 1",   "enemies 2",
        "projectiles 1", "projectiles 2", "bullets 1", "bullets 2", "starUI",      "hpUI",
        "frontground",   "UI 1",          "UI 2",      "itemui 1",  "itemui 2",
    };
    EXPECT_EQ(*drawn, expected);
    for (Entity* e : traced) e->destroy();
    manager.refresh();
}
