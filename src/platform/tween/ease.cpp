/*
 * Turns an easing and a progress into the share of the way covered, through a table indexed by the
 * enumerator's value. Apart from Linear and Hold, only the "in" curves are written out; the Out
 * and InOut templates derive the rest. Evaluate settles both ends itself, so a curve need not hit
 * 0 and 1 exactly. ParseEase searches the same table by name and turns the index back into an
 * Ease.
 */
#include "platform/tween/ease.h"

#include <cmath>
#include <cstddef>
#include <iterator>
#include <numbers>
#include <optional>
#include <string_view>

namespace tessaly::tween {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Each family is given by its "in" curve; the other two forms mirror it.
float Linear(float t) {
    return t;
}
// The jump at the end comes from Evaluate, which answers 1 at full progress without calling the
// curve.
float Hold(float) {
    return 0;
}
float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Quart(float t) {
    return t * t * t * t;
}
// Starts at 2^-10, about 0.001, rather than 0; Evaluate covers the exact start.
float Expo(float t) {
    return std::exp2(10 * (t - 1));
}

// Dips below 0 before it rises: at t = 0.5 it gives about -0.088.
float Back(float t) {
    constexpr float kOvershoot = 1.70158f;  // a tenth of the way
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A cosine whose swings grow with Expo and which peaks at t = 1. Half a period earlier, at t =
// 0.85, it gives about -0.35.
float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return Expo(t) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

// Parabolic hops, each half as long and a quarter as high as the one after it.
float Bounce(float t) {
    // Measured back from the end, so t = 1 is x = 0, the top of the largest hop. For t = 0.5, x is
    // 1.375 and the second hop gives 0.25 - 0.0156, about 0.234.
    const float x = (1 - t) * 2.75f;
    const auto hop = [x](float centre, float halfWidth) { return halfWidth * halfWidth - (x - centre) * (x - centre); };
    if (x < 1) return hop(0, 1);
    if (x < 2) return hop(1.5f, 0.5f);
    if (x < 2.5f) return hop(2.25f, 0.25f);
    return hop(2.625f, 0.125f);
}

using Curve = float (*)(float);

// Turns the curve about its middle: Out<Quad>(0.25) is 1 - 0.75 * 0.75 = 0.4375.
template <Curve In>
float Out(float t) {
    return 1 - In(1 - t);
}

// The "in" curve at half size, then its mirror image: for Quad, 0.25 gives 0.125 and 0.75 gives
// 0.875.
template <Curve In>
float InOut(float t) {
    return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

// In the order of the enumeration.
constexpr struct {
    std::string_view name;
    Curve curve;
} kEasings[] = {
    // clang-format off
    {"Linear", Linear},     {"Step", Hold},
    {"InSine", Sine},       {"OutSine", Out<Sine>},       {"InOutSine", InOut<Sine>},
    {"InQuad", Quad},       {"OutQuad", Out<Quad>},       {"InOutQuad", InOut<Quad>},
    {"InCubic", Cubic},     {"OutCubic", Out<Cubic>},     {"InOutCubic", InOut<Cubic>},
    {"InQuart", Quart},     {"OutQuart", Out<Quart>},     {"InOutQuart", InOut<Quart>},
    {"InExpo", Expo},       {"OutExpo", Out<Expo>},       {"InOutExpo", InOut<Expo>},
    {"InBack", Back},       {"OutBack", Out<Back>},       {"InOutBack", InOut<Back>},
    {"InElastic", Elastic}, {"OutElastic", Out<Elastic>}, {"InOutElastic", InOut<Elastic>},
    {"InBounce", Bounce},   {"OutBounce", Out<Bounce>},   {"InOutBounce", InOut<Bounce>},
    // clang-format on
};
// Catches a missing or surplus row, but not two rows in the wrong order, which would still
// compile.
static_assert(std::size(kEasings) == static_cast<std::size_t>(Ease::InOutBounce) + 1);

}  // namespace

float Evaluate(Ease ease, float progress) {
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    return kEasings[static_cast<std::size_t>(ease)].curve(progress);
}

// The match is exact, including case; an unknown name gives no value rather than a default.
std::optional<Ease> ParseEase(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kEasings); ++i) {
        if (kEasings[i].name == name) return static_cast<Ease>(i);
    }
    return std::nullopt;
}

}  // namespace tessaly::tween
