// The five sound effects: short, distinct, starting and ending in silence.
#include <cmath>
#include <vector>

#include "Art.h"
#include "Rng.h"
#include "Synth.h"

namespace {

size_t samples(double seconds) { return static_cast<size_t>(seconds * kSampleRate); }

Instrument blip(Wave w, float duty, float decay) {
    Instrument i;
    i.wave = w;
    i.duty = duty;
    i.attack = 0.002f;
    i.decay = decay;
    i.sustain = 0.0f;
    i.release = 0.01f;
    return i;
}

// A star: two quick rising notes, the classic pickup. Several are often taken in one frame, so
// it is made to stack well: a square of even duty (its peak is its RMS) held at a steady level,
// loud by RMS for its peak.
std::vector<float> star() {
    std::vector<float> b(samples(0.22));
    Instrument i = blip(Wave::Square, 0.5f, 0.08f);
    i.sustain = 0.55f;
    i.release = 0.04f;
    addNote(b, 0, samples(0.06), midiFreq(83), i, 0.5f);               // B5
    addNote(b, samples(0.055), samples(0.165), midiFreq(88), i, 0.5f); // E6
    return b;
}

// Progress deleted: a falling arpeggio that fizzles out.
std::vector<float> deleted() {
    std::vector<float> b(samples(0.62));
    const Instrument i = blip(Wave::Square, 0.5f, 0.18f);
    const int notes[] = {84, 79, 76, 72, 67, 64, 60, 55};
    for (int k = 0; k < 8; ++k)
        addNote(b, samples(0.07 * k), samples(0.09), midiFreq(notes[k]), i, 0.45f - 0.03f * k);
    Instrument hiss = blip(Wave::Noise, 0.5f, 0.15f);
    addGlide(b, samples(0.45), samples(0.17), 6000, 800, hiss, 0.15f);
    return b;
}

// An explosion: a pitch-dropping thump under noise that darkens as it fades.
std::vector<float> boom() {
    std::vector<float> b(samples(0.75));
    Instrument thump = blip(Wave::Sine, 0.5f, 0.5f);
    thump.sustain = 0.2f;
    addGlide(b, 0, samples(0.5), 140, 35, thump, 0.8f);
    Instrument rumble = blip(Wave::Noise, 0.5f, 0.6f);
    rumble.sustain = 0.05f;
    rumble.release = 0.2f;
    addGlide(b, 0, samples(0.75), 9000, 300, rumble, 0.6f);
    return b;
}

// A scream: a wobbling saw that shoots up and sinks down again.
std::vector<float> scream() {
    std::vector<float> b(samples(0.6));
    Instrument voice;
    voice.wave = Wave::Saw;
    voice.attack = 0.02f;
    voice.decay = 0.3f;
    voice.sustain = 0.6f;
    voice.release = 0.15f;
    voice.vibratoDepth = 1.2f;
    voice.vibratoRate = 22;
    voice.vibratoDelay = 0;
    addGlide(b, 0, samples(0.14), 320, 950, voice, 0.35f);
    addGlide(b, samples(0.13), samples(0.47), 950, 240, voice, 0.35f);
    Instrument breath = blip(Wave::Noise, 0.5f, 0.4f);
    breath.sustain = 0.3f;
    addGlide(b, 0, samples(0.55), 7000, 3000, breath, 0.08f);
    return b;
}

// A hit: a fast falling zap.
std::vector<float> zap() {
    std::vector<float> b(samples(0.16));
    Instrument i = blip(Wave::Square, 0.5f, 0.14f);
    i.sustain = 0.2f;
    addGlide(b, 0, samples(0.16), 1900, 180, i, 0.55f);
    return b;
}

} // namespace

void makeSounds(const Output& out) {
    // Every effect at the same loudness, which leaves the mix its headroom.
    auto level = [](std::vector<float> b) {
        normalizeRms(b, kEffectRms);
        return b;
    };
    out.wav("audio/sfx/star.wav", level(star()));
    out.wav("audio/sfx/deleted.wav", level(deleted()));
    out.wav("audio/sfx/boom.wav", level(boom()));
    out.wav("audio/sfx/scream.wav", level(scream()));
    out.wav("audio/sfx/xw.wav", level(zap()));
}
