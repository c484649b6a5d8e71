/*
 * Converts between yuan and whole hundredths, and works out a cash-out's share in integers.
 */
#include "economy/cash/amounts.h"

#include <cmath>

#include "game/state/game_mgr.h"

namespace tessaly {

Hundredths ToHundredths(double yuan) {
    // Rounds, as 1.15 * 100 is slightly below 115 in a double and would be cut to 114.
    return std::llround(yuan * 100);
}

double ToYuan(Hundredths amount) {
    return static_cast<double>(amount) / 100;
}

// 12.34 yuan at 2.5 percent: 1234 * 250 / 10000 is 30.85, cut to 30 hundredths.
Hundredths PayOut(double balanceYuan, double percent) {
    constexpr std::int64_t kWholeInBasisPoints = 10'000;
    return ToHundredths(balanceYuan) * std::llround(percent * 100) / kWholeInBasisPoints;
}

std::string ShortAmountText(Hundredths amount) {
    std::string text = GameMgr::DotFormat(ToYuan(amount));
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

}  // namespace tessaly
