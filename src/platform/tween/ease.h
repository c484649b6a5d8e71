#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tessaly::tween {

// The shape of a movement over time. "In" starts slowly, "Out" ends slowly. Step holds the start
// value and jumps at the end.
enum class Ease : std::uint8_t {
    Linear,
    Step,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The easing of a tween that names none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The share of the way covered at `progress` (clamped to 0..1). Exactly 0 at the start and 1 at the
// end; Back and Elastic overshoot in between.
[[nodiscard]] float Evaluate(Ease ease, float progress);

// The easing spelled as its enumerator ("OutBack"), as layouts and animations name it.
[[nodiscard]] std::optional<Ease> ParseEase(std::string_view name);

}  // namespace tessaly::tween
