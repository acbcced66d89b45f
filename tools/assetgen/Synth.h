#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Output.h"

// Chiptune voices: a few oscillators, an envelope that always ends in silence, and drums.
// All sound is mono float samples in [-1, 1] at kSampleRate.

enum class Wave { Square, Triangle, Saw, Sine, Noise };

struct Instrument {
    Wave wave = Wave::Square;
    float duty = 0.5f;          // pulse width of the square
    float attack = 0.005f;      // seconds
    float decay = 0.1f;         // seconds from the peak down to the sustain level
    float sustain = 0.7f;       // level held after the decay
    float release = 0.03f;      // seconds; taken from the end of the note, which ends silent
    float gate = 1.0f;          // fraction of its written length that a note sounds
    float vibratoDepth = 0;     // semitones
    float vibratoRate = 5.5f;   // Hz
    float vibratoDelay = 0.15f; // seconds before the vibrato sets in
};

// Adds one note of `length` samples at `start` into buf (clipped to the buffer); the note
// starts at zero and its envelope reaches zero on its last sample.
void addNote(std::vector<float>& buf, size_t start, size_t length, float freq, const Instrument& ins,
             float gain);

// The same with a pitch that glides from freq to freqEnd: zaps, sweeps and screams.
void addGlide(std::vector<float>& buf, size_t start, size_t length, float freq, float freqEnd,
              const Instrument& ins, float gain);

enum class Drum { Kick, Snare, Hat, OpenHat };
// Adds one drum hit at `start`, cut to end silently before `limit`.
void addDrum(std::vector<float>& buf, size_t start, size_t limit, Drum d, float gain);

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
float midiFreq(int note);
// MIDI number of a name such as "C4", "F#5" or "Bb3"; -1 if it is not a note name.
int parseNote(const std::string& name);

// Scales the samples so that the loudest peak is `peak`.
void normalize(std::vector<float>& buf, float peak);
// Scales the samples so that their root mean square is `rms`.
void normalizeRms(std::vector<float>& buf, float rms);

// The levels of the mix. The mixer plays the music and every effect at full volume and adds
// them up, so the files themselves leave the headroom: the loudest music peak plus four stars
// taken at once (three on one sample, one a frame later) stays below full scale, and every
// effect is still well over half as loud (by RMS) as the loudest track.
constexpr float kMusicPeak = 0.44f;
constexpr float kEffectRms = 0.072f;
