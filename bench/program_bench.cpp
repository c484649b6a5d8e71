// The program `tessaly` as a player starts it, watched from outside: its start, its memory and its load on the CPU.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "bot/bot.h"
#include "bot/sight.h"
#include "desktop.h"
#include "figures.h"
#include "gameplay/game_mediator.h"
#include "gameplay/rules/map_setting.h"
#include "platform/base/file.h"
#include "played_level.h"
#include "process.h"
#include "support/temp_dir.h"

namespace tessaly {
namespace {

using Command = std::vector<std::string>;

constexpr char kYardstickGame[] = "/usr/games/kmahjongg";
constexpr int kStarts = 9;
// More colours than a blank window with a border has.
constexpr int kColorsOfAPicture = 8;
constexpr double kMostExtraMegabytes = 40;
constexpr double kMostPictureRatio = 2.5;
constexpr double kMostPlayOverheadSeconds = 0.2;
// For the login, the loading screen and the board's entrance.
constexpr double kSecondsToTheBoard = 10;
constexpr double kSecondsWatched = 5;

Command Game(const std::string& dataDir) {
    return {ExecutableFolder() + "/tessaly", "--data-dir", dataDir, "--size",
            fmt::format("{}x{}", kScreenSize.x, kScreenSize.y)};
}

Command BareWindow(Command options = {}) {
    options.insert(options.begin(), ExecutableFolder() + "/tessaly-bare-window");
    return options;
}

// The median of several starts, so that the first, which reads from the disk, does not count.
class StartTimes {
public:
    void Take(Desktop& desktop, const Command& command, int colors) {
        desktop.WaitUntilEmpty();
        std::optional<Process> program;
        seconds.push_back(figures::SecondsOf([&] {
            program.emplace(command);
            desktop.WaitForColors(colors);
        }));
    }

    [[nodiscard]] double Median() const { return figures::Quantile(seconds, 0.5); }

private:
    std::vector<double> seconds;
};

bool Starts(Desktop& desktop, const Command& command) try {
    StartTimes().Take(desktop, command, 1);
    return true;
} catch (const std::runtime_error&) {
    return false;
}

// The programs take turns, so that the machine's load weighs on all alike. The game starts as for a new player.
void Start(benchmark::State& state) {
    Desktop desktop;
    const bool hasYardstick = Starts(desktop, {kYardstickGame});
    StartTimes bare;
    StartTimes window;
    StartTimes picture;
    StartTimes yardstickWindow;
    StartTimes yardstickPicture;
    for ([[maybe_unused]] auto _ : state) {
        const TempDir folder;
        bare.Take(desktop, BareWindow(), 1);
        window.Take(desktop, Game(folder / "window"), 1);
        picture.Take(desktop, Game(folder / "picture"), kColorsOfAPicture);
        if (!hasYardstick) continue;
        yardstickWindow.Take(desktop, {kYardstickGame}, 1);
        yardstickPicture.Take(desktop, {kYardstickGame}, kColorsOfAPicture);
    }

    figures::ReportRatio("Start to a visible window, against a bare SDL window", window.Median(), bare.Median(), 2);
    const std::string name = "Start to a visible window, against kmahjongg";
    if (hasYardstick) {
        figures::ReportRatio(name, window.Median(), yardstickWindow.Median(), 1);
    } else {
        figures::Note(name, "not installed, or does not start");
    }
    // The bare window's first colour is its whole picture.
    figures::ReportRatio("Start to the first picture, against a bare SDL window's", picture.Median(), bare.Median(),
                         kMostPictureRatio);
    const std::string pictureName = "Start to the first picture, against kmahjongg's";
    if (hasYardstick) {
        figures::ReportRatio(pictureName, picture.Median(), yardstickPicture.Median(), 1);
    } else {
        figures::Note(pictureName,
                      fmt::format("not installed, or does not start ({:.0f} ms)", picture.Median() * 1000));
    }
}
BENCHMARK(Start)->Iterations(kStarts)->UseRealTime()->Unit(benchmark::kMillisecond);

// What `scripts/play` adds before the game starts, when nothing is missing: its package check and a build that has
// nothing to do. The game only prints its version, so that the start of the game itself does not count.
void PlayCommand(benchmark::State& state) {
    const auto seconds = [](const Command& command) {
        return figures::SecondsOf([&] {
            if (!Process(command).Wait()) throw std::runtime_error(command.front() + " failed");
        });
    };
    const Command game{ExecutableFolder() + "/tessaly", "--version"};
    const Command script{std::string(TESSALY_SOURCE_DIR) + "/scripts/play", "--version"};
    seconds(script);  // Whatever the bench's own build left to do.
    std::vector<double> added;
    for ([[maybe_unused]] auto _ : state) added.push_back(seconds(script) - seconds(game));
    const double median = figures::Quantile(added, 0.5);
    figures::Report("What scripts/play adds before the game, with nothing missing", fmt::format("{:.2f} s", median),
                    fmt::format("at most {} s", kMostPlayOverheadSeconds), median <= kMostPlayOverheadSeconds);
}
BENCHMARK(PlayCommand)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

// A data folder with the largest board saved in it, and the taps that open the game on that board.
struct SavedLevel {
    SavedLevel() {
        PlayedLevel level(kLargestLevel, {.dataDir = scratch / "rehearsal"});
        level.Driver().Pause();
        std::filesystem::copy(scratch / "rehearsal", folder, std::filesystem::copy_options::recursive);
        level.Driver().Resume();
        tiles = PlayedLevel::TilesLeft();
        const GameMediator& board = GameMediator::Instance();
        while (std::ssize(taps) < MapSetting::selectedAreaLength) {
            taps.push_back(board.GetGlobalPos(bot::Choose(bot::Look(board.GameData()), {}).cell));
            level.Driver().Tap(taps.back());
            level.Driver().Wait(1);
        }
    }

