#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/base/json.h"

namespace tessaly {

// An amount of money: a whole number of hundredths of a yuan. Balances, credits, rewards, prices and pay-outs are all
// kept and summed in it, so that no rounding creeps in between the offer, the result and the record.
//
// On the wire and in the stored files an amount is a JSON number of yuan, such as 0.37, unless its field names another
// MoneyUnit. Reading one is the only place where an amount is rounded (see FromWireNumber); writing one gives the same
// number back. No arithmetic on it overflows in silence: a sum or a product past the range of its hundredths throws
// std::overflow_error.
class Money {
public:
    // The largest amount, either way, that a reply or a stored file may carry.
    static constexpr std::int64_t kWireLimitInYuan = 10'000'000;

    constexpr Money() = default;

    [[nodiscard]] static constexpr Money Hundredths(std::int64_t hundredths) { return Money(hundredths); }
    [[nodiscard]] static constexpr Money Yuan(std::int64_t yuan) {
        std::int64_t hundredths = 0;
        Checked(__builtin_mul_overflow(yuan, 100, &hundredths));
        return Money(hundredths);
    }

    // The number as its sender wrote it, rounded to the nearest hundredth with halves away from zero: 0.375 and 2.675
    // are 0.38 and 2.68, although their nearest doubles lie a little below. Throws JsonError for a number that is not
    // finite or that lies outside ±kWireLimitInYuan.
    [[nodiscard]] static Money FromWireNumber(double yuan);
    // The yuan as a double, for the wire and for drawing a number; it reads back as the same amount.
    [[nodiscard]] double ToWireNumber() const;

    [[nodiscard]] constexpr std::int64_t InHundredths() const { return hundredths; }

    // What a share of this amount comes to, such as the pay-out of a balance at a cash-out rate. The percentage counts
    // to a hundredth of a percent, and the result is rounded toward zero, so that a share never pays more than its
    // rate. Throws std::domain_error for a percentage outside [0, 100], which is no share.
    [[nodiscard]] Money Share(double percent) const;

    // With exactly two decimals: "0.37", "-1.50".
    [[nodiscard]] std::string Text() const;
    // With two decimals and the unit: "3.40元". Every amount that a player reads is written so, and by this alone.
    [[nodiscard]] std::string YuanText() const;
    // Without trailing zeros or a unit: "1.6", "3". Only for the values of analytics events, which keep the form
    // that their readers know; never for a player.
    [[nodiscard]] std::string ShortText() const;

    [[nodiscard]] constexpr Money operator-() const { return Money() - *this; }
    [[nodiscard]] friend constexpr Money operator+(Money a, Money b) {
        std::int64_t result = 0;
        Checked(__builtin_add_overflow(a.hundredths, b.hundredths, &result));
        return Money(result);
    }
    [[nodiscard]] friend constexpr Money operator-(Money a, Money b) {
        std::int64_t result = 0;
        Checked(__builtin_sub_overflow(a.hundredths, b.hundredths, &result));
        return Money(result);
    }
    [[nodiscard]] friend constexpr Money operator*(Money a, std::int64_t times) {
        std::int64_t result = 0;
        Checked(__builtin_mul_overflow(a.hundredths, times, &result));
        return Money(result);
    }
    [[nodiscard]] friend constexpr Money operator*(std::int64_t times, Money a) { return a * times; }
    constexpr Money& operator+=(Money other) { return *this = *this + other; }
    constexpr Money& operator-=(Money other) { return *this = *this - other; }

    friend constexpr auto operator<=>(Money, Money) = default;

private:
    constexpr explicit Money(std::int64_t hundredths) : hundredths(hundredths) {}

    // Its argument is whether an operation overflowed.
    static constexpr void Checked(bool overflowed) {
        if (overflowed) throw std::overflow_error("an amount of money overflows");
    }

    std::int64_t hundredths = 0;
};

// The unit of a wire field that carries an amount in other than yuan, named once in the field's entry of its record:
//
//     io("showList", showList, MoneyUnit::kHundredths)
//
// Such a field holds a whole number of its unit: a fraction in it, a flag, or an amount past kWireLimitInYuan throws
// JsonError, and a null leaves the member as it was. Writing an amount that is no whole number of the unit throws
// JsonError too, rather than cut it.
class MoneyUnit {
public:
    static const MoneyUnit kHundredths;
    static const MoneyUnit kWholeYuan;

    void ReadFrom(const Json& json, Money& amount) const;
    void WriteTo(Json& json, Money amount) const;

private:
    constexpr explicit MoneyUnit(std::int64_t hundredths) : hundredths(hundredths) {}

    std::int64_t hundredths;  // In one unit.
};

inline constexpr MoneyUnit MoneyUnit::kHundredths{1};
inline constexpr MoneyUnit MoneyUnit::kWholeYuan{100};

}  // namespace tessaly
