/*
 * Turns the short forms of values and names into plain ones. A string first goes through
 * Copy::Choice, which picks the option for the copy; Copy::Number then looks in it for a draw, a
 * spread and a plain number, in that order. ExpandName makes numbered names out of a range in
 * braces, and NumberedName::Fill puts the number of such a name into another text.
 */
#include "platform/skeleton/shorthand.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <nlohmann/json.hpp>  // IWYU pragma: keep (the tree is read through its alias)
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/json.h"
#include "platform/base/text.h"
#include "platform/engine/color.h"
#include "platform/engine/geometry.h"

namespace tessaly::skeleton {
namespace {

// Either way from 0. Within it, casts to int can't overflow and a float holds whole numbers
// exactly.
constexpr double kLargestNumber = 1e6;

float Bounded(std::optional<double> number, std::string_view written) {
    if (!number || std::abs(*number) > kLargestNumber) throw std::runtime_error(fmt::format("bad number {}", written));
    return static_cast<float>(*number);
}

// The numbers on the two sides of `mark`; none when the text lacks the mark.
std::optional<std::pair<float, float>> Bounds(std::string_view text, std::string_view mark) {
    const auto at = text.find(mark);
    if (at == std::string_view::npos) return std::nullopt;
    return std::pair{Bounded(ParseNumber(text.substr(0, at)), text),
                     Bounded(ParseNumber(text.substr(at + mark.size())), text)};
}

// Views into the searched text, which has to outlive them.
struct Braces {
    std::string_view before, inside, after;
};

std::optional<Braces> FindBraces(std::string_view text) {
    const auto open = text.find('{');
    // Without an opening brace `open` is npos, where nothing can be found, so the one test below
    // covers both braces.
    const auto close = text.find('}', open);
    if (close == std::string_view::npos) return std::nullopt;
    return Braces{text.substr(0, open), text.substr(open + 1, close - open - 1), text.substr(close + 1)};
}

}  // namespace

float Copy::Number(const Json& value) const {
    if (value.is_number()) return Bounded(value.get<double>(), "(too large)");
    const std::string text = Choice(value);
    if (const auto draw = Bounds(text, "~")) return random.Range(draw->first, draw->second);
    if (const auto spread = Bounds(text, "..")) {
        // In "0..330" the second of 4 copies has a share of 1/3 and gets 110, and the last gets
        // 330. A lone copy gets the first bound, with no division by 0.
        const float share = count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0;
        return std::lerp(spread->first, spread->second, share);
    }
    return Bounded(ParseNumber(text), text);
}

engine::Vec2 Copy::Pair(const Json& value) const {
    if (!value.is_array() || value.size() != 2) throw std::runtime_error("two numbers are needed");
    return {Number(value[0]), Number(value[1])};
}

std::string Copy::Choice(const Json& value) const {
    const auto choices = Split(value.get_ref<const std::string&>(), '|');
    return choices.empty() ? std::string() : std::string(choices[index % choices.size()]);
}

engine::Color ParseColor(std::string_view text) {
    if (const auto color = engine::Color::Parse(text)) return *color;
    throw std::runtime_error(fmt::format("bad colour \"{}\"", text));
}

std::string NumberedName::Fill(std::string_view text) const {
    const auto braces = FindBraces(text);
    if (!number || !braces) return std::string(text);
    // Counts the leading zeros, which set the width. With number 7, "{00-1}" has 2 of them and the
    // offset -1, and gives 06.
    const auto digits = std::min(braces->inside.find_first_not_of('0'), braces->inside.size());
    std::string_view offset = braces->inside.substr(digits);
    if (offset.starts_with('+')) offset.remove_prefix(1);
    const int value = *number + (offset.empty() ? 0 : static_cast<int>(Bounded(ParseNumber(offset), text)));
    // The call for the rest fills further braces in the same way.
    return fmt::format("{}{:0{}}{}", braces->before, value, std::max<std::size_t>(digits, 1), Fill(braces->after));
}

std::vector<NumberedName> ExpandName(std::string_view pattern) {
    const auto braces = FindBraces(pattern);
    if (!braces) return {{std::string(pattern), std::nullopt}};
    const auto range = Bounds(braces->inside, "..");
    // Both ends count, so a difference of 499 already makes kMaxCopies names.
    if (!range || range->second < range->first || range->second - range->first >= kMaxCopies) {
        throw std::runtime_error(fmt::format("bad range in \"{}\"", pattern));
    }
    std::vector<NumberedName> names;
    for (auto number = static_cast<int>(range->first); number <= static_cast<int>(range->second); ++number) {
        names.push_back({fmt::format("{}{}{}", braces->before, number, braces->after), number});
    }
    return names;
}

}  // namespace tessaly::skeleton
