// The generated pictures, sounds and font: every file the game names is there, loads, and
// has the size the game draws it at; and the generator writes the same bytes every time.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

const std::string kRes = std::string(QUORVEL_GAME_DIR) + "/res/";

// Clear: the room shows through, at least at the top-left corner. Opaque: every pixel is
// opaque, as backgrounds, full scenes and solid blocks must be, so nothing behind them shows.
enum class Corner { Clear, Opaque };

struct Picture {
    const char* path;
    int w, h;
    Corner corner;
};

const Picture kPictures[] = {
    // sheets: player rows idle/left/right/hurt, star five frames, boom three, face two of 70 x 140
    {"img/player.png", 70, 140, Corner::Clear},
    {"img/star.png", 175, 35, Corner::Clear},
    {"img/boom.png", 210, 70, Corner::Clear},
    {"img/face.png", 140, 140, Corner::Clear},
    // enemies
    {"img/torvik.png", 140, 200, Corner::Clear},
    {"img/quimble.png", 70, 70, Corner::Clear},
    {"img/anime.png", 70, 70, Corner::Clear},
    {"img/happy.png", 70, 70, Corner::Clear},
    {"img/boss1.png", 41, 99, Corner::Clear},
    {"img/daisy.png", 70, 70, Corner::Clear},
    // tiles
    {"img/sign.png", 35, 35, Corner::Clear},
    {"img/tex1.png", 35, 35, Corner::Opaque},
    {"img/obst.png", 35, 35, Corner::Clear},
    {"img/flower.png", 35, 35, Corner::Clear},
    {"img/pill.png", 35, 35, Corner::Clear},
    {"img/bear.png", 35, 35, Corner::Clear},
    {"img/key1.png", 35, 35, Corner::Clear},
    {"img/key2.png", 35, 35, Corner::Clear},
    {"img/key3.png", 35, 35, Corner::Clear},
    {"img/keyblock1.png", 35, 35, Corner::Opaque},
    {"img/keyblock2.png", 35, 35, Corner::Opaque},
    {"img/keyblock3.png", 35, 35, Corner::Opaque},
    {"img/bomb2.png", 35, 35, Corner::Clear},
    {"img/iten.png", 35, 35, Corner::Opaque},
    {"img/dark.png", 35, 35, Corner::Clear},
    // shots and the sign text box
    {"img/proj.png", 35, 35, Corner::Clear},
    {"img/orb.png", 35, 35, Corner::Clear},
    {"img/skullblue.png", 35, 35, Corner::Clear},
    {"img/textbox.png", 700, 700, Corner::Clear},
    // backgrounds, stored at half size
    {"img/bg/sunflower2.png", 350, 350, Corner::Opaque},
    {"img/bg/sunflower4.png", 350, 350, Corner::Opaque},
    {"img/bg/shop.png", 350, 350, Corner::Opaque},
    {"img/bg/end.png", 350, 350, Corner::Opaque},
    {"img/bg/bg.png", 350, 350, Corner::Opaque},
    {"img/bg/bg2.png", 350, 350, Corner::Opaque},
    {"img/bg/bg3.png", 350, 350, Corner::Opaque},
    {"img/bg/bg4.png", 350, 350, Corner::Opaque},
    {"img/bg/bg5.png", 350, 350, Corner::Opaque},
    {"img/bg/bg6.png", 350, 350, Corner::Opaque},
    {"img/bg/bg7.png", 350, 350, Corner::Opaque},
    {"img/bg/bg8.png", 350, 350, Corner::Opaque},
    {"img/bg/bg9.png", 350, 350, Corner::Opaque},
    {"img/bg/bg10.png", 350, 350, Corner::Opaque},
    // full-screen scenes, then the item and pill cards shown over the room
    {"img/fg/title.png", 700, 700, Corner::Opaque},
    {"img/fg/fg1.png", 700, 700, Corner::Opaque},
    {"img/fg/ch1.png", 700, 700, Corner::Opaque},
    {"img/fg/ch2.png", 700, 700, Corner::Opaque},
    {"img/fg/gameover.png", 700, 700, Corner::Opaque},
    {"img/fg/monster.png", 700, 700, Corner::Opaque},
    {"img/fg/win.png", 700, 700, Corner::Opaque},
    {"img/fg/item1.png", 700, 700, Corner::Clear},
    {"img/fg/item2.png", 700, 700, Corner::Clear},
    {"img/fg/item3.png", 700, 700, Corner::Clear},
    {"img/fg/item4.png", 700, 700, Corner::Clear},
    {"img/fg/speedup.png", 700, 700, Corner::Clear},
    {"img/fg/ssup.png", 700, 700, Corner::Clear},
    {"img/fg/speeddown.png", 700, 700, Corner::Clear},
    {"img/fg/ssdown.png", 700, 700, Corner::Clear},
    {"img/fg/hpup.png", 700, 700, Corner::Clear},
    {"img/fg/hpdown.png", 700, 700, Corner::Clear},
};

