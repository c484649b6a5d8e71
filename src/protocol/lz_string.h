#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Dictionary compression of UTF-16 text into a bit stream, in five spellings of that stream. The wire uses the URI one.
// Decompression throws CodecError for a damaged stream and for a text longer than kMaxTextSize.
namespace tessaly::LZString {

inline constexpr std::string_view KeyStrBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
inline constexpr std::string_view KeyStrUriSafe = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-~";

// A stream can grow with the square of its length, so a few kilobytes could otherwise fill the memory.
inline constexpr std::size_t kMaxTextSize = 4 << 20;

[[nodiscard]] std::string CompressToEncodedURIComponent(std::u16string_view text);
[[nodiscard]] std::u16string DecompressFromEncodedURIComponent(std::string_view compressed);

[[nodiscard]] std::string CompressToBase64(std::u16string_view text);
[[nodiscard]] std::u16string DecompressFromBase64(std::string_view compressed);

[[nodiscard]] std::u16string CompressToUTF16(std::u16string_view text);
[[nodiscard]] std::u16string DecompressFromUTF16(std::u16string_view compressed);

[[nodiscard]] std::string CompressToUint8Array(std::u16string_view text);
[[nodiscard]] std::u16string DecompressFromUint8Array(std::string_view compressed);

[[nodiscard]] std::u16string Compress(std::u16string_view text);
[[nodiscard]] std::u16string Decompress(std::u16string_view compressed);

}  // namespace tessaly::LZString
