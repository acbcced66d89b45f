// What the game's heavy steps cost, each beside its floor measured in the same process: a room
// build against decoding the room's distinct pictures once, a whole frame in the busiest room
// against an empty frame, and a counter's SetLabelText against rendering its glyphs alone.
// Headless: dummy video and audio drivers, so the renderer is SDL's software renderer.
//
//   build/bench/game_bench [--benchmark_...]
//
// After the usual table it prints each result as a share of the 16 ms frame budget and as a ratio
// to its floor.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ECS/SpriteComponent.h"
#include "ECS/TileComponent.h"
#include "ECS/TransformComponent.h"
#include "ECS/UIlabel.h"
#include "FrameLoop.h"
#include "Game.h"
#include "Map.h"
#include "RoomTable.h"
#include "common/headless.h"

namespace {

namespace fs = std::filesystem;

Game* game = nullptr;
headless::ScratchDir* scratch = nullptr;

// The game started as SDL_main starts it, in a scratch directory whose res/ is the built game's.
void startGame() {
    headless::useDummyDrivers();
    scratch = new headless::ScratchDir("bench");
    if (scratch->empty()) std::exit(1);
    headless::linkBuiltRes(scratch->dir(), QUORVEL_GAME_DIR);
    fs::create_directory(scratch->dir() / "data");
    fs::current_path(scratch->dir());
    game = new Game();
    headless::start(*game);
    // Past the intro, the title picture cleared by the first update.
    fg = 4;
    Game::event = SDL_Event{};
}

void stopGame() {
    game->clean();
    fs::current_path("/");
    delete scratch;
}

// Progress recorded while surveying or measuring must not thin out later builds.
void forgetProgress() {
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator("data", ignored)) fs::remove(entry.path(), ignored);
}

void frame() { headless::frame(*game); }

// The player stays alive and in place whatever hits it, so every measured frame is a frame of play.
void keepPlayerAlive() {
    HP = maxhp;
    gameOver = false;
}

void enterRoom(const RoomRow& row) {
    TransformComponent& t = player.getComponent<TransformComponent>();
    t.mapPos = Vector2D(static_cast<float>(row.x), static_cast<float>(row.y));
    t.position = Vector2D(350, 350);
    t.velocity.Zero();
    maploaded = false;
}

// The standing room's tiles, once each (locks are in two lists), without the replaced room's that
// wait for the next refresh.
std::vector<Entity*> roomTiles() {
    std::vector<Entity*> out;
    for (Entity* e : tiles) {
        if (e->isActive()) out.push_back(e);
    }
    for (Entity* e : colliders) {
        if (e->isActive() && e->hasComponent<TileComponent>() && !e->hasGroup(groupMap)) out.push_back(e);
    }
    return out;
}

bool hasPicture(Entity* e) {
    return e->hasComponent<SpriteComponent>() &&
           e->getComponent<SpriteComponent>().currentTexture() != nullptr;
}

struct Survey {
    const RoomRow* row = nullptr;
    int picturedTiles = 0;
    std::set<std::string> pictures; // distinct picture files of the room, background included
    // Means over the second half of a two-second stay, when enemies are awake and turrets firing.
    double drawn = 0; // entities drawn with a picture
    double awakeEnemies = 0;
    double bullets = 0;
};

int drawnNow() {
    int n = 0;
    for (std::vector<Entity*>* group :
         {&tiles, &colliders, &bombs, &players, &enemies, &projectiles, &bullets}) {
        for (Entity* e : *group) {
            if (group == &colliders && e->hasGroup(groupMap)) continue; // a lock, counted once
            if (e->isActive() && hasPicture(e) && e->getComponent<SpriteComponent>().rendersprite) ++n;
        }
    }
    return n;
}

