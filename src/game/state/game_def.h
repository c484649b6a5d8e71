#pragma once

#include <cstdint>
#include <string>

#include "protocol/money.h"

namespace tessaly {

// Values that the whole game shares.
namespace GameDef {

// The smallest balance that can be cashed out.
inline constexpr Money MinDrawMoneyNum = Money::Hundredths(1);
// The avatar of a player who has bound no account.
inline constexpr char DefaultIconUrl[] = "ui://A_Common/UI_0_icon_app";
// The least time between two cash-out clicks, in milliseconds.
inline constexpr std::int64_t CashOutInterval = 1000;

// "Tessaly" until the host's launch data names the game.
[[nodiscard]] const std::string& GameName();
void SetGameName(std::string name);

}  // namespace GameDef

// Keys of the data store's memory-only table.
namespace RuntimeDataKey {

inline constexpr char RemoteData[] = "RemoteData";
inline constexpr char DelayCash[] = "DelayCash";
inline constexpr char DownloadOpenState[] = "DownloadOpenState";

}  // namespace RuntimeDataKey
}  // namespace tessaly
