/*
 * Converts text between UTF-8, UTF-16, numbers and form encoding, beside small tools for ASCII
 * case, trimming and splitting. The two Unicode directions meet in a single code point: ToUtf16
 * takes them off the front with TakeCodePoint, and ToUtf8 hands them to AppendUtf8. Both of those
 * consult IsCharacter, so bad input ends as kReplacement and not as an error. Nothing here keeps
 * state, but Trim and Split return views, so the caller's characters must outlive the result.
 */
#include "platform/base/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace tessaly {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr char32_t kHighSurrogate = 0xd800;
constexpr char32_t kLowSurrogate = 0xdc00;
constexpr char32_t kSurrogateEnd = 0xe000;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kLastCodePoint = 0x10ffff;

// Bytes from 0x80 up pass unchanged, so multi-byte UTF-8 sequences survive a change of case.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The halves of surrogate pairs, 0xd800 to 0xdfff, lie within the range but are no characters.
bool IsCharacter(char32_t c) {
    return c <= kLastCodePoint && (c < kHighSurrogate || c >= kSurrogateEnd);
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    Number number{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    // Stopping short of the end counts as failure: "12px" gives none, and so do an empty text and
    // a value too large for the type.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const auto first = text.find_first_not_of(kSpace);
    // Blank text must leave here, since substr throws when it starts at npos.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), Lower);
    return lower;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // Each separator closes one piece and the rest is the last: "a,,b" gives "a", "" and "b", and
    // an empty text gives one empty piece.
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::optional<std::int64_t> ParseInteger(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<double> ParseNumber(std::string_view text) {
    const auto number = Parse<double>(text);
    // from_chars accepts "inf" and "nan", so they are turned away here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

// At least one byte is taken on every path, which is what ends the loop in ToUtf16.
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length of the sequence: none for ASCII, three for 0xe2. A
    // single one marks a continuation byte, which cannot lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    // The mask keeps the payload of the lead byte. For E2 82 AC that is 2, then 0x82, then 0x20ac.
    char32_t codePoint = lead & (0x7fU >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text and is read as the next lead, so C3 41 gives U+FFFD
        // and then "A".
        if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacement;
        codePoint = codePoint << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    // Refuses encodings longer than needed: C0 80 would decode to 0, which is below the 0x80 that
    // two bytes must reach.
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, kFirstPaired};
    return codePoint >= kSmallestOfLength[length] && IsCharacter(codePoint) ? codePoint : kReplacement;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
    if (!IsCharacter(codePoint)) codePoint = kReplacement;
    // Counts the continuation bytes: 0x20ac passes two of the three limits, so it becomes a lead
    // of 0xe2 and two more bytes.
    const int following = (codePoint >= 0x80) + (codePoint >= 0x800) + (codePoint >= kFirstPaired);
    constexpr char32_t kLead[] = {0, 0xc0, 0xe0, 0xf0};
    text += static_cast<char>(kLead[following] | codePoint >> (6 * following));
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (codePoint >> (6 * i) & 0x3f));
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    units.reserve(text.size());
    while (!text.empty()) {
        const char32_t codePoint = TakeCodePoint(text);
        if (codePoint < kFirstPaired) {
            units += static_cast<char16_t>(codePoint);
        } else {
            // 0x1f600 less 0x10000 is 0xf600, whose upper bits give 0xd83d and whose lower ten
            // give 0xde00.
            units += static_cast<char16_t>(kHighSurrogate + ((codePoint - kFirstPaired) >> 10));
            units += static_cast<char16_t>(kLowSurrogate + (codePoint & 0x3ff));
        }
    }
    return units;
}

std::string ToUtf8(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t codePoint = text[i];
        const bool paired = codePoint >= kHighSurrogate && codePoint < kLowSurrogate && i + 1 < text.size() &&
                            text[i + 1] >= kLowSurrogate && text[i + 1] < kSurrogateEnd;
        // The increment consumes the second half. A half without its partner goes on as it is, and
        // AppendUtf8 replaces it.
        if (paired) codePoint = kFirstPaired + ((codePoint - kHighSurrogate) << 10) + (text[++i] - kLowSurrogate);
        AppendUtf8(bytes, codePoint);
    }
    return bytes;
}

std::string UrlEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        const bool plain = (Lower(c) >= 'a' && Lower(c) <= 'z') || (c >= '0' && c <= '9') ||
                           std::string_view("-_.!*()").find(c) != std::string_view::npos;
        if (plain) {
            encoded += c;
        } else if (c == ' ') {
            encoded += '+';
        } else {
            // Works byte by byte, so a character of two bytes, C3 A9, becomes "%C3%A9".
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

}  // namespace tessaly
