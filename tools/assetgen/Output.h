#pragma once

#include <string>
#include <vector>

#include "Canvas.h"

// Writes the generated files under the game's resource directory, creating folders as
// needed. Every failure throws std::runtime_error naming the file.
class Output {
public:
    explicit Output(std::string resdir) : resdir_(std::move(resdir)) {}

    // Saves a picture as PNG at resdir/rel.
    void png(const std::string& rel, const Canvas& picture) const;
    // Saves mono samples in [-1, 1] as 16-bit PCM WAV at 44100 Hz at resdir/rel.
    void wav(const std::string& rel, const std::vector<float>& samples) const;

private:
    std::string prepare(const std::string& rel) const;
    std::string resdir_;
};

constexpr int kSampleRate = 44100;

// The bytes of a mono 16-bit PCM WAV file: RIFF header, "fmt " and "data" chunks.
std::vector<unsigned char> encodeWav(const std::vector<float>& samples, int sampleRate);
