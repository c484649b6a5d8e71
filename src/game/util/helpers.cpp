/*
 * Three small helpers that keep no state: a text digest, a colour parser with a fallback, and a
 * search for the best figure among loaded ads.
 */
#include "game/util/helpers.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/base/text.h"
#include "platform/crypto/crypto.h"
#include "platform/engine/color.h"
#include "protocol/ad_play_info.h"
#include "sdk/bridge/platform_bridge_interface.h"

namespace tessaly {

std::string MD5Util::md5(std::string_view input) {
    constexpr char32_t kLastAscii = 0x7F;
    std::string ascii;
    // TakeCodePoint shortens the input by one character, so a character of several bytes adds a
    // single question mark: "é1" is digested as "?1".
    while (!input.empty()) {
        const char32_t character = TakeCodePoint(input);
        ascii += character <= kLastAscii ? static_cast<char>(character) : '?';
    }
    return crypto::Hex(crypto::Md5(ascii));
}

engine::Color ColorUtil::GetColorByHtmlString(std::string_view str) {
    return engine::Color::Parse(str).value_or(engine::kWhite);
}

double TavoExtension::GetLoadedVideoHighEcpm(IPlatformBridge& platformBridge) {
    // Starting from 0 covers an absent or empty list and keeps a negative figure from being
    // returned.
    double highest = 0;
    if (const auto loaded = platformBridge.GetRewardLoadedInfo()) {
        for (const AdPlayInfo& ad : *loaded) highest = std::max(highest, ad.ecpm);
    }
    return highest;
}

}  // namespace tessaly
