/*
 * Fixes which server replies can be read and in what unit each amount is meant. Every reply goes
 * through FromJsonText, and one bad field throws JsonError for the whole reply, so no half-read
 * reply reaches the caller. Reads turns that into a yes or no, which lets the tables list good and
 * bad replies side by side, while the last test looks at the values themselves.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/base/json.h"
#include "platform/base/record.h"
#include "protocol/base_net_receive_data.h"
#include "protocol/cash_replies.h"
#include "protocol/level_replies.h"
#include "protocol/money.h"
#include "protocol/player_replies.h"
#include "protocol/reward_replies.h"

namespace tessaly {
namespace {

// Only JsonError counts as unreadable; an exception of another type escapes and fails the test.
// All instances have the same signature, so a table can hold them as plain function pointers.
template <class Reply>
bool Reads(const std::string& text) {
    try {
        (void)FromJsonText<Reply>(text);
        return true;
    } catch (const JsonError&) {
        return false;
    }
}

// A result that cannot be told is never a paid one: it makes the reply unreadable, which the game treats as a reply
// that never came.
TEST(Replies, ACashOutIsPaidOnlyWhenFakeIsFalseOrMissing) {
    const struct {
        const char* fake;
        // Unset stands for a reply that must not be read at all, which differs from one that says
        // false.
        std::optional<bool> unpaid;  // None for a bad reply.
    } cases[] = {{"false", false}, {"true", true},    {"null", {}}, {"0", {}},
                 {"1", {}},        {"\"false\"", {}}, {"[]", {}},   {"{}", {}}};
    for (const auto& [fake, unpaid] : cases) {
        const std::string text = std::string(R"({"error":0,"money":1.0,"fake":)") + fake + "}";
        // Stops here on a mismatch, since reading a refused reply again below would throw.
        ASSERT_EQ(Reads<MainCashOutReceiveData>(text), unpaid.has_value()) << text;
        if (unpaid) {
            EXPECT_EQ(FromJsonText<MainCashOutReceiveData>(text).fake, *unpaid) << text;
        }
    }
    // A missing flag means paid, while a null one is refused above.
    EXPECT_FALSE(FromJsonText<MainCashOutReceiveData>(R"({"error":0,"money":1.0})").fake);
}

// Cut to a whole number, 0.4 and -0.5 would both become 0, the code for success, and so would
// false. Such a reply has to be refused instead of passing for a good one. A plain 0.0 is whole
// and does mean success.
TEST(Replies, AnErrorCodeIsAWholeNumber) {
    for (const char* error : {"0.4", "-0.5", "true", "false", "\"0.4\""}) {
        EXPECT_FALSE(Reads<MainCashOutReceiveData>(std::string(R"({"money":1.0,"error":)") + error + "}")) << error;
    }
    EXPECT_TRUE(FromJsonText<BaseNetReceiveData>(R"({"error":0.0})").Success());
}

// With error 0 the count must be present and at least 1, while a reply with error 7 needs neither
// level nor count. Unlike an amount of money, a count in quotes is refused. The highest int is
// refused too, so the count has an upper limit of its own.
TEST(Replies, ALevelInfoNamesItsCountOfLevelsAsAWholeNumber) {
    const struct {
        const char* text;
        bool good;
    } cases[] = {{R"({"error":0,"level":4,"levelCount":40})", true},
                 {R"({"error":0,"level":4,"levelCount":1})", true},
                 {R"({"error":7})", true},
                 {R"({"error":0,"level":4})", false},
                 {R"({"error":0,"level":4,"levelCount":0})", false},
                 {R"({"error":0,"level":4,"levelCount":-1})", false},
                 {R"({"error":0,"level":4,"levelCount":2147483647})", false},
                 {R"({"error":0,"level":4,"levelCount":3.5})", false},
                 {R"({"error":0,"level":4,"levelCount":"4"})", false},
                 {R"({"error":0,"level":4,"levelCount":true})", false},
                 {R"({"error":0,"level":4,"levelCount":null})", false},
                 {R"({"error":0,"level":3.5,"levelCount":40})", false}};
    for (const auto& [text, good] : cases) EXPECT_EQ(Reads<LevelInfoNetReceiveData>(text), good) << text;
}

// Each case is one reply whose only figure lies outside what can be true.
TEST(Replies, AFigureOutsideWhatCanBeTrueMakesTheReplyBad) {
    // The same figure can be good in one reply and bad in another: redCoin 0.37 is refused in
    // InterBtnGetReceiveData, which counts whole yuan, but is read in UserLoginNetReceiveData.
    // Coins may not be negative, and rates may not leave 0 to 100. One bad item spoils a whole
    // list, as 1e12 does beside a good 30. The spelling of the coin key differs between replies,
    // as in currentWXCoin and currentWxCoin, and has to be kept.
    const struct {
        bool (*reads)(const std::string&);
        const char* text;
    } cases[] = {
        {Reads<DiamondReLifeReceiveData>, R"({"wxCoin":-2147483648})"},
        {Reads<DiamondReLifeReceiveData>, R"({"wxCoin":-1})"},
        {Reads<HomeInfoReceiveData>, R"({"wxCoin":2147483647})"},
        {Reads<UserLoginNetReceiveData>, R"({"wxCoin":-5})"},
        {Reads<MainCashInfoReceiveData>, R"({"wxCoin":-5})"},
        {Reads<EndVideoNetReceiveData>, R"({"currentWXCoin":-5})"},
        {Reads<MatchClearReceiveData>, R"({"currentWxCoin":1000000001})"},
        {Reads<TaskGetRewardReceiveData>, R"({"wxCoin":-20})"},
        {Reads<TimeOutVideoNetReceiveData>, R"({"currentWxCoin":2147483647})"},
        {Reads<UserLoginNetReceiveData>, R"({"videoCount":2147483647})"},
        {Reads<UserLoginNetReceiveData>, R"({"drawSum":0.37})"},
        {Reads<UserLoginNetReceiveData>, R"({"drawSum":true})"},
        {Reads<UserLoginNetReceiveData>, R"({"redCoin":true})"},
        {Reads<UserLoginNetReceiveData>, R"({"AppleLevelReward":[{"Id":1,"RateValue":3.4e38}]})"},
        {Reads<UserLoginNetReceiveData>, R"({"AppleLevelReward":[{"Id":1,"VipRateValue":-1}]})"},
        {Reads<UserLoginNetReceiveData>, R"({"AppleLevelReward":[{"Id":1,"RateValue":100.5}]})"},
        {Reads<InterBtnGetReceiveData>, R"({"redCoin":0.37})"},
        {Reads<InterBtnGetReceiveData>, R"({"redCoin":2.5})"},
        {Reads<InterBtnHomeReceiveData>, R"({"redCoin":10000001})"},
        {Reads<TimeOutVideoNetReceiveData>, R"({"currentRedCoin":0.37})"},
        {Reads<MainCashOutReceiveData>, R"({"drawSum":2.5})"},
        {Reads<MainCashOutReceiveData>, R"({"money":10000000.01})"},
        {Reads<EndVideoNetReceiveData>, R"({"fakeDrawSendCents":2000000000})"},
        {Reads<EndVideoNetReceiveData>, R"({"fakeDrawSendCents":37.5})"},
        {Reads<EndVideoNetReceiveData>, R"({"fakeDrawSend":10000001})"},
        {Reads<AlipayRTAStateNetReceiveData>, R"({"RTAMoney":1000000001})"},
        {Reads<AlipayRTAStateNetReceiveData>, R"({"RTAMoney":80.5})"},
        {Reads<DrawAlipayRTANetReceiveData>, R"({"money":-1000000001})"},
        {Reads<SignHomePageReceiveData>, R"({"showList":[30,1e12]})"},
        {Reads<SignDrawByDayReceiveData>, R"({"money":0.5})"},
        {Reads<MainCashGetVideoValueReceiveData>, R"({"videoMoney":true})"},
    };
    for (const auto& [reads, text] : cases) EXPECT_FALSE(reads(text)) << text;
}

// The unit is the field's, so that every reader gets an amount as it is meant.
TEST(Replies, EachAmountIsReadInTheUnitOfItsField) {
    // Two units meet in one reply: drawSum counts whole yuan, while redCoin may carry a fraction.
    EXPECT_EQ(FromJsonText<UserLoginNetReceiveData>(R"({"drawSum":12,"redCoin":0.37})").drawSum, Money::Yuan(12));
    EXPECT_EQ(FromJsonText<InterBtnGetReceiveData>(R"({"redCoin":2})").redCoin, Money::Yuan(2));
    EXPECT_EQ(FromJsonText<TimeOutVideoNetReceiveData>(R"({"currentRedCoin":3})").currentRedCoin, Money::Yuan(3));
    EXPECT_EQ(FromJsonText<HeartBeatReceiveData>(R"({"uMoney":3})").uMoney, Money::Yuan(3));
    // Here 80 means 0.80 yuan, not 80 yuan.
    EXPECT_EQ(FromJsonText<AlipayRTAStateNetReceiveData>(R"({"RTAMoney":80})").RTAMoney, Money::Hundredths(80));
    EXPECT_EQ(FromJsonText<SignHomePageReceiveData>(R"({"showList":[30,200]})").showList,
              (std::vector{Money::Hundredths(30), Money::Hundredths(200)}));
    // The payment can come in either of two fields. With 0 in fakeDrawSend and 37 in
    // fakeDrawSendCents, PaidHeldCashOut gives 0.37 yuan; with only fakeDrawSend at 2 it gives 2
    // yuan.
    const auto paid = FromJsonText<EndVideoNetReceiveData>(R"({"fakeDrawSend":0,"fakeDrawSendCents":37})");
    EXPECT_EQ(paid.PaidHeldCashOut(), Money::Hundredths(37));
    EXPECT_EQ(FromJsonText<EndVideoNetReceiveData>(R"({"fakeDrawSend":2})").PaidHeldCashOut(), Money::Yuan(2));
    const auto rates = FromJsonText<UserLoginNetReceiveData>(
        R"({"AppleLevelReward":[{"Id":1,"RateValue":0,"VipRateValue":100},{"Id":2,"RateValue":2.5}]})");
    // Both 100 and 2.5 are exact in a float, so comparing for equality is sound. The upper bound
    // of 100 is itself allowed, and the second entry reads well without a VipRateValue.
    EXPECT_EQ(rates.AppleLevelReward.at(0).VipRateValue, 100.0F);
    EXPECT_EQ(rates.AppleLevelReward.at(1).RateValue, 2.5F);
}

}  // namespace
}  // namespace tessaly
