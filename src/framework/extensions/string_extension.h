#pragma once

#include <optional>
#include <string>
#include <string_view>

// Texts are compared unit by unit, without regard to culture or case folding.
namespace tessaly::StringExtension {

[[nodiscard]] constexpr bool CustomStartsWith(std::string_view a, std::optional<std::string_view> b) {
    return b && a.starts_with(*b);
}

[[nodiscard]] constexpr bool CustomEndsWith(std::string_view a, std::string_view b) {
    return a.ends_with(b);
}

[[nodiscard]] inline std::string EmptyToValue(std::optional<std::string_view> origin, std::string_view replace) {
    return std::string(origin && !origin->empty() ? *origin : replace);
}

}  // namespace tessaly::StringExtension
