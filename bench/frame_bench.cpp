// What a frame of the whole game costs in a window, while the bot plays the largest board.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "driver/game_driver.h"
#include "figures.h"
#include "platform/engine/engine.h"
#include "platform/engine/render_types.h"
#include "platform/engine/screen.h"
#include "platform/engine/workers.h"
#include "platform/http/client.h"
#include "played_level.h"

namespace tessaly {
namespace {

using figures::SecondsOf;

// A quick player: four moves a second.
constexpr int kFramesPerMove = 15;
constexpr int kBusyFrames = 300;
constexpr int kMostFramesPerLevel = 20'000;
// Of the whole frame, windows that open and sounds that start included.
constexpr double kMostPercentileMs = 20;
constexpr double kMostWorstMs = 33;

// The sprites that the game hands to SDL, noted so that a loop of SDL calls alone can draw the same frame.
class BareLoop {
public:
    // The one that is taking notes.
    static inline BareLoop* listening = nullptr;

    template <class Frame>
    void Note(Frame frame) {
        calls.clear();
        listening = this;
        frame();
        listening = nullptr;
    }

    void Add(SDL_Renderer* target, SDL_Texture* texture, std::span<const SDL_Vertex> corners,
             std::span<const int> triangles) {
        renderer = target;
        Call& call = calls.emplace_back(Call{.texture = texture,
                                             .corners = {corners.begin(), corners.end()},
                                             .triangles = {triangles.begin(), triangles.end()}});
        SDL_RenderGetClipRect(renderer, &call.clip);
        texture ? SDL_GetTextureBlendMode(texture, &call.blend) : SDL_GetRenderDrawBlendMode(renderer, &call.blend);
    }

    void Frame() const {
        if (calls.empty()) throw std::runtime_error("the game did not draw with SDL's renderer");
        SDL_RenderClear(renderer);
        for (const auto& [texture, blend, clip, corners, triangles] : calls) {
            texture ? SDL_SetTextureBlendMode(texture, blend) : SDL_SetRenderDrawBlendMode(renderer, blend);
            SDL_RenderSetClipRect(renderer, &clip);
            SDL_RenderGeometry(renderer, texture, corners.data(), static_cast<int>(corners.size()), triangles.data(),
                               static_cast<int>(triangles.size()));
        }
        SDL_RenderPresent(renderer);
    }

private:
    struct Call {
        SDL_Texture* texture;
        SDL_BlendMode blend;
        SDL_Rect clip;
        std::vector<SDL_Vertex> corners;
        std::vector<int> triangles;
    };

    SDL_Renderer* renderer = nullptr;
    std::vector<Call> calls;
};

// Neither the bot's thinking nor the wait for the server is the game's time.
class TimedPlay {
public:
    // Frames in play come after the first picture, which is the one that puts every kind of drawing to work first.
    TimedPlay() { engine::MainScreen().DrawIfInvalid(); }

    // The move, if one is due, and the frame's logic.
    double Logic() {
        http::WaitUntilIdle();
        engine::Workers().WaitUntilIdle();
        std::function<void()> move = [] {};
        if (frames++ % kFramesPerMove == 0) {
            move = [next = PlayedLevel::NextMove()] {
                PlayedLevel::DismissPopUps();
                next();
            };
        }
        return SecondsOf([&] {
            move();
            engine::Engine::Current().Step();
        });
    }

    static double Drawing() {
        return SecondsOf([] { engine::MainScreen().DrawIfInvalid(); });
    }

private:
    SDL_bool unthrottled = SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    PlayedLevel level{kLargestLevel, {.mode = engine::DisplayMode::Window}};
    int frames = 0;
};

// The game is made to draw every pixel, as the bare loop does, although in play it draws only those that changed.
void BusyFrame(benchmark::State& state) {
    TimedPlay play;
    engine::Screen& screen = engine::MainScreen();
    screen.DrawIfInvalid();
    BareLoop bare;
    double gameSeconds = 0;
    double bareSeconds = 0;
    for ([[maybe_unused]] auto _ : state) {
        gameSeconds += play.Logic();
        screen.SetViewport(screen.Viewport());
        bare.Note([&] { gameSeconds += TimedPlay::Drawing(); });
        bareSeconds += SecondsOf([&] { bare.Frame(); });
    }
    figures::ReportRatio("A busy frame on the largest board, drawn whole, against bare SDL", gameSeconds / kBusyFrames,
                         bareSeconds / kBusyFrames, 1.5);
}
BENCHMARK(BusyFrame)->Iterations(kBusyFrames)->UseRealTime()->Unit(benchmark::kMillisecond);

// The few slowest frames, with the windows open in each, so that a missed figure shows where to look.
class SlowestFrames {
public:
    void Note(std::size_t frame, double seconds, double logicSeconds) {
        if (std::ssize(slowest) == kKept && seconds <= slowest.back().seconds) return;
        std::string windows;
        for (const std::string& name : driver::OpenWindows()) windows += (windows.empty() ? "" : ", ") + name;
        if (std::ssize(slowest) == kKept) slowest.pop_back();
        slowest.push_back({frame, seconds, logicSeconds, std::move(windows)});
        std::ranges::sort(slowest, std::greater{}, &Slow::seconds);
    }

