/*
 * Writes each character of a text as a group of four digits in the alphabet of a key, and reads
 * such groups back. EncodeString takes the input one code point at a time, AppendFolded turns each
 * into digits, and LZString packs the result into URI letters. DecodeString undoes these steps in
 * reverse order: unpack, Unfold, then ValueOf for each group. Both directions need the same key,
 * since its length is the number base and the place of a character in it is a digit's value.
 */
#include "protocol/edcode_string.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "protocol/codec_error.h"
#include "protocol/lz_string.h"

namespace tessaly::EDcodeString {
namespace {

constexpr std::size_t kDigits = 4;
constexpr char16_t kToLowerCase = u'a' - u'A';

// Two leading zeros and a capital letter are written as that letter in lower case.
void AppendFolded(std::u16string& out, char32_t value, std::u16string_view key) {
    std::u16string group(kDigits, key[0]);
    // Filled from the right, so the highest digit comes first. With a key of 16 characters 'A' is
    // 65 = 4 * 16 + 1, which gives key[0], key[0], key[4], key[1].
    for (auto digit = group.rbegin(); digit != group.rend(); ++digit, value /= key.size()) {
        *digit = key[value % key.size()];
    }
    if (group[0] == key[0] && group[1] == key[0] && group[2] >= u'A' && group[2] <= u'Z') {
        group = {static_cast<char16_t>(group[2] + kToLowerCase), group[3]};
    }
    out += group;
}

// Brings each group back to four characters, so that DecodeString can cut groups by position: 'c'
// becomes zero, zero, 'C', and the fourth digit follows it unchanged.
std::u16string Unfold(std::u16string_view folded, char16_t zero) {
    std::u16string digits;
    for (const char16_t c : folded) {
        if (c >= u'a' && c <= u'z') {
            digits += {zero, zero, static_cast<char16_t>(c - kToLowerCase)};
        } else {
            digits += c;
        }
    }
    return digits;
}

char32_t ValueOf(std::u16string_view group, std::u16string_view key) {
    std::uint64_t value = 0;
    for (const char16_t c : group) {
        const std::size_t digit = key.find(c);
        if (digit == std::u16string_view::npos) throw CodecError("the text was not scrambled with this key");
        value = value * key.size() + digit;
    }
    // Surrogates and values past U+10FFFF have no UTF-8 form.
    if ((value >= 0xd800 && value <= 0xdfff) || value > 0x10ffff) throw CodecError("a scrambled value is no character");
    return static_cast<char32_t>(value);
}

}  // namespace

std::string EncodeString(std::string_view input, std::string_view key) {
    if (input.empty() || key.empty()) {
        Log::Error("TavoCommon::EncodeString->input,key不能为null");
        return std::string(input);
    }
    const std::u16string alphabet = ToUtf16(key);
    std::u16string folded;
    const char32_t first = TakeCodePoint(input);
    while (!input.empty()) AppendFolded(folded, TakeCodePoint(input), alphabet);
    AppendFolded(folded, first, alphabet);
    return LZString::CompressToEncodedURIComponent(folded);
}

std::string DecodeString(std::string_view input, std::string_view key) {
    if (input.empty() || key.empty()) {
        Log::Error("TavoCommon::DecodeString->input,key不能为null");
        return std::string(input);
    }
    const std::u16string alphabet = ToUtf16(key);
    const std::u16string digits = Unfold(LZString::DecompressFromEncodedURIComponent(input), alphabet[0]);
    if (digits.empty()) throw CodecError("the compressed text is empty");

    // The first character travels last.
    const std::size_t count = digits.size() / kDigits;
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        // With three groups, i = 0, 1, 2 reads groups 2, 0, 1.
        const std::size_t group = (i + count - 1) % count;
        AppendUtf8(text, ValueOf(std::u16string_view(digits).substr(group * kDigits, kDigits), alphabet));
    }
    return text;
}

}  // namespace tessaly::EDcodeString
