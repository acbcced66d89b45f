// The seven music loops, written as scores on a grid of sixteenth notes.
//
// Each loop is a whole number of bars, every note ends (silent) inside the loop, and echoes
// that would run past the end come back in at the start: so the end runs into the start
// without a click when the game loops the track.
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Art.h"
#include "Synth.h"

namespace {

struct Chord {
    int root = 0;               // pitch class, 0 = C
    std::vector<int> intervals; // four chord tones in semitones above the root
};

Chord parseChord(const std::string& name) {
    const int note = parseNote(name.substr(0, name[1] == '#' || name[1] == 'b' ? 2 : 1) + "4");
    if (note < 0) throw std::runtime_error("bad chord name " + name);
    const std::string q = name.substr(name.size() > 1 && (name[1] == '#' || name[1] == 'b') ? 2 : 1);
    Chord c;
    c.root = note % 12;
    if (q.empty())
        c.intervals = {0, 4, 7, 12};
    else if (q == "m")
        c.intervals = {0, 3, 7, 12};
    else if (q == "7")
        c.intervals = {0, 4, 7, 10};
    else if (q == "maj7")
        c.intervals = {0, 4, 7, 11};
    else if (q == "m7")
        c.intervals = {0, 3, 7, 10};
    else if (q == "dim")
        c.intervals = {0, 3, 6, 9};
    else if (q == "sus4")
        c.intervals = {0, 5, 7, 12};
    else
        throw std::runtime_error("bad chord quality " + name);
    return c;
}

// One written event: a name (note, chord, chord tone or drum) and its length in steps.
struct Token {
    std::string name;
    int steps;
};

// A score: `bars` bars of `stepsPerBar` sixteenths at `bpm`; swing delays every second
// eighth note by that fraction of a sixteenth.
class Score {
public:
    Score(std::string name, double bpm, int bars, int stepsPerBar, float swing = 0)
        : name_(std::move(name)), bars_(bars), steps_(stepsPerBar), swing_(swing),
          stepSamples_(kSampleRate * 60.0 / bpm / 4.0),
          buf_(static_cast<size_t>(std::lround(stepSamples_ * bars * stepsPerBar))) {}

    // The chords, as "Am:16 F:8 G:8 ..."; they must cover the whole loop.
    void chords(const std::string& text) {
        chords_.clear();
        for (const Token& t : bars(text, "chords", Span::Free)) {
            const Chord c = parseChord(t.name);
            for (int i = 0; i < t.steps; ++i) chords_.push_back(c);
        }
    }

    // A tune over the whole loop, as "E5:4 G5:2 - ..." with '|' between bars; "-" rests.
    // An echo repeats every note `echoSteps` later at echoGain.
    void melody(const std::string& text, const Instrument& ins, float gain, int transpose = 0,
                int echoSteps = 0, float echoGain = 0) {
        int step = 0;
        for (const Token& t : bars(text, "melody", Span::Loop)) {
            if (t.name != "-") {
                const int note = parseNote(t.name);
                if (note < 0) throw std::runtime_error(name_ + ": bad note " + t.name);
                const float f = midiFreq(note + transpose);
                play(step, t.steps, f, ins, gain);
                if (echoSteps > 0) play(step + echoSteps, t.steps, f, ins, gain * echoGain);
            }
            step += t.steps;
        }
    }

    // A one-bar pattern of chord tones played in every bar over the chords: "0" the root,
    // "1" to "3" the other tones, "+n"/"-n" an octave up or down, "-" a rest.
    void chordPart(const std::string& pattern, int octave, const Instrument& ins, float gain) {
        const std::vector<Token> bar = bars(pattern, "chord part", Span::OneBar);
        for (int b = 0; b < bars_; ++b) {
            int step = b * steps_;
            for (const Token& t : bar) {
                if (t.name != "-") {
                    int shift = 0;
                    std::string idx = t.name;
                    if (idx[0] == '+' || idx[0] == '-') {
                        shift = idx[0] == '+' ? 12 : -12;
                        idx = idx.substr(1);
                    }
                    const int i = std::stoi(idx);
                    const Chord& c = chords_.at(static_cast<size_t>(step));
                    const int note =
                        12 * (octave + 1) + c.root + c.intervals.at(static_cast<size_t>(i)) + shift;
                    play(step, t.steps, midiFreq(note), ins, gain);
                }
                step += t.steps;
            }
        }
    }