    void Report() const {
        for (std::size_t i = 0; i < slowest.size(); ++i) {
            figures::Note(fmt::format("A slow frame in play: #{}", i + 1),
                          fmt::format("{:.1f} ms ({:.1f} of logic), frame {}, under {}", 1000 * slowest[i].seconds,
                                      1000 * slowest[i].logicSeconds, slowest[i].frame, slowest[i].windows));
        }
    }

private:
    static constexpr std::ptrdiff_t kKept = 5;
    struct Slow {
        std::size_t frame;
        double seconds;
        double logicSeconds;
        std::string windows;
    };
    std::vector<Slow> slowest;
};

// From the first tap to the last tile.
void WholeLevel(benchmark::State& state) {
    TimedPlay play;
    std::vector<double> logic;
    std::vector<double> whole;
    SlowestFrames slowest;
    for ([[maybe_unused]] auto _ : state) {
        while (PlayedLevel::TilesLeft() > 0) {
            if (logic.size() == kMostFramesPerLevel) throw std::runtime_error("the bot is stuck on the largest level");
            logic.push_back(play.Logic());
            whole.push_back(logic.back() + TimedPlay::Drawing());
            slowest.Note(whole.size() - 1, whole.back(), logic.back());
        }
    }
    slowest.Report();
    state.counters["frames"] = static_cast<double>(logic.size());
    figures::ReportFrameShare("Game logic in a frame, 99th percentile", figures::Quantile(logic, 0.99), 3);
    figures::Note("A frame in play, drawing included: median",
                  fmt::format("{:.1f} ms", 1000 * figures::Quantile(whole, 0.5)));
    const double percentile = figures::Quantile(whole, 0.99);
    figures::Report("A frame in play, drawing included: 99th percentile", fmt::format("{:.1f} ms", 1000 * percentile),
                    fmt::format("under {} ms", kMostPercentileMs), 1000 * percentile < kMostPercentileMs);
    const double worst = figures::Quantile(whole, 1);
    figures::Report("A frame in play, drawing included: the worst", fmt::format("{:.1f} ms", 1000 * worst),
                    fmt::format("at most {} ms", kMostWorstMs), 1000 * worst <= kMostWorstMs);
}
BENCHMARK(WholeLevel)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tessaly

// The linker sends the engine's calls here, by these names. The engine's vertices are laid out as SDL's own.
// NOLINTBEGIN(bugprone-reserved-identifier,readability-identifier-naming)
extern "C" decltype(SDL_RenderGeometryRaw) __real_SDL_RenderGeometryRaw;

extern "C" int __wrap_SDL_RenderGeometryRaw(SDL_Renderer* renderer, SDL_Texture* texture, const float* xy, int xyStride,
                                            const SDL_Color* color, int colorStride, const float* uv, int uvStride,
                                            int cornerCount, const void* indices, int indexCount, int indexSize) {
    static_assert(sizeof(SDL_Vertex) == sizeof(tessaly::engine::ScreenVertex));
    if (tessaly::BareLoop* loop = tessaly::BareLoop::listening) {
        loop->Add(renderer, texture, std::span(reinterpret_cast<const SDL_Vertex*>(xy), cornerCount),
                  std::span(static_cast<const int*>(indices), indexCount));
    }
    return __real_SDL_RenderGeometryRaw(renderer, texture, xy, xyStride, color, colorStride, uv, uvStride, cornerCount,
                                        indices, indexCount, indexSize);
}
// NOLINTEND(bugprone-reserved-identifier,readability-identifier-naming)
