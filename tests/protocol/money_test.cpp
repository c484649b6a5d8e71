/*
 * Holds Money to exact arithmetic on whole hundredths of a yuan, to its text forms and to its form
 * in JSON. Inside the program an amount may fill the whole 64-bit range, and leaving it throws
 * std::overflow_error. The limit of 10,000,000 yuan either way applies where JSON is read, and
 * there a bad amount throws JsonError. Reading rounds to the nearest hundredth, while Share cuts
 * toward zero, so the two must not be swapped.
 */
#include "protocol/money.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/json.h"
#include "platform/base/record.h"

namespace tessaly {
namespace {

TEST(Money, ArithmeticKeepsWholeHundredths) {
    const Money a = Money::Hundredths(37);
    const Money b = Money::Yuan(3);
    EXPECT_EQ((a + b).InHundredths(), 337);
    EXPECT_EQ((a - b).InHundredths(), -263);
    EXPECT_EQ((-a).InHundredths(), -37);
    EXPECT_EQ((a * 3).InHundredths(), 111);
    EXPECT_EQ((3 * a).InHundredths(), 111);
    Money sum;
    for (int i = 0; i < 10; ++i) sum += Money::Hundredths(10);  // Ten times 0.1 is exactly one yuan.
    EXPECT_EQ(sum, Money::Yuan(1));
    sum -= a;
    EXPECT_EQ(sum, Money::Hundredths(63));
    EXPECT_LT(a, b);
    EXPECT_GT(Money(), -a);
    EXPECT_EQ(Money(), Money::Hundredths(0));
    // This line compiles only while the factories, the sum and the comparison stay constexpr.
    static_assert(Money::Yuan(2) + Money::Hundredths(5) == Money::Hundredths(205));
}

// Text keeps two decimals, YuanText adds the unit, and ShortText drops the zeros at the end of the
// fraction, and the point with them: 160 gives 1.6 and 300 gives 3. Zeros before the point stay,
// so 1000 gives 10. The case of -5 guards the sign: -5 / 100 is 0 in whole numbers, which has no
// minus to print.
TEST(Money, TextFormsKeepTheWindowsLook) {
    const struct {
        std::int64_t hundredths;
        const char *text, *yuan, *shortText;
    } cases[] = {{0, "0.00", "0.00元", "0"},         {1, "0.01", "0.01元", "0.01"},
                 {37, "0.37", "0.37元", "0.37"},     {160, "1.60", "1.60元", "1.6"},
                 {300, "3.00", "3.00元", "3"},       {340, "3.40", "3.40元", "3.4"},
                 {1000, "10.00", "10.00元", "10"},   {-5, "-0.05", "-0.05元", "-0.05"},
                 {-150, "-1.50", "-1.50元", "-1.5"}, {1'000'000'000, "10000000.00", "10000000.00元", "10000000"}};
    for (const auto& [hundredths, text, yuan, shortText] : cases) {
        const Money amount = Money::Hundredths(hundredths);
        EXPECT_EQ(amount.Text(), text) << hundredths;
        EXPECT_EQ(amount.YuanText(), yuan) << hundredths;
        EXPECT_EQ(amount.ShortText(), shortText) << hundredths;
    }
}

TEST(Money, ShareCountsBasisPointsAndRoundsTowardZero) {
    const struct {
        std::int64_t balance;
        double percent;
        std::int64_t share;
    } cases[] = {{1000, 50, 500},   {999, 50, 499},    {1, 99.99, 0},         {12345, 12.5, 1543},
                 {10000, 0.01, 1},  {10000, 0.004, 0}, {10000, 33.333, 3333}, {-999, 50, -499},
                 {1000, 100, 1000}, {1000, 0, 0},      {1000, 29.999, 300}};
    for (const auto& [balance, percent, share] : cases) {
        EXPECT_EQ(Money::Hundredths(balance).Share(percent).InHundredths(), share) << balance << " at " << percent;
    }
}

// Halves go away from zero: 0.375 gives 38 and -0.375 gives -38. The rounding follows the number
// as written, since 1.005 times 100 in doubles falls just under 100.5 and would give 100 instead
// of 101. The limit itself is still accepted, and one hundredth beyond it is not. A number in
// quotes counts as a number, even with spaces around it.
TEST(Money, WireRoundsTheWrittenNumberToTheNearestHundredth) {
    const struct {
        const char* json;
        std::optional<std::int64_t> hundredths;  // None for a bad reply.
    } cases[] = {{"0.37", 37},
                 {"0.375", 38},
                 {"-0.375", -38},
                 {"2.675", 268},  // Its nearest double lies below 2.675.
                 {"1.005", 101},
                 {"0.30000000000000004", 30},  // 0.1 + 0.2
                 {"0.004", 0},
                 {"0.005", 1},
                 {"-0.005", -1},
                 {"0.0004", 0},
                 {"1e-300", 0},
                 {"3", 300},
                 {"3.0", 300},
                 {"-0", 0},
                 {"1234567.891", 123456789},
                 {"10000000", 1'000'000'000},
                 {"-10000000", -1'000'000'000},
                 {"10000000.01", std::nullopt},
                 {"-10000000.01", std::nullopt},
                 {"1e400", std::nullopt},
                 {"\"0.37\"", 37},
                 {"\" 2.5 \"", 250},
                 {"\"NaN\"", std::nullopt},
                 {"\"nan\"", std::nullopt},
                 {"\"inf\"", std::nullopt},
                 {"\"-Infinity\"", std::nullopt},
                 {"\"1e400\"", std::nullopt},
                 {"\"ten\"", std::nullopt},
                 {"\"\"", std::nullopt},
                 {"[1]", std::nullopt},
                 {"{}", std::nullopt}};
    for (const auto& [json, hundredths] : cases) {
        if (hundredths) {
            EXPECT_EQ(FromJsonText<Money>(json), Money::Hundredths(*hundredths)) << json;
        } else {
            EXPECT_THROW((void)FromJsonText<Money>(json), JsonError) << json;
        }
    }
    // JSON has no number for NaN or infinity, so these are passed to the conversion directly.
    EXPECT_THROW((void)Money::FromWireNumber(std::numeric_limits<double>::quiet_NaN()), JsonError);
    EXPECT_THROW((void)Money::FromWireNumber(-std::numeric_limits<double>::infinity()), JsonError);
}

TEST(Money, MissingOrNullLeavesTheDefault) {
    struct Reply {
        // A default other than zero shows that the field was left alone and not read as zero.
        Money money = Money::Hundredths(7);
        std::optional<Money> bonus;
        void Fields(RecordIo& io) { io("money", money)("bonus", bonus); }
    };
    for (const char* json : {"{}", R"({"money":null,"bonus":null})"}) {
        const auto reply = FromJsonText<Reply>(json);
        EXPECT_EQ(reply.money, Money::Hundredths(7)) << json;
        EXPECT_FALSE(reply.bonus) << json;
    }
    EXPECT_EQ(FromJsonText<Reply>(R"({"bonus":0.5})").bonus, Money::Hundredths(50));
}

TEST(Money, RefusedAmountNamesItsKey) {
    // The error field comes first and is good, so the message has to name the field that failed
    // and not just the first one.
    struct Reply {
        int error = 0;
        Money money;
        void Fields(RecordIo& io) { io("error", error)("money", money); }
    };
    try {
        (void)FromJsonText<Reply>(R"({"error":0,"money":"Infinity"})");
        // Without this line the test would pass if nothing were thrown.
        FAIL() << "an infinite amount was taken";
    } catch (const JsonError& error) {
        EXPECT_EQ(std::string(error.what()).substr(0, 6), "money:");
    }
}

// Whatever the unit of its field, an amount meets the same limit, and a field of whole units refuses a fraction.
TEST(Money, EveryUnitMeetsTheSameLimitAndWholeUnitsRefuseAFraction) {
    // One field for each unit, and a list that shares the unit of hundredths.
    struct Amounts {
        Money yuan;
        Money hundredths;
        Money whole;
        std::vector<Money> days;
        void Fields(RecordIo& io) {
            // A field given no unit is read in yuan.
            io("yuan", yuan)("hundredths", hundredths, MoneyUnit::kHundredths)("whole", whole, MoneyUnit::kWholeYuan);
            io("days", days, MoneyUnit::kHundredths);
        }
    };
    // The same limit is written as 10000000 in yuan and as 1000000000 in hundredths. The last case
    // tests the limit and not an overflow: 92233720368547758 times 100 still fits in 64 bits. A
    // whole number may be spelled 2.0, but a boolean is never an amount.
    const struct {
        const char* key;
        const char* json;
        std::optional<std::int64_t> hundredths;  // None for a bad reply.
    } cases[] = {{"yuan", "0.37", 37},
                 {"hundredths", "37", 37},
                 {"whole", "2", 200},
                 {"hundredths", "\"37\"", 37},
                 {"whole", "2.0", 200},
                 {"yuan", "true", {}},
                 {"hundredths", "true", {}},
                 {"whole", "false", {}},
                 {"hundredths", "0.37", {}},
                 {"whole", "0.37", {}},
                 {"whole", "2.5", {}},
                 {"yuan", "10000000", 1'000'000'000},
                 {"hundredths", "1000000000", 1'000'000'000},
                 {"whole", "10000000", 1'000'000'000},
                 {"yuan", "-10000000.01", {}},
                 {"hundredths", "1000000001", {}},
                 {"hundredths", "-1000000001", {}},
                 {"whole", "10000001", {}},
                 {"hundredths", "9223372036854775807", {}},
                 {"whole", "92233720368547758", {}}};
    for (const auto& [key, json, hundredths] : cases) {
        // A list of amounts is read item by item in the same unit.
        const bool list = std::string_view(key) == "hundredths";
        // Doubled braces print as single ones. For the key "whole" and the number 2 this gives
        // {"whole":2,"days":[]}, and for "hundredths" the number also becomes the only item of the
        // list.
        const std::string text = fmt::format(R"({{"{}":{},"days":[{}]}})", key, json, list ? json : "");
        if (!hundredths) {
            EXPECT_THROW((void)FromJsonText<Amounts>(text), JsonError) << text;
            continue;
        }
        const auto amounts = FromJsonText<Amounts>(text);
        const Money expected = Money::Hundredths(*hundredths);
        EXPECT_EQ(std::string_view(key) == "yuan"    ? amounts.yuan
                  : std::string_view(key) == "whole" ? amounts.whole
                                                     : amounts.hundredths,
                  expected)
            << text;
        if (list) {
            EXPECT_EQ(amounts.days, std::vector{expected}) << text;
        }
    }
    const Amounts amounts{Money::Hundredths(37), Money::Hundredths(37), Money::Yuan(2), {Money::Hundredths(30)}};
    // Writing uses the unit of the field as well: 37 hundredths come out as 0.37 in one field and
    // as 37 in the next.
    EXPECT_EQ(ToJsonText(amounts), R"({"yuan":0.37,"hundredths":37,"whole":2,"days":[30]})");
    EXPECT_EQ(FromJsonText<Amounts>(R"({"hundredths":null,"whole":null})").whole, Money());
    // An amount that its unit cannot express is refused on writing too, rather than rounded.
    EXPECT_THROW((void)ToJsonText(Amounts{.whole = Money::Hundredths(250)}), JsonError) << "2.50 is no whole yuan";
}

TEST(Money, ArithmeticNeverOverflowsInSilence) {
    const Money most = Money::Hundredths(std::numeric_limits<std::int64_t>::max());
    const Money least = Money::Hundredths(std::numeric_limits<std::int64_t>::min());
    EXPECT_THROW((void)(most + Money::Hundredths(1)), std::overflow_error);
    EXPECT_THROW((void)(least - Money::Hundredths(1)), std::overflow_error);
    // The lowest 64-bit number has no positive counterpart.
    EXPECT_THROW((void)-least, std::overflow_error);
    EXPECT_THROW((void)(most * 2), std::overflow_error);
    EXPECT_THROW((void)(Money::Yuan(1) * std::numeric_limits<std::int64_t>::min()), std::overflow_error);
    // Yuan multiplies by 100, so a tenth of the highest number is already ten times too much.
    EXPECT_THROW((void)Money::Yuan(std::numeric_limits<std::int64_t>::max() / 10), std::overflow_error);
    Money sum = most;
    EXPECT_THROW(sum += Money::Hundredths(1), std::overflow_error);
    EXPECT_EQ(sum, most) << "a failed sum changes nothing";
    EXPECT_EQ(most - most, Money());

    // The percent must lie from 0 to 100, both ends included. NaN needs care, because every
    // ordered comparison with it is false and a plain test for "below 0 or above 100" lets it
    // through.
    for (const double percent : {1e300, -1e300, 100.01, -0.01, std::numeric_limits<double>::quiet_NaN(),
                                 std::numeric_limits<double>::infinity()}) {
        EXPECT_THROW((void)Money::Yuan(50).Share(percent), std::domain_error) << percent;
    }
    EXPECT_EQ(most.Share(100), most);
    // The highest amount times 5000 basis points does not fit in 64 bits, though the result does,
    // so Share may not form that product in a plain 64-bit number.
    EXPECT_EQ(most.Share(50), Money::Hundredths(std::numeric_limits<std::int64_t>::max() / 2));
}

// The stored files keep the numbers that their float members wrote: the same text comes back.
TEST(Money, StoredNumbersWriteBackUnchanged) {
    // Whole amounts keep one decimal, as in 3.0, and 1.60 is written as 1.6, just as a float is.
    for (const char* json : {"0.0", "0.01", "0.1", "0.37", "1.6", "3.0", "-1.5", "29.9", "123456.78", "10000000.0"}) {
        EXPECT_EQ(ToJsonText(FromJsonText<Money>(json)), json);
        EXPECT_EQ(ToJsonText(FromJsonText<float>(json)), json) << "a float member writes " << json << " otherwise";
    }
    // Every amount reads back as itself.
    for (std::int64_t hundredths = -200'000; hundredths <= 2'000'000; ++hundredths) {
        const Money amount = Money::Hundredths(hundredths);
        ASSERT_EQ(Money::FromWireNumber(amount.ToWireNumber()), amount) << hundredths;
    }
    // Samples up to the limit itself. Above 8,388,608 a float has no bits left for a fraction, so
    // 9876543.21 comes back only if no float lies on the way.
    for (std::int64_t hundredths : {999'999'999LL, 1'000'000'000LL, 987'654'321LL, -123'456'789LL}) {
        const Money amount = Money::Hundredths(hundredths);
        EXPECT_EQ(FromJsonText<Money>(ToJsonText(amount)), amount) << hundredths;
    }
}

}  // namespace
}  // namespace tessaly
