/*
 * Turns colour text into channel values: a leading '#' selects the hex reader, and other text is
 * looked up by name in a table. Text that fits neither gives nullopt.
 */
#include "platform/engine/color.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/base/text.h"

namespace tessaly::engine {
namespace {

constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"aqua", 0x00FFFF},     {"black", 0x000000},     {"blue", 0x0000FF},   {"brown", 0xA52A2A},   {"cyan", 0x00FFFF},
    {"darkblue", 0x00008B}, {"fuchsia", 0xFF00FF},   {"gray", 0x808080},   {"green", 0x008000},   {"grey", 0x808080},
    {"lime", 0x00FF00},     {"lightblue", 0xADD8E6}, {"maroon", 0x800000}, {"magenta", 0xFF00FF}, {"navy", 0x000080},
    {"olive", 0x808000},    {"orange", 0xFFA500},    {"purple", 0x800080}, {"red", 0xFF0000},     {"silver", 0xC0C0C0},
    {"teal", 0x008080},     {"white", 0xFFFFFF},     {"yellow", 0xFFFF00},
};

std::optional<Color> ParseHex(std::string_view digits) {
    const bool isShort = digits.size() == 3 || digits.size() == 4;
    if (!isShort && digits.size() != 6 && digits.size() != 8) return std::nullopt;

    const std::size_t width = isShort ? 1 : 2;
    // Alpha starts at 1, so the forms without alpha digits come out opaque.
    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t i = 0; i * width < digits.size(); ++i) {
        const char* first = digits.data() + i * width;
        unsigned value = 0;
        // Parsing stops at the first character that is no hex digit, so the end pointer must be
        // checked too: "1G" would otherwise pass as 1.
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) return std::nullopt;
        // Times 0x11 repeats a digit: in "#F80" the 8 becomes 0x88, or 136, the same as in
        // "#FF8800".
        channels[i] = static_cast<float>(isShort ? value * 0x11 : value) / 255;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) return ParseHex(text.substr(1));
    for (const auto& [name, rgb] : kNamedColors) {
        if (EqualsIgnoringCase(name, text)) return FromRgb(rgb);
    }
    return std::nullopt;
}

}  // namespace tessaly::engine