struct Sound {
    const char* path;
    bool music;
};

const Sound kSounds[] = {
    {"audio/sfx/star.wav", false},     {"audio/sfx/deleted.wav", false}, {"audio/sfx/boom.wav", false},
    {"audio/sfx/scream.wav", false},   {"audio/sfx/xw.wav", false},      {"audio/bgm/death.wav", true},
    {"audio/bgm/title.wav", true},     {"audio/bgm/level1.wav", true},   {"audio/bgm/shop.wav", true},
    {"audio/bgm/level1red.wav", true}, {"audio/bgm/aria.wav", true},     {"audio/bgm/end.wav", true},
};

// A picture's alpha channel, row by row.
struct Alpha {
    int w = 0, h = 0;
    std::vector<Uint8> a;
    Uint8 at(int x, int y) const { return a[static_cast<size_t>(y * w + x)]; }
};

Alpha loadAlpha(const std::string& path) {
    Alpha out;
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) return out;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    out.w = rgba->w;
    out.h = rgba->h;
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x)
            out.a.push_back(static_cast<const Uint8*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3]);
    SDL_FreeSurface(rgba);
    return out;
}

// A mono 16-bit WAV file's samples.
std::vector<int> loadSamples(const std::string& path) {
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &data, &bytes)) return {};
    const auto* p = reinterpret_cast<const Sint16*>(data);
    std::vector<int> samples(p, p + bytes / 2);
    SDL_FreeWAV(data);
    return samples;
}

double rms(const std::vector<int>& samples) {
    double sum = 0;
    for (int s : samples) sum += static_cast<double>(s) * s;
    return samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

double dbfs(double level) { return 20 * std::log10(level / 32768.0); }

// Every regular file under dir, by path relative to it, with its bytes.
std::map<std::string, std::string> readTree(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        if (!e.is_regular_file()) continue;
        std::ifstream f(e.path(), std::ios::binary);
        files[fs::relative(e.path(), dir).string()] = std::string(std::istreambuf_iterator<char>(f), {});
    }
    return files;
}

// A fresh empty folder under the system's temporary folder, removed with the object.
struct TempDir {
    fs::path path;
    explicit TempDir(const std::string& name)
        : path(fs::temp_directory_path() / ("quorvel_assets_" + std::to_string(getpid()) + "_" + name)) {
        fs::remove_all(path);
    }
    ~TempDir() { fs::remove_all(path); }
};