    // Drum bars separated by '|', repeated in turn over the loop: K kick, S snare, h hat,
    // o open hat, "-" nothing.
    void drums(const std::string& patterns, float gain) {
        std::vector<std::vector<Token>> cycle;
        std::vector<Token> all = bars(patterns, "drums", Span::Cycle);
        std::vector<Token> bar;
        int sum = 0;
        for (const Token& t : all) {
            bar.push_back(t);
            sum += t.steps;
            if (sum == steps_) {
                cycle.push_back(bar);
                bar.clear();
                sum = 0;
            }
        }
        for (int b = 0; b < bars_; ++b) {
            int step = b * steps_;
            for (const Token& t : cycle[static_cast<size_t>(b) % cycle.size()]) {
                const size_t at = sampleAt(step);
                if (t.name == "K")
                    addDrum(buf_, at, buf_.size(), Drum::Kick, gain);
                else if (t.name == "S")
                    addDrum(buf_, at, buf_.size(), Drum::Snare, gain * 0.8f);
                else if (t.name == "h")
                    addDrum(buf_, at, buf_.size(), Drum::Hat, gain * 0.5f);
                else if (t.name == "o")
                    addDrum(buf_, at, buf_.size(), Drum::OpenHat, gain * 0.4f);
                else if (t.name != "-")
                    throw std::runtime_error(name_ + ": bad drum " + t.name);
                step += t.steps;
            }
        }
    }

    std::vector<float> finish() {
        normalize(buf_, kMusicPeak);
        return buf_;
    }

private:
    size_t sampleAt(int step) const {
        const double swung = step + ((step % 4 == 2) ? swing_ : 0.0);
        return static_cast<size_t>(std::lround(swung * stepSamples_));
    }

    // Plays a note from `step` for `steps`; a note that would run past the end of the loop
    // is moved to its start, as it would sound when the loop comes round again.
    void play(int step, int steps, float freq, const Instrument& ins, float gain) {
        const int total = bars_ * steps_;
        if (step >= total) step -= total;
        const int end = std::min(step + steps, total);
        const size_t a = sampleAt(step), b = end == total ? buf_.size() : sampleAt(end);
        addNote(buf_, a, b - a, freq, ins, gain);
    }

    // Splits a text into tokens "name:steps" (steps 1 when left out), checking that every bar
    // between '|' marks has the right number of steps. Loop: the bars cover the whole loop;
    // OneBar: exactly one bar; Cycle: any number of bars; Free: no bar marks, the tokens
    // cover the whole loop.
    enum class Span { Loop, OneBar, Cycle, Free };
    std::vector<Token> bars(const std::string& text, const char* what, Span span) const {
        std::vector<Token> out;
        std::string spaced;
        for (char ch : text) spaced += ch == '|' ? std::string(" | ") : std::string(1, ch);
        std::istringstream in(spaced);
        std::string word;
        int bar = 1, sum = 0, total = 0;
        auto endBar = [&]() {
            if (sum != steps_ && span != Span::Free)
                throw std::runtime_error(name_ + ": bar " + std::to_string(bar) + " of the " + what +
                                         " has " + std::to_string(sum) + " steps, not " +
                                         std::to_string(steps_));
            ++bar;
            sum = 0;
        };
        while (in >> word) {
            if (word == "|") {
                endBar();
                continue;
            }
            const size_t colon = word.find(':');
            Token t{word.substr(0, colon),
                    colon == std::string::npos ? 1 : std::stoi(word.substr(colon + 1))};
            sum += t.steps;
            total += t.steps;
            out.push_back(t);
        }
        endBar();
        if ((span == Span::Loop || span == Span::Free) && total != bars_ * steps_)
            throw std::runtime_error(name_ + ": the " + what + " covers " + std::to_string(total) +
                                     " steps, not " + std::to_string(bars_ * steps_));
        if (span == Span::OneBar && bar != 2)
            throw std::runtime_error(name_ + ": the " + what + " must be one bar");
        return out;
    }

