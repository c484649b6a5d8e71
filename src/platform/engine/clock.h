#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>

namespace tessaly::engine {

// The engine's clocks, in seconds unless named otherwise. They follow the machine's, or are stepped by hand.
class Clock {
public:
    static constexpr float kFixedStep = 0.02F;
    // A longer hitch counts as this much, so that animations do not leap.
    static constexpr float kLongestFrame = 1.0F / 3;

    // Follows the machine's clocks.
    Clock() = default;
    // Stands still except in `Skip`, and starts at the given Unix time.
    explicit Clock(std::int64_t startUnixMs) : steppedStartMs(startUnixMs) {}

    [[nodiscard]] float DeltaTime() const { return unscaledDelta * timeScale; }
    [[nodiscard]] float UnscaledDeltaTime() const { return unscaledDelta; }
    [[nodiscard]] float FixedDeltaTime() const { return kFixedStep; }
    [[nodiscard]] float FixedUnscaledDeltaTime() const { return timeScale > 0 ? kFixedStep / timeScale : kFixedStep; }
    // The sum of all frame times so far.
    [[nodiscard]] double GameTime() const { return gameTime; }
    [[nodiscard]] std::int64_t FrameCount() const { return frameCount; }
    [[nodiscard]] float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale) { timeScale = scale > 0 ? scale : 0; }

    // Since the engine started. It runs on during a pause.
    [[nodiscard]] double RealTime() const;
    // The device's date and time. Any thread may ask.
    [[nodiscard]] std::int64_t UnixTimeMs() const;

    // Moves the real-time clock and the wall clock on, without a frame.
    void Skip(double seconds) { skipped += seconds; }

    // The engine's frame loop calls these.
    void BeginFrame(float seconds);
    [[nodiscard]] bool TakeFixedStep();

private:
    std::optional<std::int64_t> steppedStartMs;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    std::atomic<double> skipped = 0;
    double gameTime = 0;
    double fixedTime = 0;
    std::int64_t frameCount = 0;
    float unscaledDelta = 0;
    float timeScale = 1;
};

// The current engine's clock.
[[nodiscard]] Clock& Time();

}  // namespace tessaly::engine