    // What the program left behind shows that it was on that board, and took the taps.
    void CheckPlayed() const {
        const PlayedLevel level({}, {.dataDir = folder});
        if (GameMediator::Instance().CurLevel() == kLargestLevel && PlayedLevel::TilesLeft() < tiles) return;
        throw std::runtime_error("the program did not play the largest level");
    }

    TempDir scratch;
    std::string folder = scratch / "game";
    int tiles = 0;
    std::vector<engine::Vec2> taps;
};

struct AtRest {
    double megabytes = 0;
    ResidentSplit split;
};

AtRest MegabytesAtRest(Desktop& desktop, const Command& command) {
    desktop.WaitUntilEmpty();
    const Process program(command);
    desktop.WaitForColors(1);
    Sleep(1);
    return {program.ResidentMegabytes(), program.Split()};
}

double MostMegabytesInPlay(Desktop& desktop, const Process& game, const std::vector<engine::Vec2>& taps) {
    double most = game.ResidentMegabytes();
    for (const engine::Vec2 tap : taps) {
        desktop.Click(tap);
        for (int look = 0; look < 10; ++look) {
            Sleep(0.1);
            most = std::max(most, game.ResidentMegabytes());
        }
    }
    return most;
}

void ReportMemory(const std::string& yardstick, double game, double bare) {
    figures::Report("Memory on the largest level, over a bare SDL window " + yardstick,
                    fmt::format("{:+.1f} MB ({:.1f} - {:.1f})", game - bare, game, bare),
                    fmt::format("at most {} MB", kMostExtraMegabytes), game - bare <= kMostExtraMegabytes);
}

constexpr double kLeastNamedMegabytes = 0.5;
constexpr std::size_t kMostNamed = 8;

// Where the game's pages lie beyond the yardstick's, so that a change shows where it lands. The heap holds the graphics
// driver's copies of the textures as well as ours; the libraries that both map are mostly the driver's code.
void NoteWhereMemoryGoes(const ResidentSplit& game, const ResidentSplit& bare) {
    const auto extra = [](const std::vector<std::pair<double, std::string>>& libraries) {
        double sum = 0;
        for (const auto& [megabytes, name] : libraries) sum += megabytes;
        std::string text = fmt::format("{:+.1f} MB", sum);
        for (std::size_t i = 0; i < std::min(libraries.size(), kMostNamed); ++i) {
            if (std::abs(libraries[i].first) < kLeastNamedMegabytes) break;
            text += fmt::format("{} {} {:+.1f}", i == 0 ? ":" : ",", libraries[i].second, libraries[i].first);
        }
        return text;
    };
    std::vector<std::pair<double, std::string>> shared;
    std::vector<std::pair<double, std::string>> ownOnly;
    for (const auto& [name, megabytes] : game.libraries) {
        const auto found = bare.libraries.find(name);
        (found == bare.libraries.end() ? ownOnly : shared)
            .emplace_back(megabytes - (found == bare.libraries.end() ? 0 : found->second), name);
    }
    std::ranges::sort(shared, std::greater{});
    std::ranges::sort(ownOnly, std::greater{});
    const std::string over = "Memory over the bare window with a sprite: ";
    figures::Note(over + "heap and anonymous", fmt::format("{:+.1f} MB", game.anonymous - bare.anonymous));
    figures::Note(over + "the program's file", fmt::format("{:+.1f} MB", game.program - bare.program));
    figures::Note(over + "libraries both map", extra(shared));
    figures::Note(over + "libraries only the game maps", fmt::format("{} ({} files)", extra(ownOnly), ownOnly.size()));
}

void LargestLevel(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        const SavedLevel level;
        Desktop desktop;
        const double blank = MegabytesAtRest(desktop, BareWindow()).megabytes;
        const AtRest withSprite = MegabytesAtRest(desktop, BareWindow({"--sprite"}));
        desktop.WaitUntilEmpty();
        {
            const Process game(Game(level.folder));
            Sleep(kSecondsToTheBoard);
            const double inPlay = MostMegabytesInPlay(desktop, game, level.taps);
            ReportMemory("with a sprite", inPlay, withSprite.megabytes);
            ReportMemory("left blank", inPlay, blank);
            NoteWhereMemoryGoes(game.Split(), withSprite.split);
            figures::Note("Memory at its highest since the start", fmt::format("{:.1f} MB", game.PeakMegabytes()));

            figures::Note("CPU while the player thinks",
                          fmt::format("{:.1f}% of a core", game.CpuPercentOver(kSecondsWatched)));
            desktop.Minimize();
            Sleep(1);
            const double minimized = game.CpuPercentOver(kSecondsWatched);
            figures::Report("CPU with the window minimised", fmt::format("{:.2f}% of a core", minimized), "under 1%",
                            minimized < 1);
        }
        level.CheckPlayed();
    }
}
BENCHMARK(LargestLevel)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

// The software renderer's threads are each named after it; a graphics card's driver starts none of them.
constexpr char kRendererThreads[] = "llvmpipe";
constexpr int kMostRendererThreads = 4;
constexpr double kMostPercentDecorated = 10;
// The campaign's offer is asked for every 30 s, and then its window opens.
constexpr double kSecondsToTheCampaign = 36;

void ReportDecoratedCpu(const std::string& name, const Process& game) {
    const double percent = game.CpuPercentOver(kSecondsWatched);
    figures::Report(fmt::format("CPU from outside: {}", name), fmt::format("{:.2f}% of a core", percent),
                    fmt::format("under {}%", kMostPercentDecorated), percent < kMostPercentDecorated);
}

// The real program, watched as a player runs it: a new player's first board under the guide's hand, and the largest
// level when the campaign's window has opened over it with its rays turning.
void Decorated(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        Desktop desktop;
        {
            const TempDir folder;
            desktop.WaitUntilEmpty();
            const Process game(Game(folder / "new"));
            Sleep(kSecondsToTheBoard);
            const int threads = game.ThreadsNamed(kRendererThreads);
            if (threads == 0) {
                figures::Note("Renderer threads of the running game", "none: the graphics are not drawn in software");
            } else {
                figures::Report("Renderer threads of the running game", fmt::format("{}", threads),
                                fmt::format("at most {}", kMostRendererThreads), threads <= kMostRendererThreads);
            }
            ReportDecoratedCpu("the guide's hand (a new player's level 1)", game);
        }
        const SavedLevel level;
        desktop.WaitUntilEmpty();
        const Process game(Game(level.folder));
        Sleep(kSecondsToTheCampaign);
        ReportDecoratedCpu("the campaign window's rays (the largest level, after 30 s)", game);
    }
}
BENCHMARK(Decorated)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tessaly