    std::string name_;
    int bars_, steps_;
    double swing_;
    double stepSamples_;
    std::vector<float> buf_;
    std::vector<Chord> chords_;
};

// Repeats a bar pattern n times, with the bar marks between.
std::string rep(const std::string& bar, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += (i ? " | " : "") + bar;
    return s;
}

// --- the band -----------------------------------------------------------------
Instrument lead(float duty) {
    Instrument i;
    i.duty = duty;
    i.decay = 0.25f;
    i.sustain = 0.6f;
    i.release = 0.05f;
    i.gate = 0.92f;
    i.vibratoDepth = 0.15f;
    return i;
}
Instrument flute() {
    Instrument i;
    i.wave = Wave::Triangle;
    i.attack = 0.03f;
    i.decay = 0.4f;
    i.sustain = 0.8f;
    i.release = 0.12f;
    i.vibratoDepth = 0.25f;
    i.vibratoRate = 5;
    i.vibratoDelay = 0.2f;
    return i;
}
Instrument bass() {
    Instrument i;
    i.wave = Wave::Triangle;
    i.decay = 0.2f;
    i.sustain = 0.8f;
    i.release = 0.03f;
    i.gate = 0.9f;
    return i;
}
Instrument pluck(float duty) {
    Instrument i;
    i.duty = duty;
    i.decay = 0.12f;
    i.sustain = 0.15f;
    i.release = 0.03f;
    i.gate = 0.8f;
    return i;
}

// --- the tracks -------------------------------------------------------------------

// Title: inviting, C major, a bouncing bass and a bright tune.
std::vector<float> title() {
    Score s("title", 120, 16, 16);
    s.chords("C:16 Am:16 F:16 G:16 C:16 Am:16 F:16 G:16 F:16 G:16 Em:16 Am:16 F:16 G:16 C:16 G:16");
    s.melody("G4:2 C5:2 E5:2 G5:2 E5:4 C5:4 | A4:2 C5:2 E5:2 A5:2 G5:4 E5:4 | F5:2 E5:2 D5:2 C5:2 A4:4 C5:4 |"
             "D5:6 B4:2 G4:4 -:4 | G4:2 C5:2 E5:2 G5:2 C6:4 B5:2 A5:2 | A5:4 E5:2 C5:2 E5:4 A5:4 |"
             "G5:2 F5:2 E5:2 D5:2 C5:2 D5:2 E5:2 F5:2 | G5:8 D5:4 -:4 | A5:4 C6:4 A5:4 F5:4 |"
             "B5:4 D6:4 B5:4 G5:4 | G5:2 E5:2 B4:2 E5:2 G5:4 B5:4 | A5:6 G5:2 E5:4 C5:4 |"
             "F5:2 A5:2 C6:2 A5:2 F5:2 A5:2 C6:4 | B5:2 A5:2 G5:2 F5:2 D5:4 B4:4 | C5:4 E5:2 G5:2 C6:8 |"
             "B5:4 G5:4 D5:4 -:4",
             lead(0.25f), 0.3f, -12, 3, 0.35f);
    s.chordPart("0:4 2:4 +0:4 2:4", 2, bass(), 0.45f);
    s.chordPart("0:2 1:2 2:2 3:2 2:2 1:2 0:2 1:2", 4, pluck(0.125f), 0.09f);
    s.drums(rep("K:4 S:4 K:2 K:2 S:4", 7) + " | K:4 S:4 K:2 S:2 S:2 S:2", 0.5f);
    s.drums(rep("h:2 h:2 h:2 h:2 h:2 h:2 h:2 o:2", 1), 0.5f);
    return s.finish();
}

// Level 1: cheerful adventure, G major, driving eighths.
std::vector<float> level1() {
    Score s("level1", 140, 16, 16);
    s.chords("G:16 D:16 Em:16 C:16 G:16 D:16 C:16 D:16 C:16 D:16 Bm:16 Em:16 C:16 D:16 G:16 D:16");
    s.melody(
        "G5:2 B5:2 D6:4 B5:2 G5:2 D5:4 | F#5:2 A5:2 D6:4 A5:2 F#5:2 D5:4 | E5:2 G5:2 B5:4 A5:2 G5:2 E5:4 |"
        "C5:2 E5:2 G5:2 A5:2 G5:4 E5:2 D5:2 | G5:2 B5:2 D6:4 E6:2 D6:2 B5:4 |"
        "A5:4 F#5:2 A5:2 D6:4 C6:2 A5:2 | G5:2 E5:2 C5:2 E5:2 G5:2 A5:2 B5:2 C6:2 |"
        "D6:6 C6:2 B5:2 A5:2 F#5:4 | E6:4 D6:2 C6:2 G5:4 E5:4 | F#6:4 E6:2 D6:2 A5:4 F#5:4 |"
        "D6:2 B5:2 F#5:2 B5:2 D6:4 F#6:4 | E6:6 D6:2 B5:4 G5:4 | C6:2 B5:2 A5:2 G5:2 E5:2 G5:2 C6:4 |"
        "D6:2 C6:2 B5:2 A5:2 F#5:2 A5:2 D6:4 | B5:4 G5:2 B5:2 D6:8 | C6:2 B5:2 A5:2 F#5:2 D5:4 -:4",
        lead(0.5f), 0.28f, -12);
    s.chordPart("0:2 0:2 +0:2 0:2 2:2 0:2 +0:2 2:2", 2, bass(), 0.45f);
    s.chordPart("0 1 2 +0 0 1 2 +0 0 1 2 +0 0 1 2 +0", 4, pluck(0.25f), 0.07f);
    s.drums(rep("K:4 S:4 K:2 K:2 S:4", 3) + " | K:4 S:4 K:2 S:2 S:1 S:1 S:2", 0.5f);
    s.drums("h:2 h:2 h:2 h:2 h:2 h:2 h:2 h:2", 0.45f);
    return s.finish();
}

// Death: sad and slow, A minor, a soft flute over a slow arpeggio.
std::vector<float> death() {
    Score s("death", 66, 8, 16);
    s.chords("Am:16 F:16 Dm:16 E:16 Am:16 F:16 Dm:8 E:8 Am:8 E:8");
    s.melody("E5:6 D5:2 C5:4 B4:4 | A4:8 C5:4 A4:4 | F5:6 E5:2 D5:4 A4:4 | E5:4 D5:2 C5:2 B4:8 |"
             "A4:4 C5:4 E5:4 A5:4 | G5:6 F5:2 E5:4 C5:4 | D5:4 F5:4 E5:4 G#4:4 | A4:12 -:4",
             flute(), 0.4f, 0, 6, 0.3f);
    s.chordPart("0:8 2:8", 2, bass(), 0.35f);
    s.chordPart("0:2 1:2 2:2 +0:2 2:2 1:2 0:2 1:2", 3, pluck(0.5f), 0.1f);
    s.drums("K:4 h:4 S:4 h:4", 0.25f);
    return s.finish();
}

// Shop: cosy and jazzy, F major, swung, a walking bass and chord stabs.
std::vector<float> shop() {
    Score s("shop", 96, 8, 16, 0.6f);
    s.chords("Fmaj7:16 Dm7:16 Gm7:16 C7:16 Am7:16 D7:16 Gm7:8 C7:8 Fmaj7:8 C7:8");
    s.melody(
        "A4:2 C5:2 E5:2 G5:2 F5:6 -:2 | F5:2 E5:2 D5:2 C5:2 A4:6 -:2 | Bb4:2 D5:2 F5:2 A5:2 G5:4 F5:2 D5:2 |"
        "E5:3 G5:1 Bb5:4 A5:2 G5:2 E5:4 | C6:4 A5:2 G5:2 E5:4 C5:4 | F#5:2 A5:2 C6:2 A5:2 F#5:4 D5:4 |"
        "G5:2 Bb5:2 A5:2 G5:2 E5:2 G5:2 Bb5:4 | A5:6 F5:2 G5:2 E5:2 C5:4",
        flute(), 0.36f, 0, 3, 0.25f);
    s.chordPart("0:4 1:4 2:4 3:4", 2, bass(), 0.5f);
    s.chordPart("-:4 1:2 -:6 1:2 -:2", 4, pluck(0.125f), 0.1f);
    s.chordPart("-:4 3:2 -:6 3:2 -:2", 4, pluck(0.125f), 0.1f);
    s.drums("h:4 h:2 h:2 h:4 h:2 h:2", 0.5f);
    s.drums("K:8 K:8", 0.2f);
    s.drums("-:4 S:8 S:4", 0.12f);
    return s.finish();
}

// The red rooms: tense, D minor, a hammering sixteenth ostinato.
std::vector<float> red() {
    Score s("level1red", 132, 16, 16);
    s.chords("Dm:16 Dm:16 Bb:16 A:16 Dm:16 Dm:16 Gm:16 A:16 Gm:16 Gm:16 Dm:16 Dm:16 Bb:16 Bb:16 A:16 A:16");
    s.melody("D5:4 -:2 F5:2 E5:4 C#5:4 | D5:2 E5:2 F5:2 G5:2 A5:6 -:2 | Bb5:4 A5:2 G5:2 F5:4 D5:4 |"
             "E5:4 C#5:4 A4:4 -:4 | A5:2 -:2 A5:2 Bb5:2 A5:4 F5:4 | D5:2 F5:2 A5:2 D6:2 C#6:6 -:2 |"
             "Bb5:4 A5:2 G5:2 D5:4 G5:4 | A5:6 G5:2 F5:2 E5:2 C#5:4 | G5:4 -:2 Bb5:2 A5:4 G5:4 |"
             "F5:2 G5:2 A5:2 Bb5:2 D6:8 | A5:4 F5:4 D5:4 F5:4 | E5:2 F5:2 E5:2 D5:2 C#5:4 D5:4 |"
             "D6:4 C6:2 Bb5:2 F5:4 D5:4 | F5:2 G5:2 Bb5:2 C6:2 D6:8 | C#6:4 A5:4 E5:4 C#5:4 |"
             "A4:2 C#5:2 E5:2 G5:2 A5:4 -:4",
             lead(0.25f), 0.26f, -12);
    Instrument ost = pluck(0.5f);
    ost.sustain = 0.5f;
    s.chordPart("0 0 +0 0 0 0 +0 0 0 0 +0 0 0 0 +0 1", 3, ost, 0.14f);
    s.chordPart("0:4 0:4 0:4 0:4", 2, bass(), 0.4f);
    s.drums(rep("K:4 S:4 K:4 S:4", 3) + " | K:4 S:4 K:2 K:2 S:1 S:1 S:1 S:1", 0.5f);
    s.drums("h h h h h h h h h h h h h h h h", 0.3f);
    return s.finish();
}

// Level 2: airy and lyrical, D major in three, a flute with a long echo over a harp.
std::vector<float> aria() {
    Score s("aria", 84, 16, 12);
    s.chords("D:12 Bm:12 G:12 A:12 D:12 F#m:12 G:12 A:12 Bm:12 G:12 D:12 A:12 G:12 A:12 D:12 A:12");
    s.melody("F#5:6 E5:3 D5:3 | F#5:3 B5:6 A5:3 | G5:6 F#5:3 E5:3 | E5:9 -:3 | A5:6 F#5:3 A5:3 |"
             "C#6:6 B5:3 A5:3 | B5:3 A5:3 G5:3 E5:3 | A5:9 -:3 | D6:6 C#6:3 B5:3 | B5:6 A5:3 G5:3 |"
             "A5:3 F#5:3 D5:3 F#5:3 | E5:9 -:3 | G5:3 B5:3 D6:6 | C#6:3 B5:3 A5:6 | F#5:6 A5:3 D6:3 |"
             "C#6:9 -:3",
             flute(), 0.34f, 0, 9, 0.35f);
    Instrument harp = pluck(0.5f);
    harp.wave = Wave::Triangle;
    harp.decay = 0.3f;
    harp.sustain = 0.2f;
    s.chordPart("0 1 2 +0 2 1 0 1 2 +0 2 1", 4, harp, 0.13f);
    s.chordPart("0:6 2:3 +0:3", 2, bass(), 0.4f);
    s.drums("K:4 h:4 h:4 | K:4 h:4 o:4", 0.28f);
    return s.finish();
}

// The boss: driving and dark, C minor, octave-jumping bass and a hard beat.
std::vector<float> boss() {
    Score s("end", 156, 16, 16);
    s.chords("Cm:16 Cm:16 Ab:16 Bb:16 Cm:16 Cm:16 Ab:16 G:16 Fm:16 Fm:16 Cm:16 Cm:16 Ab:16 Bb:16 G:16 G:16");
    s.melody("C5:2 -:2 C5:2 Eb5:2 G5:4 F5:2 Eb5:2 | D5:2 Eb5:2 D5:2 C5:2 G4:8 | Ab4:2 C5:2 Eb5:2 Ab5:2 G5:4 "
             "Eb5:4 |"
             "F5:2 D5:2 Bb4:2 D5:2 F5:4 Bb5:4 | C6:4 Bb5:2 G5:2 Eb5:4 G5:4 | F5:2 Eb5:2 D5:2 Eb5:2 C5:8 |"
             "Eb5:2 F5:2 G5:2 Ab5:2 C6:4 Ab5:4 | B5:4 G5:4 D5:4 B4:4 | F5:4 Ab5:4 C6:4 Ab5:4 |"
             "G5:2 F5:2 Eb5:2 D5:2 C5:4 F5:4 | Eb5:4 G5:4 C6:4 G5:4 | Bb5:2 Ab5:2 G5:2 F5:2 Eb5:4 D5:4 |"
             "C5:2 Eb5:2 Ab5:2 C6:2 Bb5:4 Ab5:4 | D5:2 F5:2 Bb5:2 D6:2 C6:4 Bb5:4 | B5:6 C6:2 D6:4 B5:4 |"
             "G5:2 F5:2 Eb5:2 D5:2 B4:4 G4:4",
             lead(0.25f), 0.27f, -12);
    Instrument growl = pluck(0.5f);
    growl.sustain = 0.6f;
    s.chordPart("0:2 +0:2 0:2 +0:2 0:2 +0:2 0:2 +0:2", 2, growl, 0.2f);
    s.chordPart("0:2 0:2 0:2 0:2 0:2 0:2 0:2 0:2", 2, bass(), 0.35f);
    s.drums(rep("K:2 K:2 S:4 K:2 K:2 S:4", 3) + " | K:2 K:2 S:2 K:2 S:2 S:2 S:2 S:2", 0.55f);
    s.drums("h:2 h:2 h:2 h:2 h:2 h:2 h:2 h:2", 0.4f);
    return s.finish();
}

} // namespace

void makeMusic(const Output& out) {
    out.wav("audio/bgm/death.wav", death());
    out.wav("audio/bgm/title.wav", title());
    out.wav("audio/bgm/level1.wav", level1());
    out.wav("audio/bgm/shop.wav", shop());
    out.wav("audio/bgm/level1red.wav", red());
    out.wav("audio/bgm/aria.wav", aria());
    out.wav("audio/bgm/end.wav", boss());
}
