#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Helpers for UTF-8 text. None depends on the locale, and letter case is that of ASCII.
namespace tessaly {

[[nodiscard]] std::string_view Trim(std::string_view text);
[[nodiscard]] std::string ToLower(std::string_view text);
[[nodiscard]] bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// Keeps empty pieces. The pieces look into `text`.
[[nodiscard]] std::vector<std::string_view> Split(std::string_view text, char separator);

// The whole text, less the white space around it, must be the number. Infinities and NaN are no numbers.
[[nodiscard]] std::optional<std::int64_t> ParseInteger(std::string_view text);
[[nodiscard]] std::optional<double> ParseNumber(std::string_view text);

// In these three, whatever is malformed becomes U+FFFD.
[[nodiscard]] std::u16string ToUtf16(std::string_view text);
[[nodiscard]] std::string ToUtf8(std::u16string_view text);
// Takes the first character off a text that is not empty.
char32_t TakeCodePoint(std::string_view& text);

void AppendUtf8(std::string& text, char32_t codePoint);

// Form encoding: letters, digits and "-_.!*()" stand for themselves, a space becomes "+", any other byte "%XX".
[[nodiscard]] std::string UrlEncode(std::string_view text);

}  // namespace tessaly
