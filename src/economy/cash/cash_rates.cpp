/*
 * Answers questions about cash-out rates and levels from the player's current state and the
 * server's reward rows. Nothing is cached, so an answer holds only until that state changes. An
 * absent row gives empty rates or a null pointer, which callers must test for.
 */
#include "economy/cash/cash_rates.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "game/state/game_mgr.h"

namespace tessaly {
namespace {

constexpr int kLastLevelOfStageOne = 3;
constexpr int kLastLevelOfStageTwo = 15;

// In words up to 99, and in figures beyond.
std::string Numeral(int number) {
    constexpr std::array kDigits = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    if (number < 1 || number > 99) return std::to_string(number);
    const int tens = number / 10;
    // The digit before 十 is left out below 20, and a zero after it is the empty entry: 15 gives
    // 十五, 20 gives 二十 and 21 gives 二十一.
    return std::string(tens > 1 ? kDigits[tens] : "") + (tens > 0 ? "十" : "") + kDigits[number % 10];
}

}  // namespace

std::optional<float> CashRates::Own() const {
    return Player().IsSign() ? member : normal;
}

int GetLevelType(int level) {
    if (level <= kLastLevelOfStageOne) return 1;
    return level <= kLastLevelOfStageTwo ? 2 : 3;
}

CashRates RatesAt(int level) {
    const LevelRewardDraw* row = RewardRowOf(level);
    if (row == nullptr) return {};
    return {.normal = row->RateValue, .member = row->VipRateValue};
}

int CurrentRateLevel() {
    // With level 5 in play this gives 4; at level 1 the bound keeps it at 1 instead of 0.
    return std::max(Player().Level() - 1, 1);
}

const LevelRewardDraw* RewardRowOf(int level) {
    const auto& rows = Player().AppleLevelReward;
    const auto row = std::ranges::find(rows, level, &LevelRewardDraw::Id);
    // Points into the player's own list, so it must not be kept across a change of that list.
    return row != rows.end() ? &*row : nullptr;
}

std::optional<int> NextCashOutLevel() {
    // The first match in the list's order wins, which is the nearest level only while the rows
    // ascend by Id.
    for (const LevelRewardDraw& row : Player().AppleLevelReward) {
        if (row.CashOutLevel == row.Id && row.Id >= Player().Level()) return row.Id;
    }
    return std::nullopt;
}

std::string NotQualifiedText() {
    const std::optional<int> level = NextCashOutLevel();
    return level ? "未达成领取条件,通过第" + Numeral(*level) + "关即可提现" : "未达成领取条件";
}

}  // namespace tessaly