int runAssetgen(const std::string& args) {
    const int rc = std::system((std::string(QUORVEL_ASSETGEN) + " " + args).c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

} // namespace

// SDL runs headless here whatever the environment says.
class Assets : public testing::Test {};

TEST_F(Assets, EveryPictureLoadsAtItsSize) {
    for (const Picture& p : kPictures) {
        SCOPED_TRACE(p.path);
        SDL_Surface* s = IMG_Load((kRes + p.path).c_str());
        ASSERT_NE(s, nullptr) << IMG_GetError();
        EXPECT_EQ(s->w, p.w);
        EXPECT_EQ(s->h, p.h);
        SDL_FreeSurface(s);
        const Alpha alpha = loadAlpha(kRes + p.path);
        if (p.corner == Corner::Clear) {
            EXPECT_EQ(alpha.at(0, 0), 0) << "the room should show through the corner";
            continue;
        }
        int seeThrough = 0;
        for (Uint8 a : alpha.a) seeThrough += a != 255;
        EXPECT_EQ(seeThrough, 0) << "pixels that are not opaque: the room would show through";
    }
}

// The game draws an item's card over the whole canvas and the item text box over it, both
// from (0, 0) at 700 x 700: no opaque pixel of a card may lie under an opaque pixel of the
// box, or the box would hide part of the card.
TEST_F(Assets, ItemCardsClearTheTextBox) {
    struct Placed {
        Alpha picture;
        SDL_Rect at; // where the game draws the whole picture on the 700 x 700 canvas
        // The alpha drawn at canvas pixel (x, y): 0 outside the rectangle.
        Uint8 on(int x, int y) const {
            if (x < at.x || y < at.y || x >= at.x + at.w || y >= at.y + at.h) return 0;
            return picture.at((x - at.x) * picture.w / at.w, (y - at.y) * picture.h / at.h);
        }
    };
    const Placed box{loadAlpha(kRes + "img/textbox.png"), {0, 0, 700, 700}};
    ASSERT_EQ(box.picture.w, 700);
    for (const char* file :
         {"img/fg/item1.png", "img/fg/item2.png", "img/fg/item3.png", "img/fg/item4.png"}) {
        SCOPED_TRACE(file);
        const Placed card{loadAlpha(kRes + file), {0, 0, 700, 700}};
        ASSERT_EQ(card.picture.w, 700);
        int shown = 0, hidden = 0, firstX = -1, firstY = -1;
        for (int y = 0; y < 700; ++y)
            for (int x = 0; x < 700; ++x) {
                if (card.on(x, y) == 0) continue;
                ++shown;
                if (box.on(x, y) == 0) continue;
                if (hidden++ == 0) firstX = x, firstY = y;
            }
        EXPECT_GT(shown, 100000) << "the card should fill a good part of the canvas";
        EXPECT_EQ(hidden, 0) << "card pixels under the text box, the first at (" << firstX << ", " << firstY
                             << ")";
    }
}

TEST_F(Assets, TextBoxIsClearAboveItsPanel) {
    const Alpha box = loadAlpha(kRes + "img/textbox.png");
    ASSERT_EQ(box.w, 700) << IMG_GetError();
    // The game writes its two lines at y 520 and 545 from x 40.
    EXPECT_EQ(box.at(350, 300), 0);
    EXPECT_EQ(box.at(40, 530), 255);
    EXPECT_EQ(box.at(650, 570), 255);
}

TEST_F(Assets, SoundsLoadInTheMixer) {
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 1024), 0) << Mix_GetError();
    for (const Sound& snd : kSounds) {
        SCOPED_TRACE(snd.path);
        const std::string path = kRes + snd.path;
        if (snd.music) {
            Mix_Music* m = Mix_LoadMUS(path.c_str());
            EXPECT_NE(m, nullptr) << Mix_GetError();
            if (m) Mix_FreeMusic(m);
        } else {
            Mix_Chunk* c = Mix_LoadWAV(path.c_str());
            EXPECT_NE(c, nullptr) << Mix_GetError();
            if (c) Mix_FreeChunk(c);
        }
    }
    Mix_CloseAudio();
    SDL_Quit();
}

// Effects are short; music loops last 15 to 40 s and start and end in silence, so the
// loop point does not click.
TEST_F(Assets, SoundLengthsAndSilentEnds) {
    for (const Sound& snd : kSounds) {
        SCOPED_TRACE(snd.path);
        SDL_AudioSpec spec;
        Uint8* data = nullptr;
        Uint32 bytes = 0;
        ASSERT_NE(SDL_LoadWAV((kRes + snd.path).c_str(), &spec, &data, &bytes), nullptr) << SDL_GetError();
        EXPECT_EQ(spec.freq, 44100);
        EXPECT_EQ(spec.format, AUDIO_S16LSB);
        const auto* samples = reinterpret_cast<const Sint16*>(data);
        const size_t count = bytes / 2;
        const double seconds = static_cast<double>(count / spec.channels) / spec.freq;
        if (snd.music) {
            EXPECT_GE(seconds, 15.0);
            EXPECT_LE(seconds, 40.0);
        } else {
            EXPECT_GE(seconds, 0.1);
            EXPECT_LE(seconds, 0.8);
        }
        ASSERT_GT(count, 0u);
        EXPECT_LE(std::abs(samples[0]), 64) << "first sample";
        EXPECT_LE(std::abs(samples[count - 1]), 64) << "last sample";
        SDL_FreeWAV(data);
    }
}

