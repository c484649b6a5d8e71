#pragma once

#include <string_view>

// The keys of the data store's persisted table, spelled as they are stored.
namespace tessaly::LocalDataKey {

inline constexpr std::string_view GameLocalData = "GameLocalData";
inline constexpr std::string_view CashRecord = "CashRecord";
inline constexpr std::string_view AchivementTipShow = "AchivementTipShow";
inline constexpr std::string_view SingleReportRecord = "SingleReportRecord";
inline constexpr std::string_view GifxBoxLocalData = "GifxBoxLocalData";
inline constexpr std::string_view GamePropData = "GamePropData";
inline constexpr std::string_view RuntimeGameDta_1 = "RuntimeGameDta_1";
inline constexpr std::string_view GuideData = "GuideData";
inline constexpr std::string_view QuanYiData = "QuanYiData";

}  // namespace tessaly::LocalDataKey
