#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "protocol/money.h"

// Every number of the development server's rules. The client's task and early-level tables repeat some of them.
namespace tessaly::devserver::tariff {

// The amounts below are written in hundredths of a yuan.
constexpr Money operator""_fen(unsigned long long hundredths) {
    return Money::Hundredths(static_cast<std::int64_t>(hundredths));
}

inline constexpr int kLevelCount = 40;  // Later levels pay as the last one does.

// What the levels up to `lastLevel` pay, and the share of the balance that a cash-out pays after one of them.
struct Band {
    int lastLevel;
    Money clear;
    Money pass;
    int normalPercent;
    int memberPercent;
};
inline constexpr Band kBands[] = {
    {3, 30_fen, 100_fen, 2, 10}, {15, 10_fen, 200_fen, 5, 50}, {kLevelCount, 10_fen, 300_fen, 10, 100}};

[[nodiscard]] constexpr const Band& BandOf(int level) {
    return *std::find_if(std::begin(kBands), std::end(kBands) - 1,
                         [level](const Band& band) { return level <= band.lastLevel; });
}

inline constexpr std::array kCashOutLevels = {1, 3, 15, 20, 30, 40};
inline constexpr int kTurntableFirst = 2;  // It follows this level, and every tenth after it.
inline constexpr int kTurntableEvery = 10;

inline constexpr int kStartingDiamonds = 100;
inline constexpr int kDiamondsPerClear = 1;
inline constexpr int kGiftDiamonds = 20;  // Once a level.
inline constexpr int kSlowVideoDiamonds = 5;

// Move-out, clear, shuffle, revive.
using PerProp = std::array<int, 4>;
inline constexpr PerProp kStartingProps = {1, 1, 1, 0};
inline constexpr PerProp kPropsPerBoard = {2, 2, 2, 2};
inline constexpr PerProp kPropPrices = {50, 50, 50, 80};

// Every so many clears, the reward is a red packet. A video adds diamonds to it. The first levels have their own.
inline constexpr int kClearPacketEvery = 30;
inline constexpr int kClearPacketFromLevel = 4;
inline constexpr Money kClearPacket = 100_fen;
inline constexpr int kClearPacketDiamonds = 5;
inline constexpr int kClearPacketVideoDiamonds = 15;
// The diamonds of that packet, claimed plainly (0) or after a video (1).
[[nodiscard]] constexpr int ClearPacketDiamonds(int type) {
    return kClearPacketDiamonds + type * kClearPacketVideoDiamonds;
}

// The packets of the first three levels, and how many a player can take in all.
inline constexpr Money kEarlyPacket = 50_fen;
inline constexpr Money kEarlyPacketWithVideo = 200_fen;
inline constexpr int kEarlyPacketCount = 2;

// For members, each once.
inline constexpr std::array kMemberPackets = {300_fen, 500_fen};
inline constexpr Money kInflatedPacket = 1800_fen;

inline constexpr Money kCampaign = 80_fen;
inline constexpr int kCampaignFromLevel = 4;
inline constexpr std::array kSignInDays = {30_fen, 30_fen, 50_fen, 50_fen, 80_fen, 80_fen, 200_fen};

struct Task {
    int passTarget, passDiamonds, clearTarget, clearDiamonds;
};
inline constexpr Task kTasks[] = {{1, 20, 10, 10},      {3, 30, 30, 20},     {5, 40, 80, 30},      {10, 60, 200, 40},
                                  {15, 80, 400, 60},    {20, 100, 700, 80},  {25, 120, 1000, 100}, {30, 150, 1400, 120},
                                  {35, 180, 1800, 150}, {40, 250, 2400, 200}};

}  // namespace tessaly::devserver::tariff
