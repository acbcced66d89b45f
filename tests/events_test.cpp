/*
 * Tests of the game's event handling and its per-frame bookkeeping, run through the play fixture.
 * Each test pushes synthetic SDL events, runs whole frames or single steps (handleEvents, update,
 * render), and then reads back the game's globals (fg, keyrelease, maxtime, currenttime, gameOver,
 * HP, starcount, the key flags), the shown foreground picture, the music track, the counter labels
 * and the data files. The groups cover the intro's stages, the full progress reset on R, quitting,
 * death and the restart on E, the hit-point cap and speed floor, the foreground timer, and events
 * of kinds the game does not act on.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "ECS/ColliderComponent.h"
#include "ECS/KeyboardController.h"
#include "ECS/SpriteComponent.h"
#include "ECS/TransformComponent.h"
#include "Game.h"
#include "Map.h"
#include "common/PlayFixture.h"

// Adds checks on the fixture's two lists of data files: resetFiles, which a full progress reset
// must empty, and keptFiles, which it must leave alone.
class EventsTest : public PlayTest {
protected:
    // Gives every file of both lists the same single record, so an emptied file shows a reset and
    // any other content in a kept file shows it was touched.
    static void fillDataFiles() {
        for (const std::string& f : resetFiles) writeFile(f, "700,700\n");
        for (const std::string& f : keptFiles) writeFile(f, "700,700\n");
    }

    // The state after a full progress reset: its files empty, the others kept, no keys.
    static testing::AssertionResult progressWasReset() {
        // Any reset file that still has bytes fails the check and is named in the message.
        for (const std::string& f : resetFiles) {
            if (!readFile(f).empty()) return testing::AssertionFailure() << f << " still holds records";
        }
        for (const std::string& f : keptFiles) {
            if (readFile(f) != "700,700\n") return testing::AssertionFailure() << f << " was touched";
        }
        // All three key flags must be cleared as well; one that is still set fails the check.
        if (kred || kgreen || kblue) return testing::AssertionFailure() << "a key is still owned";
        return testing::AssertionSuccess();
    }
};

// --- the intro --------------------------------------------------------------------------

TEST_F(EventsTest, IntroAdvancesOnTheEventAfterEachReleaseOfE) {
    // A desktop's three presses of E: key-down, text input (key symbol bytes 0), key-up.
    const Uint32 none = 0;
    // One row per frame: the event pushed before it (0 pushes none), the fg and keyrelease
    // expected after it, and the picture expected on screen.
    struct Step {
        Uint32 type;
        unsigned int fg;
        bool keyrelease;
        const char* picture; // null: not checked
    };
    // Reading down the rows: the first key-up moves fg from 1 to 2, the text input after the
    // second press moves it to 3, and the one after the third press moves it to 4. From fg 4 on, a
    // key-up no longer sets keyrelease.
    const Step steps[] = {
        {SDL_KEYDOWN, 1, false, "res/img/fg/fg1.png"},
        {SDL_TEXTINPUT, 1, false, "res/img/fg/fg1.png"},
        {SDL_KEYUP, 2, true, "res/img/fg/fg1.png"},
        {none, 2, true, nullptr}, // the held release waits for a later event
        {none, 2, true, "res/img/fg/fg1.png"},
        {SDL_KEYDOWN, 2, true, "res/img/fg/ch1.png"},
        {SDL_TEXTINPUT, 3, false, "res/img/fg/ch1.png"},
        {SDL_KEYUP, 3, true, nullptr},
        {SDL_KEYDOWN, 3, true, nullptr}, // starts the level music
        {SDL_TEXTINPUT, 4, false, nullptr},
        {SDL_KEYUP, 4, false, nullptr},
        {SDL_KEYDOWN, 4, false, nullptr},
        {SDL_TEXTINPUT, 4, false, nullptr},
    };
    // Every test begins at the title picture with fg 1.
    ASSERT_TRUE(showsPicture("res/img/fg/title.png"));
    int i = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE("step " + std::to_string(++i));
        // Rows of type none push nothing but still run their frame, so a held release can be seen
        // waiting across empty frames.
        if (s.type == SDL_TEXTINPUT) pushTextInput();
        if (s.type == SDL_KEYDOWN || s.type == SDL_KEYUP) pushKey(s.type, SDLK_e);
        frame();
        EXPECT_EQ(fg, s.fg);
        EXPECT_EQ(keyrelease, s.keyrelease);
        if (s.picture != nullptr) {
            EXPECT_TRUE(showsPicture(s.picture)) << s.picture;
        }
        // Step 6 is the second key-down, where the 70-frame count of the first story picture is
        // set.
        if (i == 6) {
            EXPECT_EQ(maxtime, 70) << "the first story picture";
        }
        if (i == 9) {
            EXPECT_EQ(se.currentTrack(), 2) << "level music";
        }
    }
    // Play has begun: the story picture's count runs out and the picture goes.
    for (int f = 0; f < 80 && maxtime != 0; ++f) frame();
    frame();
    EXPECT_TRUE(showsPicture(" "));
    EXPECT_EQ(fg, 4u);
}

// After the first press and release, any event whose key-symbol bytes read 0 advances fg from 2 to
// 3, so the second press lands past the first story picture and starts the level music at once.
TEST_F(EventsTest, ZeroSymbolEventBeforeTheSecondPressSkipsTheFirstStoryPicture) {
    pushKey(SDL_KEYDOWN, SDLK_e);
    frame();
    pushKey(SDL_KEYUP, SDLK_e);
    frame();
    ASSERT_EQ(fg, 2u);
    pushEvent(SDL_WINDOWEVENT); // any event whose key symbol bytes read 0
    frame();
    EXPECT_EQ(fg, 3u);
    press(SDLK_e);
    EXPECT_EQ(maxtime, 0) << "the first story picture was never shown";
    EXPECT_TRUE(showsPicture("res/img/fg/fg1.png"));
    EXPECT_EQ(se.currentTrack(), 2);
}

// A text-input event advances the intro only when a terminator falls inside its 32-byte buffer:
// one 'e' then 0 moves fg to 3, while 32 bytes of 'e' leave it at 2.
TEST_F(EventsTest, TextInputAdvancesWhateverFollowsItsTerminator) {
    const struct {
        const char* name;
        int textBytes; // bytes of 'e' at the start of the text buffer, the rest 0xFF
        unsigned int fgAfter;
    } cases[] = {
        {"a terminated text with stale bytes after it", 1, 3},
        {"a full buffer without terminator", 32, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fg = 1;
        press(SDLK_e);
        release(SDLK_e);
        ASSERT_EQ(fg, 2u);
        SDL_Event e;
        // Fills the whole event with 0xFF first, so the bytes after the terminator, and any field
        // the handler might read, are non-zero.
        std::memset(&e, 0xFF, sizeof e);
        e.type = SDL_TEXTINPUT;
        std::memset(e.text.text, 'e', c.textBytes);
        // A terminator is written only when the text is shorter than the 32-byte buffer.
        if (c.textBytes < 32) e.text.text[c.textBytes] = 0;
        pushEvent(e);
        frames(2);
        EXPECT_EQ(fg, c.fgAfter);
    }
}

// While E stays down at fg 2, maxtime stays 70 and currenttime counts up one per frame (1 to 10);
// the held press never restarts the count.
TEST_F(EventsTest, HeldPressAtTheFirstStoryPictureKeepsItsCountRunning) {
    press(SDLK_e);
    release(SDLK_e);
    ASSERT_EQ(fg, 2u);
    pushKey(SDL_KEYDOWN, SDLK_e);
    for (int f = 1; f <= 10; ++f) {
        frame();
        EXPECT_EQ(maxtime, 70);
        EXPECT_EQ(currenttime, f) << "frame " << f << " of the held press";
    }
}

// The third argument of pushKey sets the repeat flag. Repeated key-downs of R, Escape and E must
// do nothing: no file deleted, the red key kept, the loop still running and the title still shown.
TEST_F(EventsTest, KeyRepeatsAreIgnoredOnKeyDownButNotOnKeyUp) {
    fillDataFiles();
    kred = true;
    std::string out = printedBy([&] {
        pushKey(SDL_KEYDOWN, SDLK_r, 1);
        frames(2);
        pushKey(SDL_KEYDOWN, SDLK_ESCAPE, 1);
        frames(2);
        pushKey(SDL_KEYDOWN, SDLK_e, 1);
        frames(2);
    });
    EXPECT_EQ(countLines(out, "deleted"), 0) << out;
    EXPECT_TRUE(kred);
    EXPECT_TRUE(game.running());
    EXPECT_TRUE(showsPicture("res/img/fg/title.png")) << "a repeated E does not leave the title";

    // The starcount of 50 would drop if a restart took place, so an unchanged 50 shows the
    // repeated E did not restart.
    gameOver = true;
    starcount = 50;
    pushKey(SDL_KEYDOWN, SDLK_e, 1);
    frames(2);
    EXPECT_TRUE(gameOver) << "a repeated E does not restart";
    EXPECT_EQ(starcount, 50);

    gameOver = false;
    // A repeated key-up still moves fg from 1 to 2, which shows the repeat flag is read only on
    // key-down.
    pushKey(SDL_KEYUP, SDLK_e, 1);
    frame();
    EXPECT_EQ(fg, 2u) << "a release counts whatever its repeat flag";
}

// --- the full progress reset and quitting ---------------------------------------------------------

TEST_F(EventsTest, RAtTheTitleResetsProgressInEveryFrameItIsHeld) {
    // One R key-down followed by three frames prints "deleted" three times, so the reset repeats
    // in each frame the key stays down.
    fillDataFiles();
    kred = kgreen = kblue = true;
    const std::string out = printedBy([&] {
        pushKey(SDL_KEYDOWN, SDLK_r);
        frames(3);
    });
    EXPECT_EQ(countLines(out, "deleted"), 3) << out;
    EXPECT_TRUE(progressWasReset());
    EXPECT_TRUE(game.running());
}

TEST_F(EventsTest, RAtTheTitlePlaysTheDeletedSound) {
    // Effects are silenced first, so the deleted sound can only have been started by R.
    silenceEffects();
    press(SDLK_r);
    EXPECT_TRUE(effectPlaying("res/audio/sfx/deleted.wav"));
}

TEST_F(EventsTest, RAfterTheTitleDoesNothing) {
    // At the story stage (fg 2) and in play (fg 4), R must leave the files, the output and the red
    // key alone.
    const char* stages[] = {"story", "play"};
    for (const char* stage : stages) {
        SCOPED_TRACE(stage);
        if (std::string(stage) == "story") {
            press(SDLK_e);
            release(SDLK_e);
            ASSERT_EQ(fg, 2u);
        } else {
            // Play is stood in for by setting fg to 4 directly.
            fg = 4;
        }
        fillDataFiles();
        kred = true;
        const std::string out = printedBy([&] { press(SDLK_r); });
        EXPECT_EQ(countLines(out, "deleted"), 0) << out;
        EXPECT_TRUE(kred);
        EXPECT_EQ(readFile("data/0-0"), "700,700\n");
    }
}

// A quit case: its name, the event that quits (SDL_QUIT, or a key-down of Escape), and whether the
// game is over before the quit.
struct QuitCase {
    const char* name;
    Uint32 type;
    bool gameOver;
};

// Names the case in test listings, where the default would print the struct's bytes, a pointer
// among them, and so change the test's name from build to build.
void PrintTo(const QuitCase& c, std::ostream* os) { *os << c.name; }

class QuitTest : public EventsTest, public testing::WithParamInterface<QuitCase> {};

// Quitting stops the loop and makes exactly one full progress reset, with one "deleted" line,
// whether or not the game is over.
TEST_P(QuitTest, EndsTheLoopAndResetsProgress) {
    skipIntro();
    if (GetParam().gameOver) {
        // Hit points of -1 end the game on the next frame.
        HP = -1;
        frame();
        ASSERT_TRUE(gameOver);
    }
    fillDataFiles();
    kred = kgreen = kblue = true;
    const std::string out = printedBy([&] {
        if (GetParam().type == SDL_QUIT) {
            pushEvent(SDL_QUIT);
        } else {
            pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
        }
        frame();
    });
    EXPECT_FALSE(game.running());
    EXPECT_EQ(countLines(out, "deleted"), 1) << out;
    EXPECT_TRUE(progressWasReset());
}

INSTANTIATE_TEST_SUITE_P(Events, QuitTest,
                         testing::Values(QuitCase{"Escape", SDL_KEYDOWN, false},
                                         QuitCase{"WindowClosed", SDL_QUIT, false},
                                         QuitCase{"EscapeAfterGameOver", SDL_KEYDOWN, true},
                                         QuitCase{"WindowClosedAfterGameOver", SDL_QUIT, true}),
                         [](const testing::TestParamInfo<QuitCase>& info) {
                             // Each instance takes its case's name as its test name, e.g.
                             // Events/QuitTest.EscapeAfterGameOver.
                             return std::string(info.param.name);
                         });

// --- death and the restart ------------------------------------------------------------------------

TEST_F(EventsTest, DeathComesAtMinusOneHitPointNotAtZero) {
    // Zero hit points survive three frames. At -1 the game ends once: one "died" line, the
    // game-over picture, track 0 and a counter showing -1. At -7 no second death follows, but the
    // counter keeps updating.
    skipIntro();
    HP = 0;
    std::string out = printedBy([&] { frames(3); });
    EXPECT_FALSE(gameOver) << "0 hit points is alive";
    EXPECT_EQ(countLines(out, "died"), 0) << out;

    HP = -1;
    out = printedBy([&] { frame(); });
    EXPECT_TRUE(gameOver);
    EXPECT_EQ(countLines(out, "died"), 1) << out;
    EXPECT_TRUE(showsPicture("res/img/fg/gameover.png"));
    EXPECT_EQ(se.currentTrack(), 0);
    EXPECT_TRUE(labelShows(hpUI, "-1"));

    // While the game is over nothing dies again and the picture stays.
    HP = -7;
    out = printedBy([&] { frames(5); });
    EXPECT_EQ(countLines(out, "died"), 0) << out;
    EXPECT_TRUE(showsPicture("res/img/fg/gameover.png"));
    EXPECT_TRUE(labelShows(hpUI, "-7"));
}

TEST_F(EventsTest, RestartReturnsToTheLevelStartTenStarsPoorerWithoutKeys) {
    struct Case {
        int level;
        const char* data;
        float mapX, mapY;
        int track;
    };
    // Each level restarts at its own data path, map position and track: level 1 at data/0-0,
    // (0,0), track 2; level 2 at data/flower1, (1,-4), track 5.
    const Case cases[] = {{1, "data/0-0", 0, 0, 2}, {2, "data/flower1", 1, -4, 5}};
    skipIntro();
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        level = c.level;
        HP = -1;
        frame();
        ASSERT_TRUE(gameOver);
        // Every value set here is one the restart either resets or must keep, so each check that
        // follows tells the two apart.
        maxhp = 150;
        speed = 2.5f;
        starcount = 5;
        kred = kgreen = kblue = true;
        writeFile("data/0-n2", "700,700\n"); // emptied on the restart
        writeFile("data/0-1", "700,700\n");  // kept
        TransformComponent& t = playerTransform();
        t.mapPos = Vector2D(9, 9);
        t.position = Vector2D(100, 120);
        t.velocity = Vector2D(0.5f, 0);

        // Only the event step runs, so the checks see the restart before any update or render can
        // change its results.
        pushKey(SDL_KEYDOWN, SDLK_e);
        game.handleEvents();
        EXPECT_FALSE(gameOver);
        EXPECT_EQ(HP, 150);
        // The restart takes ten stars off, so 5 becomes -5.
        EXPECT_EQ(starcount, -5);
        EXPECT_FALSE(kred || kgreen || kblue);
        EXPECT_EQ(readFile("data/0-n2"), "");
        EXPECT_EQ(readFile("data/0-1"), "700,700\n");
        EXPECT_EQ(Game::getcurrentpathc(), c.data);
        EXPECT_EQ(t.mapPos.x, c.mapX);
        EXPECT_EQ(t.mapPos.y, c.mapY);
        EXPECT_EQ(t.position.x, 350.0f);
        EXPECT_EQ(t.position.y, 350.0f);
        EXPECT_EQ(se.currentTrack(), c.track);
        EXPECT_TRUE(showsPicture(" "));
        // Everything else keeps its value.
        EXPECT_EQ(level, c.level);
        EXPECT_EQ(fg, 4u);
        EXPECT_EQ(maxhp, 150);
        EXPECT_EQ(speed, 2.5f);
        EXPECT_EQ(t.velocity.x, 0.5f);
        EXPECT_TRUE(maploaded);

        // The rest of the frame in a room of our own, whatever the level's first room holds.
        buildRoom({});
        placePlayer(350, 350);
        game.update();
        game.render();
        EXPECT_TRUE(labelShows(starUI, "-5"));
        // No key-up was pushed, so E is still held; three more frames must neither restart again
        // nor take any more stars.
        frames(3);
        EXPECT_EQ(starcount, -5) << "the held E restarts only once";
        EXPECT_FALSE(gameOver);
    }
}

// A game over at the title is undone by E, and the same press still moves the title on, shown by
// the fg1 picture.
TEST_F(EventsTest, GameOverDuringTheIntroRestartsThenActsOnTheStage) {
    // At the title: the restart, then the title's E picture.
    HP = -1;
    frame();
    ASSERT_TRUE(gameOver);
    press(SDLK_e);
    EXPECT_FALSE(gameOver);
    EXPECT_TRUE(showsPicture("res/img/fg/fg1.png"));

    // At the last story picture in level 2: the restart starts track 5, then the stage starts track 2.
    release(SDLK_e);
    // At fg 3 in level 2 the restart sets data/flower1 and track 5, and the stage's own action
    // then starts track 2, so track 2 is what remains.
    fg = 3;
    level = 2;
    HP = -1;
    frame();
    ASSERT_TRUE(gameOver);
    press(SDLK_e);
    EXPECT_FALSE(gameOver);
    EXPECT_EQ(Game::getcurrentpathc(), "data/flower1");
    EXPECT_EQ(se.currentTrack(), 2);
}

// --- the hit-point cap, the speed floor and the counters --------------------------------------------

TEST_F(EventsTest, HitPointsAreCappedBeforeTheCounterShowsThem) {
    // Hit points of 250 with a maximum of 200 are cut to 200 before the counter draws them.
    skipIntro();
    HP = 250;
    maxhp = 200;
    frame();
    EXPECT_EQ(HP, 200);
    EXPECT_TRUE(labelShows(hpUI, "200"));

    // A negative maximum takes the hit points below 0, and the same update ends the game.
    maxhp = -10;
    const std::string out = printedBy([&] { frame(); });
    EXPECT_EQ(HP, -10);
    EXPECT_TRUE(gameOver);
    EXPECT_EQ(countLines(out, "died"), 1) << out;
}

// Speeds at or below zero are lifted to 0.1, including -0.0 and a huge negative value; any
// positive speed is kept, however small or denormal. NaN is kept because no comparison with it
// holds.
TEST_F(EventsTest, SpeedFloorLiftsOnlySpeedsNotAboveZero) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float before;
        float after;
    } cases[] = {{0.0f, 0.1f},
                 {-0.0f, 0.1f},
                 {-0.5f, 0.1f},
                 {-1e30f, 0.1f},
                 {0.00001f, 0.00001f},
                 {1e-40f, 1e-40f},
                 {3.278255533700758e-08f, 3.278255533700758e-08f},
                 {nan, nan},
                 {0.1f, 0.1f}};
    for (const auto& c : cases) {
        SCOPED_TRACE("speed " + std::to_string(c.before));
        speed = c.before;
        frame();
        // NaN never equals itself, so it is checked with isnan instead.
        if (std::isnan(c.after)) {
            EXPECT_TRUE(std::isnan(speed)) << speed;
        } else {
            EXPECT_EQ(speed, c.after);
        }
    }
}

TEST_F(EventsTest, CountersShowStarsAndHitPointsEveryFrame) {
    const struct {
        int stars, hp;
        const char *starText, *hpText;
    } cases[] = {{0, 200, "0", "200"}, {-5, 7, "-5", "7"}, {123456, 0, "123456", "0"}};
    for (const auto& c : cases) {
        starcount = c.stars;
        HP = c.hp;
        frame();
        EXPECT_TRUE(labelShows(starUI, c.starText));
        EXPECT_TRUE(labelShows(hpUI, c.hpText));
    }
}

// --- the foreground timer ---------------------------------------------------------------------------

TEST_F(EventsTest, PictureLastsItsTimeCountedFromWhereItWasStarted) {
    // Eighty frames let the intro's picture count run out, so the timer is at rest before each new
    // picture.
    skipIntro();
    frames(80);
    ASSERT_EQ(maxtime, 0);
    // Started before this frame's count (as the event handling does): one frame less.
    Game::fgbyseconds(70, "res/img/fg/item1.png");
    // A picture started from outside the update loses one frame: 69 frames show it, the 70th
    // clears it, and both counters are back at 0.
    frames(69);
    EXPECT_TRUE(showsPicture("res/img/fg/item1.png")) << "drawn in frames 1 to 69";
    frame();
    EXPECT_TRUE(showsPicture(" "));
    EXPECT_EQ(maxtime, 0);
    EXPECT_EQ(currenttime, 0);

    // Started in the entity update, after this frame's count: all 70 frames.
    manager.addEntity().addComponent<ShowsPictureInUpdate>(70, "res/img/fg/item2.png");
    frames(70);
    EXPECT_TRUE(showsPicture("res/img/fg/item2.png")) << "drawn in frames 1 to 70";
    frame();
    EXPECT_TRUE(showsPicture(" "));
}

TEST_F(EventsTest, SecondPictureDuringACountEndsByTheRunningCount) {
    // A 70-frame picture that has counted 50 frames, then a second one.
    const struct {
        int time;
        int clearedAfter;
    } cases[] = {{60, 10}, {50, 1}, {40, 41}};
    skipIntro();
    frames(80);
    for (const auto& c : cases) {
        SCOPED_TRACE("second picture for " + std::to_string(c.time) + " frames");
        ASSERT_EQ(maxtime, 0);
        Game::fgbyseconds(70, "res/img/fg/item1.png");
        frames(50);
        ASSERT_EQ(currenttime, 50);
        Game::fgbyseconds(c.time, "res/img/fg/item2.png");
        frames(c.clearedAfter - 1);
        EXPECT_TRUE(showsPicture("res/img/fg/item2.png"));
        EXPECT_EQ(maxtime, c.time);
        frame();
        EXPECT_TRUE(showsPicture(" ")) << "cleared " << c.clearedAfter << " frames later";
        EXPECT_EQ(maxtime, 0);
    }
}

// At the title and after game over, a 5-frame count runs out and the timer returns to rest, but
// the picture is left on screen.
TEST_F(EventsTest, CountEndingDuringTheIntroOrAfterGameOverLeavesThePicture) {
    const char* stages[] = {"title", "game over"};
    for (const char* stage : stages) {
        SCOPED_TRACE(stage);
        if (std::string(stage) == "game over") {
            fg = 4;
            gameOver = true;
        }
        Game::fgbyseconds(5, "res/img/fg/item3.png");
        frames(10);
        EXPECT_EQ(maxtime, 0) << "the timer is back at rest";
        EXPECT_TRUE(showsPicture("res/img/fg/item3.png"));
    }
    // In play the timer at rest clears any picture at once.
    gameOver = false;
    // A picture set directly while in play, with the timer at rest, is cleared on the next frame.
    frontground.getComponent<SpriteComponent>().changeTexture("res/img/fg/item4.png");
    frame();
    EXPECT_TRUE(showsPicture(" "));
}

// --- events of other kinds ----------------------------------------------------------------------

TEST_F(EventsTest, OtherEventsHeldFrameAfterFrameChangeNothing) {
    // Event kinds the game ignores; none may advance the intro, end the game, move the player,
    // fire a shot or change the picture.
    const Uint32 types[] = {SDL_WINDOWEVENT,
                            SDL_MOUSEWHEEL,
                            SDL_MOUSEBUTTONDOWN,
                            SDL_TEXTINPUT,
                            SDL_TEXTEDITING,
                            SDL_CONTROLLERBUTTONDOWN,
                            SDL_CONTROLLERAXISMOTION,
                            SDL_JOYAXISMOTION,
                            SDL_JOYBUTTONUP,
                            SDL_FINGERDOWN,
                            SDL_USEREVENT,
                            SDL_CONTROLLERDEVICEADDED};
    for (Uint32 type : types) {
        // Each kind is tried with every byte 0 and with every byte 0xFF, so any field the handler
        // might read takes both extremes.
        for (int fill : {0x00, 0xFF}) {
            SCOPED_TRACE("event type " + std::to_string(type) + ", bytes " + std::to_string(fill));
            SDL_Event e;
            std::memset(&e, fill, sizeof e);
            e.type = type;
            pushEvent(e);
            frames(3);
            EXPECT_TRUE(game.running());
            EXPECT_EQ(fg, 1u);
            EXPECT_FALSE(gameOver);
            EXPECT_EQ(playerTransform().position.x, 350.0f);
            EXPECT_EQ(playerTransform().position.y, 350.0f);
            EXPECT_TRUE(projectiles.empty());
            EXPECT_TRUE(showsPicture("res/img/fg/title.png"));
        }
    }
}
