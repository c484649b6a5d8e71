#pragma once

#include <array>
#include <string>

#include "sdk/host_data.h"

// What the bridges answer with where no host does.
namespace tessaly::TavoCommonConfig {

// The bounds of a simulated impression's eCPM; the upper one is left out unless they are equal.
inline constexpr std::array<int, 2> EditDebugEcpm = {200, 200};

// The host data off the phone. Its user and device id are drawn once for a data folder, and saved there at once.
[[nodiscard]] TavoGlobalData DEBUG_GLOBALDATA();

// The account that a login off the phone binds.
[[nodiscard]] PlatformData DebugPlatform();

// The remote configuration off the phone: the one of the settings, else the built-in one.
[[nodiscard]] std::string DebugRemoteConfig();

}  // namespace tessaly::TavoCommonConfig
