// The load on the processor while the player looks at a screen: with nothing moving, and with a looping decoration.
// The game runs its own frame loop in a window, on the renderer that it chooses there, and every thread of the process
// counts, the graphics driver's too.

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <stdexcept>

#include "driver/catalog.h"
#include "driver/game_driver.h"
#include "figures.h"
#include "platform/engine/engine.h"
#include "platform/engine/screen.h"
#include "played_level.h"

namespace tessaly {
namespace {

// For the entrance of the screen to end.
constexpr double kSettleSeconds = 3;
constexpr double kWatchedSeconds = 5;
constexpr double kMostPercentStill = 1;
constexpr double kMostPercentDecorated = 10;

double ProcessCpuSeconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

struct Screenful {
    const char* name;
    int level;
    // Opens what is looked at over the level's board; nothing for the board alone.
    const char* window;
    double mostPercent;
};

constexpr Screenful kScreens[] = {
    {"a still board (level 2)", 2, nullptr, kMostPercentStill},
    {"a still board (the largest level)", kLargestLevel, nullptr, kMostPercentStill},
    {"the guide's hand (level 1)", 1, "WinGameGuide", kMostPercentDecorated},
    {"a reward panel's rays", 2, "WinEliminateRed", kMostPercentDecorated},
};

void AtRest(benchmark::State& state, const Screenful& screen) {
    for ([[maybe_unused]] auto _ : state) {
        PlayedLevel level(screen.level, {.mode = engine::DisplayMode::Window});
        if (screen.window) {
            driver::ShowSample(driver::FindInCatalog(screen.window));
            level.Driver().Wait(1);
            if (!driver::FindOpenWindow(screen.window))
                throw std::runtime_error(fmt::format("{} did not open", screen.window));
        }
        engine::Engine& engine = engine::Engine::Current();
        engine.RunFor(kSettleSeconds);
        const engine::Screen& shown = engine::MainScreen();
        const std::int64_t frames = shown.FramesPresented();
        const std::int64_t pixels = shown.PixelsPresented();
        const double cpu = ProcessCpuSeconds();
        const double seconds = figures::SecondsOf([&] { engine.RunFor(kWatchedSeconds); });
        const double percent = 100 * (ProcessCpuSeconds() - cpu) / seconds;
        const double framesPerSecond = static_cast<double>(shown.FramesPresented() - frames) / seconds;
        const double areaPerFrame = static_cast<double>(shown.PixelsPresented() - pixels) /
                                    std::max<double>(1, static_cast<double>(shown.FramesPresented() - frames));

        figures::Report(fmt::format("CPU at rest: {}", screen.name), fmt::format("{:.2f}% of a core", percent),
                        fmt::format("under {}%", screen.mostPercent), percent < screen.mostPercent);
        figures::Note(fmt::format("Frames passed on at rest: {}", screen.name),
                      fmt::format("{:.1f}/s, {:.0f} px each", framesPerSecond, areaPerFrame));
    }
}

[[maybe_unused]] const bool registered = [] {
    for (const Screenful& screen : kScreens) {
        benchmark::RegisterBenchmark(fmt::format("AtRest/{}", screen.name).c_str(), AtRest, screen)
            ->Iterations(1)
            ->UseRealTime()
            ->Unit(benchmark::kSecond);
    }
    return true;
}();

}  // namespace
}  // namespace tessaly
