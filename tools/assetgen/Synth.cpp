/*
 * Synthesises mono sound by adding into float buffers. addNote is a glide at one pitch, and
 * addGlide builds each sample from an envelope that starts and ends at zero, an exponential pitch
 * slide, optional vibrato and one of five oscillators. addDrum adds four kinds of hit the same
 * way. Noise comes from Rng generators seeded by each call's start position, so the same calls get
 * the same noise on every run. normalize and normalizeRms rescale a finished buffer.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

#include "Rng.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kRate = kSampleRate;

// Smooths the jump of a naive square or saw at phase 0 (polyBLEP), which keeps high notes
// from sounding harsh and aliased.
double blep(double t, double dt) {
    // Just after the jump (t below dt) the correction runs from -1 at t = 0 up to 0 at t = dt;
    // just before it, it mirrors that shape, so the step is rounded off on both sides.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double oscillator(Wave w, double phase, double dt, float duty, float held) {
    switch (w) {
    case Wave::Square: {
        // The pulse is +1 before duty and -1 after, with one correction at the rising edge at
        // phase 0 and an opposite one at the falling edge at duty. Its mean is 2 * duty - 1, which
        // is then subtracted: at duty 0.25 the wave runs from -0.5 to 1.5.
        double v = phase < duty ? 1.0 : -1.0;
        v += blep(phase, dt);
        double p2 = phase - duty;
        if (p2 < 0) p2 += 1.0;
        v -= blep(p2, dt);
        // Centre the pulse so that narrow duties carry no DC offset.
        return v - (2.0 * duty - 1.0);
    }
    case Wave::Triangle:
        if (phase < 0.25) return 4.0 * phase;
        if (phase < 0.75) return 2.0 - 4.0 * phase;
        return 4.0 * phase - 4.0;
    case Wave::Saw: {
        // Shifting by half a cycle puts the jump mid-cycle, so the saw starts at 0 like the other
        // waves.
        double p = phase + 0.5;
        if (p >= 1.0) p -= 1.0;
        return 2.0 * p - 1.0 - blep(p, dt);
    }
    case Wave::Sine: return std::sin(kTwoPi * phase);
    case Wave::Noise: return held;
    }
    return 0.0;
}

} // namespace

// From a table rather than exp2: a compiler may fold exp2 of a constant at build time with
// other rounding than the library uses at run time, and then the bytes would differ.
float midiFreq(int note) {
    static const double ratio[12] = {1.0,
                                     1.0594630943592953,
                                     1.122462048309373,
                                     1.189207115002721,
                                     1.2599210498948732,
                                     1.3348398541700344,
                                     1.4142135623730951,
                                     1.4983070768766815,
                                     1.5874010519681994,
                                     1.681792830507429,
                                     1.7817974362806785,
                                     1.887748625363387};
    // The octave is rounded down for notes below A: note 60 gives fromA = -9, octave -1 and index
    // 3, so 440 * 1.1892 halved is 261.6 Hz. Note 83 gives octave 1 and index 2: 987.8 Hz.
    const int fromA = note - 69;
    const int octave = (fromA >= 0 ? fromA : fromA - 11) / 12;
    double f = 440.0 * ratio[fromA - octave * 12];
    for (int i = 0; i < octave; ++i) f *= 2;
    for (int i = 0; i > octave; --i) f /= 2;
    return static_cast<float>(f);
}

int parseNote(const std::string& name) {
    if (name.size() < 2) return -1;
    // Semitones above C. "C4" gives 12 * 5 + 0 = 60 and "Bb3" gives 12 * 4 + 10 = 58; exactly one
    // digit from 0 to 8 must end the name.
    static const int base[7] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (name[0] < 'A' || name[0] > 'G') return -1;
    int semis = base[name[0] - 'A'];
    size_t i = 1;
    if (name[i] == '#') {
        ++semis;
        ++i;
    } else if (name[i] == 'b') {
        --semis;
        ++i;
    }
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') return -1;
    return 12 * (name[i] - '0' + 1) + semis;
}

void addNote(std::vector<float>& buf, size_t start, size_t length, float freq, const Instrument& ins,
             float gain) {
    addGlide(buf, start, length, freq, freq, ins, gain);
}

void addGlide(std::vector<float>& buf, size_t start, size_t length, float freq, float freqEnd,
              const Instrument& ins, float gain) {
    // The note is clipped to the buffer before the gate shortens it, so a clipped note loses its
    // gate share of what is left.
    if (start >= buf.size()) return;
    length = std::min(length, buf.size() - start);
    length = static_cast<size_t>(static_cast<double>(length) * ins.gate);
    if (length < 4) return;
    const double n = static_cast<double>(length);
    // Each part is at least one sample, so the divisions below never divide by zero. A 0.06 s star
    // note is 2646 samples: attack 88 samples, and the 0.04 s release of 1764 is capped at half
    // the note, 1323.
    const double attack = std::max(1.0, std::min(ins.attack * kRate, n * 0.3));
    const double release = std::max(1.0, std::min(ins.release * kRate, n * 0.5));
    const double decay = std::max(1.0, ins.decay * kRate);
    // The same start and frequency always give the same noise.
    Rng noise(static_cast<uint64_t>(start) * 2654435761u + static_cast<uint64_t>(freq));
    float held = 0;
    double phase = 0, noiseClock = 0;
    for (size_t i = 0; i < length; ++i) {
        const double t = static_cast<double>(i);
        // Attack, decay to sustain, then a release that lands on zero at the last sample.
        double env = t < attack
                         ? t / attack
                         : std::max<double>(ins.sustain, 1.0 - (1.0 - ins.sustain) * (t - attack) / decay);
        // toEnd is 0 on the last sample, so the envelope lands on zero there, as it starts from
        // zero at t = 0.
        const double toEnd = n - 1 - t;
        if (toEnd < release) env *= toEnd / release;
        // The pitch glides exponentially from freq to freqEnd over the note.
        double f = freq == freqEnd ? freq : freq * std::pow(static_cast<double>(freqEnd) / freq, t / n);
        const double secs = t / kRate;
        if (ins.vibratoDepth > 0 && secs > ins.vibratoDelay) {
            // The vibrato fades in over 0.25 s after its delay; depth is in semitones, turned into
            // a frequency ratio by exp2 of depth / 12.
            const double depth = ins.vibratoDepth * std::min(1.0, (secs - ins.vibratoDelay) * 4);
            f *= std::exp2(depth * std::sin(kTwoPi * ins.vibratoRate * secs) / 12.0);
        }
        const double dt = f / kRate;
        if (ins.wave == Wave::Noise) {
            // For noise the frequency sets how often a new random value is held: once per cycle,
            // and on the first sample. A glide from 9000 down to 300 Hz therefore darkens.
            noiseClock += dt;
            if (noiseClock >= 1.0 || i == 0) {
                noiseClock -= std::floor(noiseClock);
                held = noise.range(-1, 1);
            }
        }
        const double v = oscillator(ins.wave, phase, dt, ins.duty, held);
        buf[start + i] += static_cast<float>(v * env * gain);
        phase += dt;
        if (phase >= 1.0) phase -= 1.0;
    }
}

void addDrum(std::vector<float>& buf, size_t start, size_t limit, Drum d, float gain) {
    limit = std::min(limit, buf.size());
    if (start >= limit) return;
    // Indexed by the Drum value, so the order must match Kick, Snare, Hat, OpenHat.
    const double seconds[] = {0.32, 0.2, 0.05, 0.22};
    size_t length = std::min(static_cast<size_t>(seconds[static_cast<int>(d)] * kRate), limit - start);
    if (length < 8) return;
    Rng noise(0xD5u + static_cast<uint64_t>(d) * 977 + start);
    double phase = 0, last = 0;
    const double n = static_cast<double>(length);
    for (size_t i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Fade the last 3 ms so that a hit cut short by the limit still ends silent.
        const double tail = std::min(1.0, (n - 1 - static_cast<double>(i)) / (0.003 * kRate));
        // A 20-sample fade-in keeps the hit from starting with a click.
        const double head = std::min(1.0, static_cast<double>(i) / 20.0);
        double v = 0;
        switch (d) {
        case Drum::Kick: {
            // The kick's pitch falls from 155 Hz towards 45 Hz while its level decays more slowly.
            const double f = 45 + 110 * std::exp(-t * 30);
            phase += f / kRate;
            v = std::sin(kTwoPi * phase) * std::exp(-t * 9);
            break;
        }
        case Drum::Snare: {
            phase += 190 / kRate;
            v = (noise.range(-1, 1) * 0.75 + std::sin(kTwoPi * phase) * 0.4) * std::exp(-t * 22);
            break;
        }
        case Drum::Hat:
        case Drum::OpenHat: {
            // The difference of white noise keeps only its top end.
            const double w = noise.range(-1, 1);
            // The closed hat decays five times faster than the open one.
            v = (w - last) * 0.5 * std::exp(-t * (d == Drum::Hat ? 70 : 14));
            last = w;
            break;
        }
        }
        buf[start + i] += static_cast<float>(v * gain * tail * head);
    }
}

void normalize(std::vector<float>& buf, float peak) {
    float m = 0;
    for (float s : buf) m = std::max(m, std::fabs(s));
    // A silent buffer is left as it is.
    if (m <= 0) return;
    const float k = peak / m;
    for (float& s : buf) s *= k;
}

void normalizeRms(std::vector<float>& buf, float rms) {
    double sum = 0;
    for (float s : buf) sum += static_cast<double>(s) * s;
    if (sum <= 0) return;
    // k is the target over the present RMS: a buffer held at 0.5 has RMS 0.5, so a target of 0.072
    // scales it by 0.144.
    const float k = static_cast<float>(rms / std::sqrt(sum / static_cast<double>(buf.size())));
    for (float& s : buf) s *= k;
}
