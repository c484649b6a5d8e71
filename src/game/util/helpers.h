#pragma once

#include <string>
#include <string_view>

#include "platform/engine/color.h"

namespace tessaly {

class IPlatformBridge;

namespace MD5Util {

// 32 lower-case hex digits. Every character outside ASCII is digested as a question mark.
[[nodiscard]] std::string md5(std::string_view input);

}  // namespace MD5Util

namespace ColorUtil {

// Opaque white when the text is no HTML colour.
[[nodiscard]] engine::Color GetColorByHtmlString(std::string_view str);

}  // namespace ColorUtil

namespace TavoExtension {

// The highest eCPM among the rewarded videos that the host has loaded; never below zero.
[[nodiscard]] double GetLoadedVideoHighEcpm(IPlatformBridge& platformBridge);

}  // namespace TavoExtension
}  // namespace tessaly
