#include "Audio.h"

#include <iostream>

#include <SDL.h>

#include "RegularFile.h"

namespace {

// Only regular files are opened: a named pipe would wait for a writer. Anything else fails as a
// file that cannot be opened.
bool openable(const char* path) {
    if (isRegularFile(path)) return true;
    SDL_SetError("Couldn't open '%s'", path == nullptr ? "" : path);
    return false;
}

// Chunks and tracks stay loaded until the process ends, also once their bank is gone (an enemy's bank
// dies with its enemy while its last sound may still be playing). This list, never destroyed, is
// what holds them then, so that a leak checker sees them held rather than lost.
std::vector<void*>& keptLoaded() {
    static auto* kept = new std::vector<void*>();
    return *kept;
}

} // namespace

Audio::Audio() {}

Audio::~Audio() {}

void Audio::addSoundEffect(const char* path) {
    Mix_Chunk* chunk = openable(path) ? Mix_LoadWAV(path) : nullptr;
    if (chunk == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Couldn't init audio: %s", SDL_GetError());
        return;
    }
    mSoundEffectBank.push_back(chunk);
    keptLoaded().push_back(chunk);
    std::cout << (mSoundEffectBank.size() - 1) << " Sound is Ready, path: " << path << '\n';
}

void Audio::playSoundEffect(const int which) const {
    if (which < 0 || which >= static_cast<int>(mSoundEffectBank.size())) return;
    Mix_PlayChannel(-1, mSoundEffectBank[which], 0);
}

void Audio::addMusicTrack(const char* path) {
    Mix_Music* music = openable(path) ? Mix_LoadMUS(path) : nullptr;
    if (music == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Couldn't load audio: %s", SDL_GetError());
        return;
    }
    m_Musics.push_back(music);
    keptLoaded().push_back(music);
}

void Audio::playMusicTrack(const int which) {
    if (which < 0 || which >= static_cast<int>(m_Musics.size())) return;
    Mix_PlayMusic(m_Musics[which], -1);
    m_Playing = true;
    m_Current = which;
}

void Audio::Play_Pause() {
    if (m_Playing && !m_Paused) {
        Mix_PauseMusic();
        m_Paused = true;
    } else if (m_Playing && m_Paused) {
        Mix_ResumeMusic();
        m_Paused = false;
    }
}
