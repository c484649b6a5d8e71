#pragma once

#include <cstdint>
#include <string>

namespace tessaly {

// An amount in hundredths of a yuan. Sums are worked out in these, so that no rounding creeps in.
using Hundredths = std::int64_t;

[[nodiscard]] Hundredths ToHundredths(double yuan);
[[nodiscard]] double ToYuan(Hundredths amount);

// What a cash-out at that rate pays of a balance: its share, rounded down.
[[nodiscard]] Hundredths PayOut(double balanceYuan, double percent);

// Without trailing zeros or a unit: "1.6", "3".
[[nodiscard]] std::string ShortAmountText(Hundredths amount);

}  // namespace tessaly
