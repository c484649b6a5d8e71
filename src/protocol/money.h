#pragma once

#include <cstdint>
#include <string>

namespace tessaly {

// An amount of money: a whole number of hundredths of a yuan. Balances, credits, rewards, prices and pay-outs are all
// kept and summed in it, so that no rounding creeps in between the offer, the result and the record.
//
// On the wire and in the stored files an amount is a JSON number of yuan, such as 0.37. Reading one is the only place
// where an amount is rounded (see FromWireNumber); writing one gives the same number back.
class Money {
public:
    // The largest amount, either way, that a reply or a stored file may carry.
    static constexpr std::int64_t kWireLimitInYuan = 10'000'000;

    constexpr Money() = default;

    [[nodiscard]] static constexpr Money Hundredths(std::int64_t hundredths) { return Money(hundredths); }
    [[nodiscard]] static constexpr Money Yuan(std::int64_t yuan) { return Money(yuan * 100); }

    // The number as its sender wrote it, rounded to the nearest hundredth with halves away from zero: 0.375 and 2.675
    // are 0.38 and 2.68, although their nearest doubles lie a little below. Throws JsonError for a number that is not
    // finite or that lies outside ±kWireLimitInYuan.
    [[nodiscard]] static Money FromWireNumber(double yuan);
    // The yuan as a double, for the wire and for drawing a number; it reads back as the same amount.
    [[nodiscard]] double ToWireNumber() const;

    [[nodiscard]] constexpr std::int64_t InHundredths() const { return hundredths; }

    // What a share of this amount comes to, such as the pay-out of a balance at a cash-out rate. The percentage counts
    // to a hundredth of a percent, and the result is rounded toward zero, so that a share never pays more than its
    // rate.
    [[nodiscard]] Money Share(double percent) const;

    // With exactly two decimals: "0.37", "-1.50".
    [[nodiscard]] std::string Text() const;
    // With two decimals and the unit: "3.40元". Every amount that a player reads is written so, and by this alone.
    [[nodiscard]] std::string YuanText() const;
    // Without trailing zeros or a unit: "1.6", "3". Only for the values of analytics events, which keep the form
    // that their readers know; never for a player.
    [[nodiscard]] std::string ShortText() const;

    [[nodiscard]] constexpr Money operator-() const { return Money(-hundredths); }
    [[nodiscard]] friend constexpr Money operator+(Money a, Money b) { return Money(a.hundredths + b.hundredths); }
    [[nodiscard]] friend constexpr Money operator-(Money a, Money b) { return Money(a.hundredths - b.hundredths); }
    [[nodiscard]] friend constexpr Money operator*(Money a, std::int64_t times) { return Money(a.hundredths * times); }
    [[nodiscard]] friend constexpr Money operator*(std::int64_t times, Money a) { return a * times; }
    constexpr Money& operator+=(Money other) { return *this = *this + other; }
    constexpr Money& operator-=(Money other) { return *this = *this - other; }

    friend constexpr auto operator<=>(Money, Money) = default;

private:
    constexpr explicit Money(std::int64_t hundredths) : hundredths(hundredths) {}

    std::int64_t hundredths = 0;
};

}  // namespace tessaly