// The mixer plays the music and the effects at full volume and adds them. The worst case the
// game meets: up to three stars taken in one frame, and a fourth in the next, over the loudest
// music. The music can be at any point when the stars come, so over every moment of every
// track the loudest sum is the music's highest peak plus the stars' highest (or the same for
// the lowest): that must stay inside 16 bits, while every effect stays well audible.
TEST_F(Assets, MixOfStarsAndMusicDoesNotClip) {
    constexpr size_t kFrame = 735; // samples in one frame of the game at 44100 Hz
    int musicHigh = 0, musicLow = 0;
    double loudest = 0;
    for (const Sound& snd : kSounds) {
        if (!snd.music) continue;
        const std::vector<int> m = loadSamples(kRes + snd.path);
        ASSERT_FALSE(m.empty()) << snd.path;
        musicHigh = std::max(musicHigh, *std::max_element(m.begin(), m.end()));
        musicLow = std::min(musicLow, *std::min_element(m.begin(), m.end()));
        loudest = std::max(loudest, rms(m));
    }
    const std::vector<int> star = loadSamples(kRes + "audio/sfx/star.wav");
    ASSERT_FALSE(star.empty());
    std::vector<int> four(star.size() + kFrame, 0);
    for (size_t i = 0; i < star.size(); ++i) {
        four[i] += 3 * star[i];
        four[i + kFrame] += star[i];
    }
    const int high = musicHigh + *std::max_element(four.begin(), four.end());
    const int low = musicLow + *std::min_element(four.begin(), four.end());
    const int worst = std::max(high, -low);
    EXPECT_LT(worst, 32767) << "the mix peaks at " << dbfs(worst) << " dBFS";

    for (const Sound& snd : kSounds) {
        if (snd.music) continue;
        SCOPED_TRACE(snd.path);
        const double r = rms(loadSamples(kRes + snd.path));
        EXPECT_GE(r, 0.5 * loudest) << "effect " << dbfs(r) << " dBFS RMS, loudest track " << dbfs(loudest)
                                    << " dBFS RMS";
    }
}

TEST_F(Assets, GameFontOpens) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    TTF_Font* f = TTF_OpenFont((kRes + "COMIC.TTF").c_str(), 25);
    EXPECT_NE(f, nullptr) << TTF_GetError();
    if (f) TTF_CloseFont(f);
    TTF_Quit();
}

TEST_F(Assets, GeneratorWritesTheSameBytesEveryRun) {
    TempDir a("a"), b("b");
    const std::string font = std::string(" ") + QUORVEL_COMIC_FONT;
    ASSERT_EQ(runAssetgen(a.path.string() + font), 0);
    ASSERT_EQ(runAssetgen(b.path.string() + font), 0);
    const auto first = readTree(a.path), second = readTree(b.path);
    ASSERT_FALSE(first.empty());
    for (const auto& [path, bytes] : first) {
        SCOPED_TRACE(path);
        auto it = second.find(path);
        ASSERT_NE(it, second.end()) << "missing from the second run";
        EXPECT_TRUE(it->second == bytes) << "bytes differ between runs";
    }
    EXPECT_EQ(first.size(), second.size());
    // The generator writes exactly the files the game names, no more.
    for (const Picture& p : kPictures) EXPECT_TRUE(first.count(p.path)) << p.path;
    for (const Sound& s : kSounds) EXPECT_TRUE(first.count(s.path)) << s.path;
    EXPECT_EQ(first.size(), std::size(kPictures) + std::size(kSounds));
}

TEST_F(Assets, GeneratorFailsClearlyOnBadArguments) {
    TempDir out("bad");
    struct Case {
        std::string args;
        const char* why;
    } cases[] = {
        {"", "no arguments"},
        {out.path.string(), "no font"},
        {out.path.string() + " /nonexistent/font.otf", "a font that does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const fs::path log = out.path.string() + ".log";
        EXPECT_NE(runAssetgen(c.args + " 2>" + log.string()), 0);
        std::ifstream f(log);
        const std::string message((std::istreambuf_iterator<char>(f)), {});
        EXPECT_NE(message.find("assetgen"), std::string::npos) << "message: " << message;
        fs::remove(log);
        // A failure is found before anything is written.
        EXPECT_FALSE(fs::exists(out.path));
    }
}
