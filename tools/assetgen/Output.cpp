/*
 * Writes generated assets under the resource folder `resdir_`. `prepare` joins a relative path to
 * that folder and creates its parent folders. `png` and `wav` each call it first, then write the
 * file. `png` hands a canvas to SDL_image. `wav` turns float samples into a 16-bit mono PCM WAV
 * and writes the bytes. Any failure throws `std::runtime_error` with the path in the message.
 */
#include "Output.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>

std::string Output::prepare(const std::string& rel) const {
    const std::filesystem::path path = std::filesystem::path(resdir_) / rel;
    std::error_code ec;
    // Because the error_code overload is used, a folder that already exists is not an error; only
    // a real failure sets `ec` and throws.
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec)
        throw std::runtime_error("cannot create folder " + path.parent_path().string() + ": " + ec.message());
    return path.string();
}

void Output::png(const std::string& rel, const Canvas& picture) const {
    const std::string path = prepare(rel);
    // Color is four bytes r, g, b, a: exactly SDL's RGBA32 layout.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(picture.pixels().data()), picture.w(),
                                           picture.h(), 32, picture.w() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) throw std::runtime_error("cannot make a surface for " + path + ": " + SDL_GetError());
    const int rc = IMG_SavePNG(s, path.c_str());
    // The surface is freed before `rc` is checked, so it is released whether or not the save
    // failed.
    SDL_FreeSurface(s);
    if (rc != 0) throw std::runtime_error("cannot write " + path + ": " + IMG_GetError());
}

namespace {
// Writes little-endian, low byte first: 0x1234 becomes 34 12, as the WAV format requires.
void put16(std::vector<unsigned char>& b, uint16_t v) {
    b.push_back(static_cast<unsigned char>(v & 0xff));
    b.push_back(static_cast<unsigned char>(v >> 8));
}
void put32(std::vector<unsigned char>& b, uint32_t v) {
    put16(b, static_cast<uint16_t>(v & 0xffff));
    put16(b, static_cast<uint16_t>(v >> 16));
}
void tag(std::vector<unsigned char>& b, const char* t) { b.insert(b.end(), t, t + 4); }
} // namespace

std::vector<unsigned char> encodeWav(const std::vector<float>& samples, int sampleRate) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<unsigned char> b;
    b.reserve(44 + dataBytes);
    tag(b, "RIFF");
    // The RIFF size counts everything after these first 8 bytes: 36 header bytes plus data. For
    // 1000 samples, dataBytes is 2000 and this is 2036.
    put32(b, 36 + dataBytes);
    tag(b, "WAVE");
    tag(b, "fmt ");
    put32(b, 16);                                    // chunk size
    put16(b, 1);                                     // PCM
    put16(b, 1);                                     // mono
    put32(b, static_cast<uint32_t>(sampleRate));     // sample rate
    put32(b, static_cast<uint32_t>(sampleRate) * 2); // bytes per second
    put16(b, 2);                                     // bytes per frame
    put16(b, 16);                                    // bits per sample
    tag(b, "data");
    put32(b, dataBytes);
    for (float s : samples) {
        // Samples are clamped to [-1, 1] and then scaled: 0.5 gives 16383.5, which rounds to
        // 16384. -1 gives -32767, so -32768 never occurs.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        // Casting through int16_t keeps the two's-complement bit pattern, so -1 is written as
        // FFFF.
        put16(b, static_cast<uint16_t>(static_cast<int16_t>(v)));
    }
    return b;
}

void Output::wav(const std::string& rel, const std::vector<float>& samples) const {
    const std::string path = prepare(rel);
    const std::vector<unsigned char> bytes = encodeWav(samples, kSampleRate);
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The stream state is checked after the write, so a file that failed to open also throws here.
    if (!f) throw std::runtime_error("cannot write " + path);
}
