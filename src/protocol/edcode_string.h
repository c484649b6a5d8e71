#pragma once

#include <string>
#include <string_view>

// The scrambling of every payload after the login: each character becomes four digits in the alphabet of the login key,
// and the result is compressed. It hides a text from a casual look and is no cipher.
//
// The two are inverse when the key's characters all differ, none is a lower-case letter, and every code point is below
// the fourth power of the key's length. An empty input or key is logged, and the input comes back unchanged.
namespace tessaly::EDcodeString {

[[nodiscard]] std::string EncodeString(std::string_view input, std::string_view key);

// Throws CodecError.
[[nodiscard]] std::string DecodeString(std::string_view input, std::string_view key);

}  // namespace tessaly::EDcodeString
