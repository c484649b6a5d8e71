// The levels' difficulty, and what a tap and a new board cost in the real game.

#include <benchmark/benchmark.h>

#include <chrono>

#include "allocation_counter.h"
#include "bot/bot.h"
#include "devserver/server.h"
#include "devserver/tariff.h"
#include "driver/game_driver.h"
#include "gameplay/game_mediator.h"
#include "platform/base/file.h"
#include "platform/base/log.h"

namespace tessaly {
namespace {

constexpr int kLevels = devserver::tariff::kLevelCount;
constexpr int kSeeds = 200;
// Past those on which the level maker chose the maps.
constexpr int kFirstSeed = 1000;
constexpr int kLastGentleLevel = 3;
constexpr double kFrameSeconds = 1.0 / 60;

void WinRate(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    const BaseMapData map = FromJsonText<std::vector<BaseMapData>>(
                                ReadFile(ExecutableFolder() + "/../share/tessaly/resources/Config/MapDataNormal.json"))
                                .at(level - 1);
    double unaided = 0;
    double aided = 0;
    for ([[maybe_unused]] auto _ : state) {
        unaided = bot::WinRate(map, level, {}, kSeeds, kFirstSeed);
        aided =
            bot::WinRate(map, level, {.unlocks = true, .props = devserver::tariff::kPropsPerBoard}, kSeeds, kFirstSeed);
    }
    state.counters["tiles"] = static_cast<double>(map.BlockDataArray.size());
    state.counters["unaided%"] = 100 * unaided;
    state.counters["with_help%"] = 100 * aided;
    if (aided < 0.5 || (level <= kLastGentleLevel && unaided < 0.95)) state.SkipWithError("the level is too hard");
}
BENCHMARK(WinRate)->ArgName("level")->DenseRange(1, kLevels)->Iterations(1)->Unit(benchmark::kMillisecond);

// The whole game on its largest board, with its log turned off.
class LargestBoard {
public:
    LargestBoard() {
        game.Game().EmbeddedServer()->EditPlayer([](devserver::Player& player) { player.level = kLevels; });
        const auto playing = [] {
            return driver::FindOpenWindow("GameScene") && GameMediator::Instance().Initialized();
        };
        if (!game.WaitUntil(playing, 60)) throw std::runtime_error("the level did not start");
    }
    ~LargestBoard() { Log::Redirect(std::move(log)); }

    // Always the same board.
    static void Build() {
        engine::Rng() = Random(1);
        GameMediator::Instance().StartGame(kLevels, true);
    }
    void WaitForEntrance() { game.Wait(1); }
    void Step() { game.Step(); }

private:
    Log::Sink log = Log::Redirect([](Log::Level, std::string_view) {});
    driver::GameDriver game{AppOptions{}};
};

template <class Work>
double SecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void ReportFrameShare(benchmark::State& state, double totalSeconds, double mostPercent) {
    const double percent = 100 * totalSeconds / static_cast<double>(state.iterations()) / kFrameSeconds;
    state.counters["frame%"] = percent;
    if (percent >= mostPercent) state.SetLabel("over its budget");
}

// The rules, the tile views and the start of the flight. One tap in each frame, as many as the bar can take.
void BoardTap(benchmark::State& state) {
    LargestBoard board;
    GameMediator& game = GameMediator::Instance();
    int taps = 0;
    size_t allocations = 0;
    const auto tap = [&] {
        if (taps++ % MapSetting::selectedAreaLength == 0) {
            LargestBoard::Build();
            board.WaitForEntrance();
        }
        board.Step();
        const int cell = bot::Choose(bot::Look(game.GameData()), {}).cell;
        const AllocationCounter counter;
        const double seconds = SecondsOf([&] { game.MoveToSelectedArea(cell); });
        allocations += counter.Count();
        return seconds;
    };
    for (int warming = 0; warming < 2 * MapSetting::selectedAreaLength; ++warming) tap();

    allocations = 0;
    double total = 0;
    for ([[maybe_unused]] auto _ : state) {
        const double seconds = tap();
        state.SetIterationTime(seconds);
        total += seconds;
    }
    ReportFrameShare(state, total, 0.1);
    state.counters["allocations"] = static_cast<double>(allocations);
    if (allocations != 0) state.SkipWithError("it allocated");
}
BENCHMARK(BoardTap)->UseManualTime()->Iterations(600)->Unit(benchmark::kMicrosecond);

// Taking the old board off the table, and mixing, lighting and laying out the new one.
void BoardBuild(benchmark::State& state) {
    LargestBoard board;
    double total = 0;
    for ([[maybe_unused]] auto _ : state) {
        const double seconds = SecondsOf(LargestBoard::Build);
        state.SetIterationTime(seconds);
        total += seconds;
        board.WaitForEntrance();
    }
    ReportFrameShare(state, total, 50);
}
BENCHMARK(BoardBuild)->UseManualTime()->Iterations(100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tessaly
