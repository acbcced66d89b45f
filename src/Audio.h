#pragma once

#include <SDL_mixer.h>
#include <vector>

// A bank of sound effects and music tracks, numbered in the order they loaded; a file that fails to
// load takes no number. Chunks and tracks stay loaded until the process ends.
class Audio {
public:
    Audio();
    ~Audio();

    void addSoundEffect(const char* path);
    void playSoundEffect(const int which) const;
    void addMusicTrack(const char* path);
    // Plays track `which` in an endless loop in place of the music that was playing.
    void playMusicTrack(const int which);
    // Pauses the music, or resumes it when this bank paused it. Starting a track keeps the mark,
    // so the next call after a pause-and-new-track resumes instead of pausing.
    void Play_Pause();

    int soundEffectCount() const { return static_cast<int>(mSoundEffectBank.size()); }
    int musicTrackCount() const { return static_cast<int>(m_Musics.size()); }
    bool paused() const { return m_Paused; }
    bool playing() const { return m_Playing; }
    // The track last started by playMusicTrack, or -1; lets tests and tools see what plays.
    int currentTrack() const { return m_Current; }

private:
    std::vector<Mix_Chunk*> mSoundEffectBank;
    std::vector<Mix_Music*> m_Musics;
    bool m_Paused = false;
    bool m_Playing = false;
    int m_Current = -1;
};
