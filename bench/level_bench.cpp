// The levels' difficulty, and what a tap and a new board cost in the real game.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <numeric>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "allocation_counter.h"
#include "bot/bot.h"
#include "bot/sight.h"
#include "devserver/tariff.h"
#include "figures.h"
#include "gameplay/game_mediator.h"
#include "gameplay/rules/map_data.h"
#include "gameplay/rules/map_setting.h"
#include "platform/base/file.h"
#include "platform/base/record.h"
#include "platform/engine/engine.h"
#include "played_level.h"

namespace tessaly {
namespace {

constexpr int kSeeds = 200;
// Past those on which the level maker chose the maps.
constexpr int kFirstSeed = 1000;
constexpr int kLastGentleLevel = 3;
constexpr int kLevelsPerStage = 10;

// The single worst level decides, so a good average cannot hide it. There must be one value at
// least, as min has nothing to give for an empty span.
void ReportLowest(const std::string& name, std::span<const double> percents, double least) {
    const double lowest = std::ranges::min(percents);
    figures::Report(name, fmt::format("{:.1f}%", lowest), fmt::format("at least {}%", least), lowest >= least);
}

// Each stage's mean must lie strictly below the one before, and the first below 100: 95, 90, 80 is
// falling, while 95, 95, 80 is not. The number of levels must be a multiple of ten, because
// subspan takes exactly ten each time.
void ReportDifficulty(std::span<const double> unaided) {
    std::string text;
    double before = 100;
    bool falls = true;
    for (std::size_t first = 0; first < unaided.size(); first += kLevelsPerStage) {
        const auto stage = unaided.subspan(first, kLevelsPerStage);
        const double mean = std::accumulate(stage.begin(), stage.end(), 0.0) / kLevelsPerStage;
        // Once a stage has failed to fall, the short circuit leaves the earlier mean in place;
        // that does no harm, as the verdict can no longer change.
        falls = falls && mean < std::exchange(before, mean);
        text += fmt::format("{:.0f}% ", mean);
    }
    figures::Report("Win rate without help, ten levels at a time", text, "falling", falls);
}

void WinRates(benchmark::State& state) {
    const auto maps = FromJsonText<std::vector<BaseMapData>>(
        ReadFile(ExecutableFolder() + "/../share/tessaly/resources/Config/MapDataNormal.json"));
    std::array<double, kLargestLevel> unaided{};
    std::array<double, kLargestLevel> aided{};
    fmt::print("\nThe bot's wins over {} seeds\nlevel  tiles  without help  with help\n", kSeeds);
    for ([[maybe_unused]] auto _ : state) {
        for (int i = 0; i < kLargestLevel; ++i) {
            // Both rates of a level use the same seeds, so the help is the only thing that differs
            // between them. With 200 seeds one win is worth half a percent: 190 wins make 95%.
            const auto percent = [&](bot::Help help) {
                // Index 0 holds level 1. If the file has fewer maps than kLargestLevel, at()
                // throws here, before the unchecked maps[i] below is reached.
                return 100 * bot::WinRate(maps.at(i), i + 1, help, kSeeds, kFirstSeed);
            };
            unaided[i] = percent({});
            aided[i] = percent({.unlocks = true, .props = devserver::tariff::kPropsPerBoard});
            fmt::print("{:5}{:7}{:13.1f}%{:10.1f}%\n", i + 1, maps[i].BlockDataArray.size(), unaided[i], aided[i]);
        }
    }
    ReportLowest("Lowest win rate on levels 1 to 3, without help", std::span(unaided).first(kLastGentleLevel), 95);
    ReportLowest("Lowest win rate on any level, with the help that the server allows", aided, 50);
    ReportDifficulty(unaided);
}
BENCHMARK(WinRates)->Iterations(1)->Unit(benchmark::kSecond);

// Always the same board.
void BuildLargestBoard() {
    // The generator is shared, so it is set back right before the start; otherwise whatever drew
    // from it earlier would change the board.
    engine::Rng() = Random(1);
    GameMediator::Instance().StartGame(kLargestLevel, true);
}

// The rules, the tile views and the start of the flight. One tap in each frame, as many as the bar can take.
void BoardTap(benchmark::State& state) {
    PlayedLevel level(kLargestLevel);
    GameMediator& game = GameMediator::Instance();
    int taps = 0;
    size_t allocations = 0;
    // Answers the time of the move alone. Building the board, stepping the frame and the bot's
    // choice all come before the counter and the clock start.
    const auto tap = [&] {
        // Counts taps across the warm-up and the measured loop alike. If the length were 7, a
        // fresh board would come at taps 0, 7 and 14.
        if (taps++ % MapSetting::selectedAreaLength == 0) {
            BuildLargestBoard();
            level.Driver().Wait(1);
        }
        level.Driver().Step();
        const int cell = bot::Choose(bot::Look(game.GameData()), {}).cell;
        const AllocationCounter counter;
        const double seconds = figures::SecondsOf([&] { game.MoveToSelectedArea(cell); });
        allocations += counter.Count();
        return seconds;
    };
    // Warms up on two whole boards, so the first measured tap starts a new board as well.
    for (int warming = 0; warming < 2 * MapSetting::selectedAreaLength; ++warming) tap();

    allocations = 0;
    double total = 0;
    for ([[maybe_unused]] auto _ : state) {
        const double seconds = tap();
        // Hands over the tap's own time, because the loop's time would include the new boards and
        // the bot's thinking.
        state.SetIterationTime(seconds);
        total += seconds;
    }
    // A tenth of a percent of a frame is about 16.7 microseconds, and the mean tap must stay below
    // that.
    figures::ReportFrameShare("A tap on the largest board", total / static_cast<double>(state.iterations()), 0.1);
    figures::ReportNone("Allocations in a warm tap", allocations);
}
BENCHMARK(BoardTap)->UseManualTime()->Iterations(600)->Unit(benchmark::kMicrosecond);

// Taking the old board off the table, and mixing, lighting and laying out the new one.
void BoardBuild(benchmark::State& state) {
    PlayedLevel level(kLargestLevel);
    double total = 0;
    for ([[maybe_unused]] auto _ : state) {
        const double seconds = figures::SecondsOf(BuildLargestBoard);
        state.SetIterationTime(seconds);
        total += seconds;
        // Lets the new board run for a second outside the measured time, before the next build
        // replaces it.
        level.Driver().Wait(1);
    }
    // Half a frame is about 8.3 ms.
    figures::ReportFrameShare("Building the largest board", total / static_cast<double>(state.iterations()), 50);
}
BENCHMARK(BoardBuild)->UseManualTime()->Iterations(100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tessaly
