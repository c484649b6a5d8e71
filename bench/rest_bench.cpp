// The load on the processor while the player looks at a screen: with nothing moving, and with a looping decoration.
// The game runs its own frame loop in a window, on the renderer that it chooses there, and every thread of the process
// counts, the graphics driver's too.

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <stdexcept>

#include "driver/catalog.h"
#include "driver/game_driver.h"
#include "figures.h"
#include "platform/engine/engine.h"
#include "platform/engine/image.h"
#include "platform/engine/renderer.h"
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

// Between two pictures of one size: how many pixels differ, and the largest difference in one of their channels.
struct Difference {
    Difference(const engine::Image& a, const engine::Image& b) {
        if (a.Width() != b.Width() || a.Height() != b.Height()) throw std::runtime_error("the pictures differ in size");
        for (std::size_t i = 0; i < a.Pixels().size(); ++i) {
            const engine::Pixel p = a.Pixels()[i];
            const engine::Pixel q = b.Pixels()[i];
            const int channel = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
            differing += channel > 0 ? 1 : 0;
            most = std::max(most, channel);
        }
    }

    std::int64_t differing = 0;
    int most = 0;
};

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
        // What was drawn in parts, over a backdrop or not, is what a whole frame would show. A graphics driver may
        // round a pixel one step apart where the same triangle lands elsewhere on another surface.
        if (engine::MainRenderer().KeepsFrame()) {
            // Up to a frame that was passed on, and no step further, unless nothing waits to be drawn.
            const std::int64_t before = shown.FramesPresented();
            for (int step = 0; step < 60 && shown.HasChanges() && shown.FramesPresented() == before; ++step) {
                engine.Step();
                engine::MainScreen().DrawIfInvalid();
            }
            const auto [differing, most] =
                Difference(engine::MainRenderer().ReadPixels(), engine::MainScreen().Capture());
            figures::Report(fmt::format("The last frame at rest, drawn in parts, against a whole one: {}", screen.name),
                            fmt::format("{} pixels differ, by at most {}/255", differing, most), "by at most 1/255",
                            most <= 1);
        }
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
