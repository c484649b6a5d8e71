#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/json.h"
#include "platform/base/random.h"
#include "platform/engine/color.h"
#include "platform/engine/geometry.h"

// The short forms of an animation file. Whatever is malformed throws std::runtime_error.
namespace tessaly::skeleton {

// The most copies of a bone, and the most names that one pattern makes.
inline constexpr int kMaxCopies = 500;

// One copy of a repeated bone, and the way it reads spreads ("0..330"), draws ("70~110") and choices ("a|b").
struct Copy {
    int index = 0;
    int count = 1;
    Random& random;

    [[nodiscard]] float Number(const Json& value) const;
    [[nodiscard]] engine::Vec2 Pair(const Json& value) const;
    [[nodiscard]] std::string Choice(const Json& value) const;
};

[[nodiscard]] engine::Color ParseColor(std::string_view text);

// One of the names that a pattern such as "{1..25}" stands for.
struct NumberedName {
    std::string name;
    std::optional<int> number;

    // `text` with the number in place of "{}", "{-1}", "{00}" or "{00-1}".
    [[nodiscard]] std::string Fill(std::string_view text) const;
};

// A name without a pattern stands for itself.
[[nodiscard]] std::vector<NumberedName> ExpandName(std::string_view pattern);

}  // namespace tessaly::skeleton
