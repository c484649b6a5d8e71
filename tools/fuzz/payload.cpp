// A reply's way from the wire to its record. The input serves both as the scrambled text and as the JSON inside one.

#include <array>
#include <string>
#include <string_view>

#include "fuzz/fuzzer.h"
#include "fuzz/records.h"
#include "platform/base/text.h"
#include "protocol/cash_replies.h"
#include "protocol/codec_error.h"
#include "protocol/edcode_string.h"
#include "protocol/level_replies.h"
#include "protocol/lz_string.h"
#include "protocol/player_replies.h"
#include "protocol/reward_replies.h"

namespace tessaly::fuzz {
namespace {

constexpr std::string_view kKey = "Q7W2E9R4T1Y6U3I8O5P0ASDFGHJKLZXCVBNM";

template <class Decode>
void TryDecoding(Decode decode) try {
    static_cast<void>(decode());
} catch (const CodecError&) {  // NOLINT(bugprone-empty-catch): refusing is a decoder's one answer to bad input.
}

// The length picks the record, since reading the text as each of them would cost most of the time.
template <class... Replies>
void TryReadingAsOneOf(std::string_view text) {
    constexpr std::array kReaders{+[](std::string_view json) { TryReading<Replies>(json); }...};
    kReaders[text.size() % kReaders.size()](text);
}

void TryDecoders(std::string_view input) {
    TryDecoding([&] { return EDcodeString::DecodeString(input, kKey); });
    TryDecoding([&] { return LZString::DecompressFromBase64(input); });
    TryDecoding([&] { return LZString::DecompressFromUint8Array(input); });
    TryDecoding([&] { return LZString::DecompressFromUTF16(ToUtf16(input)); });

    // Any digits at all behind a sound compression, and under a key that the server should never have sent.
    const std::string compressed = LZString::CompressToEncodedURIComponent(ToUtf16(input));
    TryDecoding([&] { return EDcodeString::DecodeString(compressed, kKey); });
    TryDecoding([&] { return EDcodeString::DecodeString(compressed, input.substr(0, kKey.size())); });
}

}  // namespace

void Try(std::string_view input) {
    TryDecoders(input);

    const std::string text = ToUtf8(ToUtf16(input));
    Expect(EDcodeString::DecodeString(EDcodeString::EncodeString(text, kKey), kKey) == text,
           "unscrambling undoes scrambling");

    TryReading<PassLevelNetReceiveData>(input);
    TryReadingAsOneOf<UserLoginNetReceiveData, EndVideoNetReceiveData, PropReceiveData, MainCashInfoReceiveData,
                      MainCashOutReceiveData, SignHomePageReceiveData, TaskRewardStateReceiveData, HorseRunReceiveData>(
        input);
}

}  // namespace tessaly::fuzz
