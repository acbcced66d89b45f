#pragma once

#include <cstdint>
#include <vector>

// A small fixed-seed generator (SplitMix64): the same seed gives the same pictures and
// sounds on every build, unlike std:: distributions whose output is left to the library.
class Rng {
public:
    explicit Rng(uint64_t seed) : s_(seed) {}
    uint64_t next() {
        uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    float unit() { return static_cast<float>(next() >> 40) / static_cast<float>(1u << 24); }
    // Uniform in [lo, hi).
    float range(float lo, float hi) { return lo + (hi - lo) * unit(); }
    // Uniform integer in [lo, hi].
    int between(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<uint64_t>(hi - lo + 1)); }
    bool chance(float p) { return unit() < p; }

private:
    uint64_t s_;
};

// Smooth value noise in [0, 1] over a grid of random values `cell` pixels apart;
// it wraps every `period` cells, so a background made from it tiles if it needs to.
class Noise {
public:
    Noise(uint64_t seed, float cell, int period = 64) : cell_(cell), period_(period), v_(period * period) {
        Rng r(seed);
        for (float& x : v_) x = r.unit();
    }
    float at(float x, float y) const {
        const float gx = x / cell_, gy = y / cell_;
        const int ix = fl(gx), iy = fl(gy);
        const float fx = smooth(gx - static_cast<float>(ix)), fy = smooth(gy - static_cast<float>(iy));
        const float a = val(ix, iy), b = val(ix + 1, iy), c = val(ix, iy + 1), d = val(ix + 1, iy + 1);
        return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
    }
    // Two octaves: broad shapes with a little detail on top.
    float fractal(float x, float y) const { return (at(x, y) * 2 + at(x * 2.3f + 17, y * 2.3f + 5)) / 3; }

private:
    static int fl(float v) { return v < 0 ? static_cast<int>(v) - 1 : static_cast<int>(v); }
    static float smooth(float t) { return t * t * (3 - 2 * t); }
    float val(int x, int y) const {
        x = ((x % period_) + period_) % period_;
        y = ((y % period_) + period_) % period_;
        return v_[y * period_ + x];
    }
    float cell_;
    int period_;
    std::vector<float> v_;
};
