// Whether a long evening of play makes the game grow: the whole game in a window, in this process, its frames stepped.

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include <stdexcept>

#include "driver/catalog.h"
#include "driver/game_driver.h"
#include "figures.h"
#include "gameplay/game_mediator.h"
#include "platform/engine/engine.h"
#include "platform/engine/screen.h"
#include "played_level.h"
#include "process.h"
#include "soak/player.h"
#include "ui/ui_manager.h"

namespace tessaly {
namespace {

constexpr int kFirstLevel = 5;
constexpr double kMostGrowth = 5;
constexpr int kFramesPerSecond = 60;
// Drawing every frame would take a quarter of an hour.
constexpr int kFramesPerDrawing = 120;
constexpr int kMostFrames = 10 * 60 * 60 * kFramesPerSecond;

class Evening {
public:
    void OpenEveryWindow() {
        for (const driver::CatalogEntry& entry : driver::Catalog()) {
            // The launch has shown the loading screen, and showing it again would end the level.
            if (entry.type.name == "LoadingScene" || driver::FindOpenWindow(entry.type.name)) continue;
            driver::ShowSample(entry);
            Watch(1);
            Ui().CloseWindow(entry.type.name, NavigationMode::Navigation);
            Watch(1);
        }
    }

    // Plays until the level's fresh board lies open, rests there, and answers the resident memory.
    double MegabytesOn(int wanted) {
        while (GameMediator::Instance().CurLevel() < wanted || !soak::Player::FacesBoard()) {
            if (++frames == kMostFrames) throw std::runtime_error("the bot does not reach the last level");
            player.Act();
            level.Driver().Step();
            // A window's clock follows the machine's, which the frames outrun here; the player's pauses and a
            // window's wait for them are counted on the real-time clock, so it is moved on with each frame.
            level.Driver().Skip(engine::Engine::kStepSeconds);
            if (frames % kFramesPerDrawing == 0) engine::MainScreen().DrawIfInvalid();
        }
        if (const int reached = GameMediator::Instance().CurLevel(); reached != wanted) {
            throw std::runtime_error(fmt::format("the game is on level {}, not on level {}", reached, wanted));
        }
        Watch(5);
        return MegabytesOf(getpid(), "VmRSS");
    }

    [[nodiscard]] int MinutesPlayed() const { return frames / kFramesPerSecond / 60; }

private:
    void Watch(int seconds) {
        for (int look = 0; look < 2 * seconds; ++look) {
            level.Driver().Wait(0.5);
            engine::MainScreen().DrawIfInvalid();
        }
    }

    PlayedLevel level{kFirstLevel - 1, {.mode = engine::DisplayMode::Window}};
    soak::Player player{1};
    int frames = 0;
};

void Growth(benchmark::State& state) {
    // What earlier benchmarks have freed must not be there to grow into.
    malloc_trim(0);
    Evening evening;
    for ([[maybe_unused]] auto _ : state) {
        evening.OpenEveryWindow();
        const double first = evening.MegabytesOn(kFirstLevel);
        const double last = evening.MegabytesOn(kLargestLevel);
        figures::Report(
            fmt::format("Growth of memory from level {} to {}, every window opened before", kFirstLevel, kLargestLevel),
            fmt::format("{:+.1f} MB in {} minutes of play", last - first, evening.MinutesPlayed()),
            fmt::format("under {} MB", kMostGrowth), last - first < kMostGrowth);
    }
}
BENCHMARK(Growth)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tessaly