// Walks into every room of the table that has a map, notes what its build loads, then stays 120
// updates and notes what it draws and how many enemies and bullets are about.
std::vector<Survey> surveyRooms() {
    std::vector<Survey> out;
    for (std::size_t i = 0; i < roomTableSize; ++i) {
        const RoomRow& row = roomTable[i];
        if (row.map == nullptr) continue;
        enterRoom(row);
        keepPlayerAlive();
        game->update();
        Survey s;
        s.row = &row;
        for (Entity* e : roomTiles()) {
            if (!hasPicture(e)) continue;
            ++s.picturedTiles;
            s.pictures.insert(e->getComponent<TileComponent>().path);
        }
        if (hasPicture(&background)) s.pictures.insert(row.background);
        constexpr int stay = 120;
        for (int f = 0; f < stay; ++f) {
            keepPlayerAlive();
            game->update();
            if (f < stay / 2) continue;
            s.drawn += drawnNow();
            for (Entity* e : enemies) s.awakeEnemies += e->getComponent<SpriteComponent>().rendersprite;
            s.bullets += static_cast<double>(bullets.size());
        }
        s.drawn /= stay / 2;
        s.awakeEnemies /= stay / 2;
        s.bullets /= stay / 2;
        const Vector2D at = player.getComponent<TransformComponent>().mapPos;
        if (at.x != static_cast<float>(row.x) || at.y != static_cast<float>(row.y)) continue; // it left
        out.push_back(s);
    }
    forgetProgress();
    return out;
}

Survey busiestBuild;
Survey busiestFrame;

// --- room change ------------------------------------------------------------------------------

void BM_RoomBuild(benchmark::State& state) {
    const RoomRow& row = *busiestBuild.row;
    for (auto _ : state) {
        Map::LoadMap(row.map, row.data, row.background, 20, 20);
        // The refresh of the next frame deletes the room that the build replaced.
        manager.refresh();
    }
    forgetProgress();
}

void BM_DecodeRoomPictures(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string& path : busiestBuild.pictures) {
            SDL_Surface* s = IMG_Load(path.c_str());
            benchmark::DoNotOptimize(s);
            SDL_FreeSurface(s);
        }
    }
}

// --- steady frame -----------------------------------------------------------------------------

void BM_Frame(benchmark::State& state) {
    enterRoom(*busiestFrame.row);
    // Long enough for every turret and enemy to have bullets in flight.
    for (int i = 0; i < 300; ++i) {
        keepPlayerAlive();
        frame();
    }
    std::size_t bulletsSeen = 0;
    for (auto _ : state) {
        keepPlayerAlive();
        frame();
        bulletsSeen += bullets.size();
    }
    state.counters["bullets"] = static_cast<double>(bulletsSeen) / static_cast<double>(state.iterations());
    state.counters["entities"] = static_cast<double>(manager.entityCount());
}

void BM_EmptyFrame(benchmark::State& state) {
    for (auto _ : state) {
        SDL_RenderClear(Game::renderer);
        SDL_RenderPresent(Game::renderer);
    }
}

// --- counter label ------------------------------------------------------------------------------

void BM_SetLabelText(benchmark::State& state) {
    UILabel& label = starUI.getComponent<UILabel>();
    const std::string texts[] = {"7", "123", "-5", "1000"};
    std::size_t i = 0;
    for (auto _ : state) label.SetLabelText(texts[i++ % 4], "sans2");
}

void BM_RenderGlyphs(benchmark::State& state) {
    TTF_Font* font = Game::assets->GetFont("sans2");
    const char* texts[] = {"7", "123", "-5", "1000"};
    std::size_t i = 0;
    for (auto _ : state) {
        SDL_Surface* s = TTF_RenderText_Blended(font, texts[i++ % 4], yellow);
        benchmark::DoNotOptimize(s);
        SDL_FreeSurface(s);
    }
}

// --- the summary: share of the frame budget and ratio to the floor --------------------------------

class BudgetReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // One run, or with --benchmark_repetitions the mean of them.
            const bool mean = run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean";
            if (!mean && (run.run_type != Run::RT_Iteration || run.iterations == 0)) continue;
            const std::string& name = run.run_name.function_name;
            if (ms.count(name) == 0) order.push_back(name);
            ms[name] = mean ? run.GetAdjustedRealTime() / 1000.0 // microseconds, the unit set below
                            : run.real_accumulated_time * 1000.0 / static_cast<double>(run.iterations);
        }
    }

    void printSummary(const std::map<std::string, std::string>& floorOf) const {
        std::printf("\n%-44s %12s %10s %10s\n", "step", "ms", "budget", "x floor");
        for (const std::string& name : order) {
            const double t = ms.at(name);
            std::printf("%-44s %12.4f %9.2f%%", name.c_str(), t, 100.0 * t / frameDelay);
            auto f = floorOf.find(name);
            if (f != floorOf.end() && ms.count(f->second) != 0) std::printf(" %10.2f", t / ms.at(f->second));
            std::printf("\n");
        }
    }

private:
    std::map<std::string, double> ms;
    std::vector<std::string> order;
};

std::string describe(const Survey& s) {
    return std::string(s.row->map) + " (" + std::to_string(s.row->x) + "," + std::to_string(s.row->y) + ")";
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    startGame();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(Game::renderer, &info);

    const std::vector<Survey> rooms = surveyRooms();
    if (rooms.empty()) {
        std::fprintf(stderr, "game_bench: no room could be built from %s/res/map\n", QUORVEL_GAME_DIR);
        return 1;
    }
    // The build: the map with the most tiles that load a picture. The frame: among the rooms with
    // enemies awake and bullets in flight, the one that draws the most.
    busiestBuild = rooms.front();
    const Survey* lively = nullptr;
    for (const Survey& s : rooms) {
        if (s.picturedTiles > busiestBuild.picturedTiles) busiestBuild = s;
        if (s.awakeEnemies > 0 && s.bullets > 0 && (lively == nullptr || s.drawn > lively->drawn))
            lively = &s;
        if (std::getenv("QUORVEL_BENCH_SURVEY") != nullptr) {
            std::printf("%-26s tiles %3d pictures %zu | drawn %5.1f enemies %.1f bullets %5.1f\n",
                        describe(s).c_str(), s.picturedTiles, s.pictures.size(), s.drawn, s.awakeEnemies,
                        s.bullets);
        }
    }
    busiestFrame = lively != nullptr ? *lively : busiestBuild;
    std::printf("renderer: %s\n", info.name != nullptr ? info.name : "(none)");
    std::printf("busiest map to build: %s, %d tiles with a picture, %zu distinct pictures\n",
                describe(busiestBuild).c_str(), busiestBuild.picturedTiles, busiestBuild.pictures.size());
    std::printf("busiest room to run: %s, %.0f entities drawn, %.1f enemies awake, %.1f bullets in flight\n",
                describe(busiestFrame).c_str(), busiestFrame.drawn, busiestFrame.awakeEnemies,
                busiestFrame.bullets);

    const std::string build = "room build: " + describe(busiestBuild);
    const std::string decode =
        "  floor: decode its " + std::to_string(busiestBuild.pictures.size()) + " pictures";
    const std::string frameName = "frame: " + describe(busiestFrame);
    const std::string empty = "  floor: empty frame";
    const std::string label = "counter SetLabelText";
    const std::string glyphs = "  floor: render its glyphs";
    benchmark::RegisterBenchmark(build.c_str(), BM_RoomBuild)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(decode.c_str(), BM_DecodeRoomPictures)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(frameName.c_str(), BM_Frame)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(empty.c_str(), BM_EmptyFrame)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(label.c_str(), BM_SetLabelText)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(glyphs.c_str(), BM_RenderGlyphs)->Unit(benchmark::kMicrosecond);

    BudgetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printSummary({{build, decode}, {frameName, empty}, {label, glyphs}});

    stopGame();
    benchmark::Shutdown();
    return 0;
}
