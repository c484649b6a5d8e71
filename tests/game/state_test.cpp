/*
 * Checks how the player's state follows the server: which replies change balances, level and
 * clock, which are refused whole, and when the balances are asked for again. Most tests log in
 * with chosen members, set the next replies, run frames and compare Player() with what went out.
 * The clock starts from the login's nowTime and moves on with the frames, so midnight, dawn and
 * the waits between requests are reached by logging in at a suitable moment and waiting. Amounts
 * are compared in hundredths to keep them exact. The last tests cover the helpers for dates,
 * shuffling, hashes and colours.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <any>
#include <array>
#include <cstdint>
#include <ctime>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

#include "framework/net/net_result.h"
#include "game/net/http_net_setting.h"
#include "game/net/net.h"
#include "game/net/reply_keys.h"
#include "game/ports/economy_ports.h"
#include "game/services_fixture.h"
#include "game/state/game_data.h"
#include "game/state/game_mgr.h"
#include "game/state/time_util.h"
#include "game/util/helpers.h"
#include "game/util/math_util.h"
#include "game/util/services.h"
#include "platform/base/port.h"
#include "platform/engine/color.h"
#include "platform/http/client.h"
#include "protocol/base_net_receive_data.h"
#include "protocol/message_type.h"
#include "protocol/money.h"
#include "protocol/player_replies.h"
#include "protocol/rsa_crypto.h"
#include "sdk/tavo.h"

namespace tessaly {
namespace {

// A moment in March 2026 on this machine's calendar.
std::int64_t March(int day, int hour, int minute = 0, int second = 0) {
    // Months count from 0 and years from 1900, so 2 and 126 mean March 2026. With tm_isdst at -1,
    // mktime finds out itself whether summer time applies. It works in local time, so "midnight"
    // is midnight wherever the test runs.
    std::tm parts{.tm_sec = second,
                  .tm_min = minute,
                  .tm_hour = hour,
                  .tm_mday = day,
                  .tm_mon = 2,
                  .tm_year = 126,
                  .tm_isdst = -1};
    return std::mktime(&parts) * TimeUtil::kSecondMs;
}

class PlayerState : public ServicesFixture {
protected:
    // The account is created at noon on 3 March in every such login, whatever `now` is.
    void LogInAt(std::int64_t now) { LogIn(fmt::format(R"("nowTime":{},"CreateTime":{})", now, March(3, 12))); }
    static GameMgr& Game() { return GameMgr::Instance(); }
};

TEST_F(PlayerState, FollowsGoodRepliesAndKeepsWhatTheyLeaveOut) {
    // Set by hand and not named by the login, so it must still be 5 afterwards.
    Player().VideoCount = 5;
    LogIn(R"("redCoin":2.5,"wxCoin":30,"tolvarLevel":4,"roi":1.5,"playerValue":80,"isBind":true,
             "userBindInfo":{"nickName":"Mei"},"AppleLevelReward":[{"Id":1}])");
    // A reply with an error is ignored whole: the 99 does not replace the 2.5, which is 250
    // hundredths.
    LogIn(R"("error":3,"redCoin":99)");
    EXPECT_EQ(Player().Money(), Money::Hundredths(250));
    EXPECT_EQ(Player().Level(), 4);
    EXPECT_EQ(Player().VideoCount, 5);
    EXPECT_EQ(Player().AppleLevelReward.size(), 1U);
    EXPECT_EQ(Tavo::Account().EcpmAve(), 80);
    EXPECT_EQ(HttpNetSetting::Instance().NickName, "Mei");
    EXPECT_EQ(HttpNetSetting::Instance().SecretKey(), kLoginKey);

    Answer(MessageType::EndVideo, R"({"VideoCount":6})");
    // This reply carries an error, so the request for the home info must change nothing, while the
    // video count from the other reply is taken.
    Answer(MessageType::Home, R"({"error":1})");
    Net::Request<EndVideoNetReceiveData>(MessageType::EndVideo);
    Game().RequestHomeInfo();
    Settle();
    EXPECT_EQ(Player().VideoCount, 6);
    EXPECT_EQ(Player().roi, 1.5);
    EXPECT_EQ(Player().userNearestEcpm20, 0);
    EXPECT_EQ(Player().WxCoin(), 30);
}

TEST_F(PlayerState, TakesNothingFromALoginThatNamesNoPlayableLevel) {
    LogIn(R"("redCoin":2.5,"tolvarLevel":4)");
    for (const int level : {0, -1}) {
        // The level is judged before anything is taken: with a level of 0 or -1 even the valid
        // amount of 99 is left out.
        LogIn(fmt::format(R"("redCoin":99,"tolvarLevel":{})", level));
        EXPECT_EQ(Player().Level(), 4) << level;
        EXPECT_EQ(Player().Money(), Money::Hundredths(250)) << level;
    }
}

TEST_F(PlayerState, AsksForTheBalancesAgainAfterALostOrOvertakenReply) {
    LogInAt(March(3, 12));
    Game().InitDataTimer();
    // Counts only the home requests that were added. The eleven seconds leave room for the check
    // that comes 5 s after the timer starts.
    const auto asksAfterTwoRequests = [this] {
        const std::size_t before = Sent(MessageType::Home).size();
        Net::Request<BaseNetReceiveData>(MessageType::Answer2);
        Net::Request<BaseNetReceiveData>(MessageType::HeartBeat);
        Wait(11);
        return Sent(MessageType::Home).size() - before;
    };
    const http::InOrder inOrder;
    EXPECT_EQ(asksAfterTwoRequests(), 0U);
    {
        // Only the first reply is held back: the lambda returns 10 polls once and 0 from then on.
        // The second reply therefore overtakes the first, and the balances count as doubtful
        // although nothing was lost.
        const http::Lag firstIsLate([polls = 10](const http::Response&) mutable { return std::exchange(polls, 0); });
        EXPECT_EQ(asksAfterTwoRequests(), 1U);
    }
    // Here the reply is lost rather than late. The balances are asked for once, and the answer is
    // taken, which the 7 diamonds show.
    AnswerRaw(MessageType::Answer2, {.status = 500});
    Answer(MessageType::Home, R"({"uMoney":0.3,"wxCoin":7})");
    EXPECT_EQ(asksAfterTwoRequests(), 1U);
    EXPECT_EQ(Player().WxCoin(), 7);
}

TEST_F(PlayerState, ALoginReplyThatIsRefusedChangesNoBalanceLevelOrClock) {
    // The state that must survive every case below. The replies offer 9 for the money, the
    // diamonds and the level, so anything taken from them would show.
    LogIn(fmt::format(R"("nowTime":{},"CreateTime":{},"redCoin":2.5,"wxCoin":30,"tolvarLevel":4)", March(3, 12),
                      March(3, 11)));
    const std::string sk = RSACrypto::RSAEncrypt(kLoginKey, RSACrypto::GenerateRSAKey().XmlString);
    // A key that cannot be read is passed on for the login to report; a clock out of range makes the reply unreadable.
    const struct {
        std::string key, clock;
        int status;
    } cases[] = {
        {"%", R"("nowTime":1772539300000)", 200},
        {"bm8ga2V5", R"("nowTime":1772539300000)", 200},
        {sk, R"("nowTime":9223372036854775807)", 417},
        {sk, R"("nowTime":-1)", 417},
        {sk, R"("nowTime":1772539300000,"CreateTime":9223372036854775807)", 417},
    };
    for (const auto& [key, clock, status] : cases) {
        SCOPED_TRACE(key.size() < 10 ? fmt::format("{} {}", key, clock) : clock);
        const std::int64_t before = Game().NowTime();
        AnswerRaw(MessageType::UserLogin,
                  {.body = fmt::format(R"({{"sk":"{}",{},"redCoin":9,"wxCoin":9,"tolvarLevel":9}})", key, clock)});
        std::optional<int> answered;
        Net::Manager().SendObjectReceiveAsync<UserLoginNetReceiveData>(
            MessageType::UserLogin, nullptr, [&](const auto& result) { answered = result.Status; }, false);
        Settle();
        EXPECT_EQ(answered, status);
        EXPECT_EQ(std::tuple(Player().Money(), Player().WxCoin(), Player().Level()),
                  std::tuple(Money::Hundredths(250), 30, 4));
        EXPECT_EQ(std::tuple(Player().LoginTime, Player().CreateTime), std::tuple(March(3, 12), March(3, 11)));
        // The clock goes on running while the test settles, so it is compared with a range. On a
        // machine set to UTC the offered time is 100 s later than the login at noon, far outside
        // the one second allowed here.
        EXPECT_GE(Game().NowTime(), before);
        EXPECT_LT(Game().NowTime(), before + TimeUtil::kSecondMs);
    }
}

TEST_F(PlayerState, ACreditThatWouldPassTheDiamondRangeIsRefusedWholeAndTheBalancesAskedFor) {
    struct Economy : ICashPort, IRewardFlyPort {
        int refreshes = 0, flights = 0;
        void RefreshCashPage() override { ++refreshes; }
        void OnCashOutPaid(Money) override {}
        // Calls back at once, so a credit that flies and one that is refused can both be expected
        // to have called exactly once.
        void Fly(ShowFlyRewardData data) override {
            ++flights;
            data.Callback();
        }
    } economy;
    const Port<ICashPort>::Plug cash(economy);
    const Port<IRewardFlyPort>::Plug fly(economy);
    LogInAt(March(3, 12));
    Game().InitDataTimer();
    constexpr int kMost = std::numeric_limits<int>::max();
    const struct {
        int balance, credit;
        bool credited;
    } cases[] = {{kMost - 10, 10, true}, {kMost - 10, 11, false}, {kMost, 1, false}, {0, kMost, true}};
    // The largest int is 2,147,483,647. Ten below it, a credit of 10 just fits and one of 11 is
    // one too many. The refusal covers the money as well: it stays at 100 hundredths and does not
    // become 150.
    for (const auto& [balance, credit, credited] : cases) {
        SCOPED_TRACE(fmt::format("{} + {}", balance, credit));
        Player().SetMoney(Money::Yuan(1));
        Player().SetWxCoin(balance);
        economy.refreshes = economy.flights = 0;
        int called = 0;
        const std::size_t asked = Sent(MessageType::Home).size();
        Game().AddCoin(
            {.RedCoin = Money::Hundredths(50), .WxCoin = credit, .Callback = [&] { ++called; }, .OnlyFly = true});
        // The callback runs even when the credit is refused, so a caller that waits for it is not
        // left hanging.
        EXPECT_EQ(called, 1);
        EXPECT_EQ(Player().WxCoin(), credited ? balance + credit : balance);
        EXPECT_EQ(Player().Money(), Money::Hundredths(credited ? 150 : 100));
        EXPECT_EQ(std::tuple(economy.refreshes, economy.flights), credited ? std::tuple(1, 1) : std::tuple(0, 0));
        // Long enough for the next check, which asks for the balances after a refusal and must ask
        // for nothing after a credit.
        Wait(5.5);
        EXPECT_EQ(Sent(MessageType::Home).size() - asked, credited ? 0U : 1U);
    }
}

TEST_F(PlayerState, WhileRepliesStayUnreadableTheBalancesAreAskedForLessOftenAndTheDisconnectIsToldOnce) {
    LogInAt(March(3, 12));
    Game().InitDataTimer();
    AnswerRaw(MessageType::Home, {.body = "<html>"});
    host->calls.clear();
    Game().DoubtBalances();
    std::vector<int> asked;  // The second at which each request went out.
    for (int second = 1; second <= 220; ++second) {
        Wait(1);
        // Adds the current second once for each request not recorded yet, so two requests within
        // one second would give two entries.
        for (std::size_t sent = Sent(MessageType::Home).size(); asked.size() < sent;) asked.push_back(second);
    }
    EXPECT_EQ(host->calls, Texts{"Toast 已经和服务器断开连接,请重启游戏后继续游戏"});
    EXPECT_EQ(TipText(), "已经和服务器断开连接,请重启游戏后继续游戏");
    ASSERT_EQ(asked.size(), 6U);
    EXPECT_LE(asked[0], 6) << "at the first check, 5 s after the start";
    // The wait doubles from 10 to 40 and then stays at 60. The requests fall near seconds 5, 15,
    // 35, 75, 135 and 195, and a seventh would come after second 220, which is why six are
    // expected. The extra second allowed below comes from looking only once a second.
    const int waits[] = {10, 20, 40, 60, 60};
    for (std::size_t i = 0; i < std::size(waits); ++i) {
        EXPECT_GE(asked[i + 1] - asked[i], waits[i]) << i;
        EXPECT_LE(asked[i + 1] - asked[i], waits[i] + 1) << i;
    }

    // A reply read on any path ends the wait, and the balances are asked for at the usual pace again.
    Wait(1);
    Net::Request<BaseNetReceiveData>(MessageType::HeartBeat);
    Answer(MessageType::Home, R"({"uMoney":0.3,"wxCoin":7})");
    // Six seconds are far less than the 60 s wait that was running, so a request within them shows
    // that the wait was dropped.
    Wait(6);
    EXPECT_EQ(Sent(MessageType::Home).size(), asked.size() + 1);
    EXPECT_EQ(Player().WxCoin(), 7);
    // A new doubt after the recovery is answered at the first check again, with none of the
    // earlier waits carried over.
    Game().DoubtBalances();
    Wait(6);
    EXPECT_EQ(Sent(MessageType::Home).size(), asked.size() + 2);
}

// A reply whose amount cannot be taken is a failed request: it is not published, and no balance moves.
TEST_F(PlayerState, AGarbledAmountFailsItsReplyAndMovesNoBalance) {
    LogIn(R"("redCoin":1.25,"wxCoin":30)");
    // Numbers may come as text, so the words for infinity and for no number have to be refused
    // too. 1e400 is beyond a double, and 10000000.01 is a single hundredth over the limit, in
    // either direction.
    const char* garbled[] = {
        R"("NaN")", R"("inf")", R"("-Infinity")", "1e400", "10000000.01", "-10000000.01", R"("1.5元")", "[1]", "{}"};
    for (const char* amount : garbled) {
        SCOPED_TRACE(amount);
        Answer(MessageType::Home, fmt::format(R"({{"uMoney":{},"wxCoin":99}})", amount));
        std::vector<NetResult<HomeInfoReceiveData>> results;
        Net::Send<HomeInfoReceiveData>(MessageType::Home, [&](const auto& result) { results.push_back(result); });
        Settle();
        ASSERT_EQ(results.size(), 1U);
        EXPECT_FALSE(results[0].Success());
        EXPECT_EQ(results[0].Data, nullptr);
        // No home reply has been good in this test, so the store must still be empty, not hold the
        // last record it could read.
        EXPECT_EQ(DataStore().GetObserverData(ReplyKey::Home), nullptr);
        EXPECT_EQ(Player().Money(), Money::Hundredths(125));
        EXPECT_EQ(Player().WxCoin(), 30);
    }
    // The largest amount that the wire may carry is still taken, to the hundredth.
    Answer(MessageType::Home, R"({"uMoney":"9999999.995","wxCoin":99})");
    Game().RequestHomeInfo();
    Settle();
    // The amount came as text with half a hundredth too much, and is rounded up from 9,999,999.995
    // to exactly ten million.
    EXPECT_EQ(Player().Money(), Money::Yuan(10'000'000));
    EXPECT_EQ(Player().WxCoin(), 99);
}

// Sums are exact however large the balance: a float would lose the hundredths long before the largest amount.
TEST_F(PlayerState, CreditsAddUpToTheHundredthAtAnyBalance) {
    const struct {
        const char* balance;
        int credits;
        const char* text;
    } cases[] = {{"0", 10, "0.10元"}, {"100000", 3, "100000.03元"}, {"9999999.9", 9, "9999999.99元"}};
    for (const auto& [balance, credits, text] : cases) {
        LogIn(fmt::format(R"("redCoin":{})", balance));
        // Adds one hundredth at a time, so that a rounding error in each sum would pile up: three
        // of them on 100000 must read 100000.03.
        for (int i = 0; i < credits; ++i) Game().AddCoin({.RedCoin = Money::Hundredths(1)});
        EXPECT_EQ(Player().Money().YuanText(), text) << balance;
    }
}

TEST_F(PlayerState, BalancesAnnounceEverySetAndTheRestOnlyChanges) {
    std::map<int, int> counts;
    for (const auto event : {EventDefine::MoneyChanged, EventDefine::UpdateLevel, EventDefine::VipStateUpdate}) {
        Events().Subscribe(event, [&counts, event] { ++counts[event.value]; });
    }
    for (int round = 0; round < 2; ++round) {
        Player().SetMoney(Money::Yuan(1));
        Player().SetWxCoin(1);
        Player().SetLevel(2);
        Player().SetIsSign(true);
    }
    Step();
    // Money and diamonds share this event, and the second round counts although it sets the same
    // values: 2 setters times 2 rounds. The level and the sign flag are announced in the first
    // round only.
    EXPECT_EQ(counts[EventDefine::MoneyChanged.value], 4);
    EXPECT_EQ(counts[EventDefine::UpdateLevel.value], 1);
    EXPECT_EQ(counts[EventDefine::VipStateUpdate.value], 1);
}

TEST_F(PlayerState, TheServersMidnightResetsTheDailyCountersOnce) {
    EXPECT_EQ(Game().NowTime(), TimeUtil::DateNow());
    // Twelve seconds before midnight. The first wait of 11 s ends on the same day, and the next 15
    // s lead well past it.
    LogInAt(March(3, 23, 59, 48));
    Game().Data() = {.PushSignByVideoCount = 3, .TodaySignShowed = true, .ForceEliminateRedVideoCount = 2};
    Game().InitDataTimer();
    Game().GuideOpenGame();
    Wait(11);
    EXPECT_TRUE(Game().Data().TodaySignShowed);
    EXPECT_FALSE(Game().Data().HaveSecondDayFirstLogin);
    EXPECT_EQ(Game().Data().DailyOnLineTime, 11);

    Wait(15);
    Game().GuideOpenGame();
    Wait(0.3);
    EXPECT_EQ(Sent(MessageType::Home).size(), 1U);
    // What follows is read after a restart, so the reset must have been kept and not just stand in
    // memory.
    Reboot();
    EXPECT_FALSE(Game().Data().TodaySignShowed);
    EXPECT_EQ(Game().Data().PushSignByVideoCount, 0);
    // Some 26 s have been played in all. A value under 15 shows that the count began again at
    // midnight.
    EXPECT_LT(Game().Data().DailyOnLineTime, 15);
    // Not a daily counter, so it must come through midnight unchanged.
    EXPECT_EQ(Game().Data().ForceEliminateRedVideoCount, 2);
    EXPECT_TRUE(Game().Data().HaveSecondDayFirstLogin);
}

TEST_F(PlayerState, OnlyDawnAndDuskAreAnnounced) {
    std::vector<bool> changes;
    Events().Subscribe(EventDefine::DayNightChange,
                       [&](const std::any& day) { changes.push_back(any_cast<bool>(day)); });
    // Each login is three seconds before a full hour and the wait crosses it, into 6, 13 and 20
    // o'clock. Six announces day and twenty announces night; the crossing at noon announces
    // nothing.
    for (const int hour : {5, 12, 19}) {
        LogInAt(March(3, hour, 59, 57));
        Wait(5);
    }
    EXPECT_EQ(changes, (std::vector{true, false}));
}

TEST_F(PlayerState, ACreditRefreshesTheCashPageAndHandsOnItsCallback) {
    struct Economy : ICashPort, IRewardFlyPort {
        int refreshes = 0;
        std::vector<ShowFlyRewardData> flights;
        void RefreshCashPage() override { ++refreshes; }
        void OnCashOutPaid(Money) override {}
        void Fly(ShowFlyRewardData data) override { flights.push_back(data); }
    } economy;
    const Port<ICashPort>::Plug cash(economy);
    const Port<IRewardFlyPort>::Plug fly(economy);
    // The cases run on one account and the expected numbers are running totals. Nothing to add
    // means no refresh, and the callback comes at once. A negative amount leaves the money at 0
    // while the 5 diamonds are taken. With the reward window or a flight the callback is not
    // called by AddCoin(), so the count stays at 2.
    const struct {
        AddRewardData reward;
        std::int64_t money;  // Hundredths.
        int diamonds, refreshes, callbacks;
    } cases[] = {
        {{.OnlyFly = true}, 0, 0, 0, 1},
        {{.RedCoin = Money::Yuan(-1), .WxCoin = 5}, 0, 5, 1, 2},
        {{.RedCoin = Money::Yuan(1), .ShowGetRewardWindow = true}, 100, 5, 2, 2},
        {{.RedCoin = Money::Hundredths(50), .WxCoin = 2, .OnlyFly = true}, 150, 7, 3, 2},
    };
    int called = 0;
    // Taken by value, because each round puts its own callback into the reward.
    for (auto [reward, money, diamonds, refreshes, callbacks] : cases) {
        reward.Callback = [&] { ++called; };
        Game().AddCoin(reward);
        EXPECT_EQ(std::tuple(Player().Money(), Player().WxCoin(), economy.refreshes, called),
                  std::tuple(Money::Hundredths(money), diamonds, refreshes, callbacks));
    }
    // Only the last case flies. The first also has OnlyFly set, but nothing to carry.
    ASSERT_EQ(economy.flights.size(), 1U);
    const ShowFlyRewardData& flight = economy.flights[0];
    // The targets are the balances after the credit, 150 hundredths and 7 diamonds, not the
    // amounts that fly.
    EXPECT_EQ(std::tuple(flight.AddMoney, flight.TargetMoney, flight.AddWXCoin, flight.TargetWXCoin),
              std::tuple(Money::Hundredths(50), Money::Hundredths(150), 2, 7));
    // The callback went along with the flight, and the count reaches 3 only when the flight calls
    // it.
    flight.Callback();
    EXPECT_EQ(called, 3);
}

TEST(TimeUtil, WritesDatesAndDurations) {
    using namespace TimeUtil;
    // Rounding differs between the formats: 3,725,999 ms is cut to 3,725 s, or 62:05, while
    // 3,599,001 ms is raised to a full hour. Hours may pass 24, as 90,060,000 ms gives 25 hours
    // and 1 minute. GetddHHmmss leaves out leading units that are zero but writes the zeros after
    // the first one that is not, and gives nothing for less than a second.
    const std::pair<std::string, std::string> cases[] = {
        {GetYYMMDD(March(7, 23)), "2026年03月07日"},
        {GetYYMMDD(March(7, 0), "-"), "2026-03-07"},
        {GetYMDHMS(630'823'790'450'000'000, "/", " ", ":"), "2000/01/02 03:04:05"},
        {GetTimeMMSS(3'725'999), "62:05"},
        {GetTimeMMSS(-5000), "00:00"},
        {GetTimeHHMMSS0(3'599'001), "01:00:00"},
        {GetTimeHHMM0(90'060'000, "时", "分"), "25时01分"},
        {GetddHHmmss(999), ""},
        {GetddHHmmss(61'000), "1分1秒"},
        {GetddHHmmss(86'404'000), "1天0时0分4秒"},
        {GameMgr::DotFormat(3.14159), "3.14"},
        {GameMgr::DotFormat(0.3F), "0.30"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);

    EXPECT_TRUE(IsSameDay(March(3, 0), March(3, 23, 59, 59)));
    // Goes by the calendar and not by 24 hours: the two moments are one hour apart.
    EXPECT_TRUE(IsYesterday(March(3, 23), March(4, 0)));
    EXPECT_FALSE(IsYesterday(March(3, 12), March(5, 12)));
    // Counts whole days that have passed: from noon on the 3rd to 11 o'clock on the 5th are 47
    // hours, which is 1 day and not 2.
    EXPECT_EQ(DayCount(March(5, 11), March(3, 12)), 1);
    EXPECT_TRUE(CheckDayNight(March(3, 19, 59)));
    EXPECT_FALSE(CheckDayNight(March(3, 5, 59)));
}

using Helpers = ServicesFixture;

TEST_F(Helpers, KeepTheirEdgeCases) {
    std::vector pair{1, 2};
    // A list of two is expected to come back swapped, so the result is not left to chance.
    EXPECT_EQ(MathUtil::ListRandom(pair), (std::vector{2, 1}));
    EXPECT_THROW(MathUtil::Swap(pair, 0, 2), std::out_of_range);
    std::array one{1};
    EXPECT_EQ(MathUtil::ArrayRandom(one)[0], 1);

    EXPECT_EQ(MD5Util::md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // A character outside ASCII is hashed as a single question mark, so different texts can have
    // the same hash.
    EXPECT_EQ(MD5Util::md5("a宝"), MD5Util::md5("a?"));
    EXPECT_EQ(ColorUtil::GetColorByHtmlString("red"), (engine::Color{1, 0, 0, 1}));
    // G is no hexadecimal digit; a colour that cannot be read gives white instead of an error.
    EXPECT_EQ(ColorUtil::GetColorByHtmlString("#GG0000"), engine::kWhite);

    // With no video loaded the highest value is 0, and a negative one among several does not
    // disturb the search.
    EXPECT_EQ(TavoExtension::GetLoadedVideoHighEcpm(*host), 0);
    host->loadedVideos = {{.ecpm = 12.5}, {.ecpm = 30}, {.ecpm = -1}};
    EXPECT_EQ(TavoExtension::GetLoadedVideoHighEcpm(*host), 30);
}

}  // namespace
}  // namespace tessaly
