#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/base/lifetime.h"
#include "platform/tween/ease.h"

namespace tessaly::tween {

// A tweened value as plain numbers: one for a number, two for a point, four for a colour.
using Channels = std::array<double, 4>;

template <class T>
[[nodiscard]] Channels ToChannels(const T& value) {
    if constexpr (std::is_arithmetic_v<T>) {
        return {static_cast<double>(value)};
    } else if constexpr (requires { value.x; }) {
        return {value.x, value.y};
    } else {
        return {1.0 * value.r, 1.0 * value.g, 1.0 * value.b, 1.0 * value.a};
    }
}

template <class T>
[[nodiscard]] T FromChannels(const Channels& channels) {
    if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(std::llround(channels[0]));
    } else if constexpr (std::is_arithmetic_v<T>) {
        return static_cast<T>(channels[0]);
    } else if constexpr (requires(T value) { value.x; }) {
        return {static_cast<float>(channels[0]), static_cast<float>(channels[1])};
    } else {
        const auto part = [&](std::size_t i) { return FromChannels<decltype(T::r)>({channels[i]}); };
        return {part(0), part(1), part(2), part(3)};
    }
}

// What a step animates. Runner::KillOf finds tweens by it, and they end when it is gone.
struct Target {
    const void* object = nullptr;
    Lifetime::Token alive;
};

// One value's way to `to`. It does nothing until it is put into a Tween.
struct Step {
    std::function<Channels()> get;  // Read when the step begins; without it the step starts at `from`.
    std::function<void(const Channels&)> set;
    Channels from{};
    Channels to{};
    float duration = 0;
    Ease ease = kDefaultEase;
    Target target;
};

// Runs a number, a point or a colour from `from` to `to`, handing each value to `set`.
template <class T, class Set>
[[nodiscard]] Step Value(T from, T to, float duration, Set set, Ease ease = kDefaultEase) {
    return {.set = [set = std::move(set)](const Channels& value) { set(FromChannels<T>(value)); },
            .from = ToChannels(from),
            .to = ToChannels(to),
            .duration = duration,
            .ease = ease};
}

// The same, from whatever `get` answers when the step begins.
template <class T, class Get, class Set>
[[nodiscard]] Step To(Get get, Set set, T to, float duration, Ease ease = kDefaultEase) {
    Step step = Value(to, to, duration, std::move(set), ease);
    step.get = [get = std::move(get)] { return ToChannels<T>(get()); };
    return step;
}

}  // namespace tessaly::tween
