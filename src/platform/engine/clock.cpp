/*
 * Keeps game time, the sum of clamped and scaled frame times, apart from real and wall time, which
 * follow the machine or stand still until skipped. Each frame calls BeginFrame first, then
 * TakeFixedStep until it returns false.
 */
#include "platform/engine/clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>

namespace tessaly::engine {

double Clock::RealTime() const {
    if (steppedStartMs) return skipped;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() + skipped;
}

std::int64_t Clock::UnixTimeMs() const {
    const auto deviceMs = [] {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    };
    return (steppedStartMs ? *steppedStartMs : deviceMs()) + std::llround(skipped * 1000);
}

void Clock::BeginFrame(float seconds) {
    unscaledDelta = std::clamp(seconds, 0.0F, kLongestFrame);
    gameTime += DeltaTime();
    ++frameCount;
}

bool Clock::TakeFixedStep() {
    // After a first frame of 0.05 s, two steps reach 0.04 and the remaining 0.01 s waits for later
    // frames.
    if (fixedTime + kFixedStep > gameTime) return false;
    fixedTime += kFixedStep;
    return true;
}

}  // namespace tessaly::engine
