/*
 * Tests the Audio bank against SDL_mixer, with WAV files the test writes: effects and music tracks
 * get numbers in the order they load successfully, a failed load is logged through SDL's log and
 * takes no number, numbers outside the bank play nothing, and Play_Pause toggles the bank's own
 * pause mark regardless of new tracks. SetUp opens the mixer, and TearDown halts every channel and
 * the music before closing it, so no sound carries into the next test.
 */
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include "Audio.h"
#include "common/media.h"

// An open mixer on the dummy audio driver and a folder of test-made WAV files.
class AudioTest : public ::testing::Test {
protected:
    ScratchDir files{"audio"};

    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        // The mixer converts chunks to this 44100 Hz stereo 16-bit format, which is why a loaded
        // chunk holds 4 bytes per frame.
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 1024), 0) << Mix_GetError();
    }
    void TearDown() override {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_CloseAudio();
        SDL_Quit();
    }

    // A WAV of `frames` samples (a second is 44100) named and titled `name`; returns its path.
    std::string wav(const std::string& name, Uint32 frames = 44100) {
        const std::string p = files.path(name + ".wav");
        writeWav(p, frames, name);
        return p;
    }

    // Length in bytes of the chunk playing on some channel, or 0 when none plays.
    static Uint32 playingLength() {
        // Passing -1 only reports the channel count; the chunk on the first playing channel is the
        // one measured.
        for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch)
            if (Mix_Playing(ch)) return Mix_GetChunk(ch)->alen;
        return 0;
    }
};

TEST_F(AudioTest, AMissingEffectTakesNoNumberAndIsLogged) {
    const std::string star = wav("star", 44100);
    const std::string boom = wav("boom", 2 * 44100);
    const std::string deleted = files.path("deleted.wav"); // never written
    Audio bank;
    LogCapture log;
    std::string error;

    // Each loaded effect prints its number and path, so the output shows that the missing file
    // left no gap: boom is 1, not 2.
    testing::internal::CaptureStdout();
    bank.addSoundEffect(star.c_str());
    bank.addSoundEffect(deleted.c_str());
    // Read right after the failing call, before the next load can replace it; the logged message
    // must carry exactly this text.
    error = SDL_GetError();
    bank.addSoundEffect(boom.c_str());
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "0 Sound is Ready, path: " + star + "\n1 Sound is Ready, path: " + boom + "\n");

    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].message, "Couldn't init audio: " + error);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(log.entries[0].category, SDL_LOG_CATEGORY_APPLICATION);
    EXPECT_EQ(log.entries[0].priority, SDL_LOG_PRIORITY_ERROR);

    EXPECT_EQ(bank.soundEffectCount(), 2);
    // Effect 1 must be boom: its 88200 frames times 4 bytes give the expected length of 352800.
    bank.playSoundEffect(1);
    EXPECT_EQ(playingLength(), 2u * 44100 * 4) << "effect 1 is boom (two seconds, stereo 16-bit)";
}

TEST_F(AudioTest, EffectNumbersOutsideTheBankPlayNothing) {
    Audio empty;
    Audio two;
    testing::internal::CaptureStdout();
    two.addSoundEffect(wav("a").c_str());
    two.addSoundEffect(wav("b").c_str());
    // Only silences the load messages, which are checked elsewhere.
    testing::internal::GetCapturedStdout();

    const struct {
        const Audio* bank;
        int which;
        const char* what;
    } cases[] = {{&empty, 0, "empty bank, 0"},
                 {&empty, -1, "empty bank, -1"},
                 {&two, -1, "-1"},
                 {&two, 2, "one past the end"},
                 {&two, 1000, "far past the end"}};
    for (const auto& c : cases) {
        c.bank->playSoundEffect(c.which);
        // With -1 the call counts the playing channels; nothing valid has started, so any nonzero
        // count comes from the current row.
        EXPECT_EQ(Mix_Playing(-1), 0) << c.what;
    }
    two.playSoundEffect(0);
    EXPECT_EQ(Mix_Playing(-1), 1) << "a number in the bank does play";
}

TEST_F(AudioTest, MusicLoadsSilentlyAndLogsAFailure) {
    Audio bank;
    LogCapture log;
    testing::internal::CaptureStdout();
    bank.addMusicTrack(wav("one").c_str());
    bank.addMusicTrack(files.path("missing.wav").c_str());
    const std::string error = SDL_GetError();
    bank.addMusicTrack(wav("two").c_str());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "music writes nothing to the console";
    EXPECT_EQ(log.messages(), (std::vector<std::string>{"Couldn't load audio: " + error}));
    EXPECT_EQ(bank.musicTrackCount(), 2);
    bank.playMusicTrack(1);
    // wav() gives each file its name as its title, so the title tells which track the mixer plays.
    EXPECT_STREQ(Mix_GetMusicTitle(nullptr), "two") << "the missing file took no number";
}

TEST_F(AudioTest, OutOfRangeTracksAndPlayPauseBeforeAnyTrackDoNothing) {
    Audio bank;
    bank.addMusicTrack(wav("one").c_str());
    bank.addMusicTrack(wav("two").c_str());
    for (int which : {-1, 2, 99}) {
        bank.playMusicTrack(which);
        EXPECT_FALSE(bank.playing()) << "track " << which;
        EXPECT_EQ(bank.currentTrack(), -1);
    }
    // With no track started, Play_Pause must leave both the mark and the mixer untouched.
    bank.Play_Pause();
    EXPECT_FALSE(bank.paused());
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_EQ(Mix_PausedMusic(), 0);

    bank.playMusicTrack(0);
    bank.playMusicTrack(2);
    EXPECT_EQ(bank.currentTrack(), 0) << "a bad number leaves the running track";
    EXPECT_STREQ(Mix_GetMusicTitle(nullptr), "one");
}

// Starting a track after a pause keeps the bank's pause mark, so the next Play_Pause resumes.
TEST_F(AudioTest, PlayPauseFollowsItsOwnMarkAcrossNewTracks) {
    Audio bank;
    bank.addMusicTrack(wav("one").c_str());
    bank.addMusicTrack(wav("two").c_str());
    enum Step { play0, play1, toggle };
    // Step 3 starts track two while the mark says paused: the mixer plays unpaused, yet the mark
    // stays set, so the toggle at step 4 clears the mark and the music just keeps going.
    const struct {
        Step step;
        bool marked;       // paused()
        bool mixerPaused;  // the mixer's own pause state
        const char* title; // what the mixer plays
    } steps[] = {
        {play0, false, false, "one"},  {toggle, true, true, "one"}, {play1, true, false, "two"},
        {toggle, false, false, "two"}, {toggle, true, true, "two"}, {toggle, false, false, "two"},
    };
    int n = 0;
    for (const auto& s : steps) {
        ++n;
        if (s.step == play0) bank.playMusicTrack(0);
        if (s.step == play1) bank.playMusicTrack(1);
        if (s.step == toggle) bank.Play_Pause();
        // Set after the step runs, so a failure names the step whose state is wrong.
        SCOPED_TRACE("step " + std::to_string(n));
        EXPECT_TRUE(bank.playing());
        EXPECT_EQ(bank.paused(), s.marked);
        EXPECT_EQ(Mix_PausedMusic() != 0, s.mixerPaused);
        EXPECT_EQ(Mix_PlayingMusic(), 1);
        EXPECT_STREQ(Mix_GetMusicTitle(nullptr), s.title);
    }
}
