/*
 * Runs the development server in this process and talks to it over HTTP, to check rewards,
 * cash-outs, refusals, resends and storage. The fixture logs in with an RSA public key and
 * decrypts the session key from the reply; Send then encodes its parameters and decodes the
 * answers with that key. Tests shape the player through EditPlayer, send requests and compare the
 * replies or the player's JSON. Time comes from the fixture's clock, so a day passes only when a
 * test moves it. The StoredPlayer tests need no server and check the JSON form of a player alone.
 */
#include "devserver/server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <optional>
#include <set>
#include <stdexcept>

#include "devserver/player.h"
#include "devserver/tariff.h"
#include "platform/base/record.h"
#include "platform/base/text.h"
#include "platform/http/client.h"
#include "protocol/base_net_receive_data.h"
#include "protocol/cash_replies.h"
#include "protocol/edcode_string.h"
#include "protocol/level_replies.h"
#include "protocol/message_type.h"
#include "protocol/money.h"
#include "protocol/player_replies.h"
#include "protocol/rsa_crypto.h"
#include "support/temp_dir.h"

namespace tessaly::devserver {
namespace {

using namespace MessageType;

// One day in milliseconds, the unit of the fixture's clock.
constexpr std::int64_t kDay = 86'400'000;

// The order of the members matters: dir and now stand before server, so they outlive it, and the
// server keeps its database in the one and reads the other through its callback. now is atomic, so
// that the clock may be read on another thread while a test moves it.
class DevServer : public testing::Test {
protected:
    DevServer() { Restart(); }

    // Ends the old server before a new one opens the same database, then logs in as the present
    // openId. Setting openId and calling this is how a test becomes another player. login and key
    // are both replaced, so a key copied earlier may no longer fit.
    void Restart() {
        server.reset();
        server.emplace(Options{.database = dir / "server/players.db", .now = [this] { return now.load(); }});
        login = FromJsonText<UserLoginNetReceiveData>(Post(UserLogin, "token=" + UrlEncode(rsa.PublicKey)));
        key = RSACrypto::RSADecrypt(login.sk, rsa.XmlString);
    }

    // Turns the asynchronous client into a plain call: the request is sent, waited for, and its
    // callback delivered by Poll. The callback refers to the local body, so it has to run before
    // this returns. The openId is encoded because it contains an & and other characters that would
    // break the query.
    std::string Post(const std::string& path, const std::string& query) {
        std::string body;
        client.Send({http::Method::Post, server->Url() + path + "?" + query + "&openId=" + UrlEncode(openId)},
                    [&](const http::Response& response) { body = response.body; });
        http::WaitUntilIdle();
        client.Poll();
        return body;
    }

    // `members` is the inside of the JSON object.
    template <class Reply = BaseNetReceiveData>
    Reply Send(const std::string& path, const std::string& members = "") {
        // Empty members give {"openId":"x"} without a stray comma. The "x" is the same for all
        // players; they are told apart by the openId that Post adds to the query. members is
        // pasted in unchecked, so a test can send broken JSON on purpose.
        const std::string json = "{" + members + (members.empty() ? "" : ",") + R"("openId":"x"})";
        return FromJsonText<Reply>(
            EDcodeString::DecodeString(Post(path, "parm=" + EDcodeString::EncodeString(json, key)), key));
    }

    // The player as text, so that comparing two states catches a change in any member that is
    // written.
    std::string State() { return ToJsonText(server->CurrentPlayer()); }

    const TempDir dir;
    const RSAKey& rsa = RSACrypto::GenerateRSAKey();
    // Contains a quote, a piece of SQL, a character beyond ASCII and an &, so the tests that keep
    // this id also exercise its passage through the URL and the database.
    std::string openId = "a'; DROP TABLE players; -- 宝&";
    std::atomic<std::int64_t> now = 20'000 * kDay;
    std::optional<Server> server;
    http::Client client;
    UserLoginNetReceiveData login;
    std::string key;
};

TEST_F(DevServer, KeepsEachPlayerAcrossARestart) {
    EXPECT_TRUE(login.playMoney && login.isBindQuanYiAlipay);
    const Money won = Send<MatchClearReceiveData>(Answer2, R"("type":1)").currentRedCoin;
    Restart();
    // login was refreshed by Restart, so this compares the amount read back from the database with
    // the one paid before the restart.
    EXPECT_EQ(login.redCoin, won);
    openId = "another";
    Restart();
    EXPECT_EQ(login.redCoin, Money());
}

TEST_F(DevServer, ShowsEveryKindOfSettlementWindowInThreeLevelsAndPaysWhatItsTablePromises) {
    std::set<EWinType> windows;
    Money promised;
    for (int level = 1; level <= 3; ++level) {
        const auto reply = Send<PassLevelNetReceiveData>(PassLevel2);
        windows.insert(reply.gameWinList.begin(), reply.gameWinList.end());
        windows.insert(reply.overWinList.begin(), reply.overWinList.end());
        // Levels count from 1 but the table from 0, hence level - 1. The table is the one sent at
        // login, so the server is held to what it told the client.
        promised += login.AppleLevelReward.at(level - 1).PassReward;
    }
    // The set drops repeats: three levels together have to show six different windows.
    EXPECT_EQ(windows.size(), 6U);
    EXPECT_EQ(Send<HomeInfoReceiveData>(Home).uMoney, promised);
}

TEST_F(DevServer, NamesNoLevelBeyondTheLast) {
    server->EditPlayer([](Player& player) { player.level = tariff::kLevelCount - 1; });
    // The value stands here twice on purpose: the first pass goes from kLevelCount - 1 to
    // kLevelCount, and the second has to stay there.
    for (const int next : {tariff::kLevelCount, tariff::kLevelCount}) {
        EXPECT_EQ(Send<PassLevelNetReceiveData>(PassLevel2).level, next);
        EXPECT_EQ(Send<LevelInfoNetReceiveData>(LevelInfo).level, next);
    }
}

TEST_F(DevServer, PaysEachRewardOnce) {
    // Makes the player ready for all the claims below at once, so that a first refusal would be a
    // fault of the claim and not of the setup.
    server->EditPlayer([](Player& player) {
        player.level = 5;
        player.money = Money::Yuan(10);
        player.member = player.clearPacket = true;
        player.passPacket = Money::Yuan(2);
        player.openVideo = 36;
        player.cashOffer = CashOffer{Money::Yuan(10), 3};
        // Leaves exactly one early packet, so the claim that takes it cannot succeed again.
        player.earlyPacketsTaken = tariff::kEarlyPacketCount - 1;
    });
    const struct {
        const char *path, *members;
    } claims[] = {{GetClearRed, R"("type":0)"},
                  {GetAppleRedByFree, ""},
                  {GetInterBtnFreeReward, ""},
                  {GetNoVideoReward, ""},
                  {GetRed, R"("redType":1)"},
                  {GetExpansionRedReward, ""},
                  {TaskGetReward, R"("taskType":0,"taskId":1)"},
                  {VideoTimeOut, ""},
                  {EndVideo, R"("type":36,"extraParam":"")"},
                  {DrawAlipayRTA, ""},
                  {SignDrawByDay, ""},
                  {MainCashOutAlipay, ""}};
    // Each claim is sent twice without a request id. The second must be refused and leave the
    // player as the first left it. All claims run on the same player in this order, so each starts
    // from what the earlier ones changed.
    for (const auto& [path, members] : claims) {
        EXPECT_TRUE(Send(path, members).Success()) << path;
        const std::string paid = State();
        EXPECT_FALSE(Send(path, members).Success()) << path;
        EXPECT_EQ(State(), paid) << path;
    }
}

TEST_F(DevServer, RefusesWhatIsMalformedOrNotEarnedAndChangesNothing) {
    server->EditPlayer([](Player& player) { player.diamonds = 79; });
    // Taken once, ahead of all the cases, so the comparison at the end catches a change made by
    // any of them.
    const std::string before = State();
    // "}{" breaks the JSON that Send builds around it. The money cases include negative amounts,
    // no number, an infinity, and 1e400, which is beyond a double.
    const struct {
        const char *path, *members;
    } cases[] = {{"nowhere", ""},
                 {Answer2, ""},
                 {Answer2, R"("type":"x")"},
                 {Answer2, "}{"},
                 {ReducePropCount, R"("index":4)"},
                 {ReducePropCount, R"("index":3)"},
                 {DiamondAddProp, R"("type":-1)"},
                 {DiamondAddProp, R"("type":3)"},
                 {TaskGetReward, R"("taskType":2,"taskId":0)"},
                 {TaskGetReward, R"("taskType":0,"taskId":0)"},
                 {GetRed, R"("redType":0)"},
                 {CashTest, R"("money":0.01)"},
                 {CashTest, R"("money":-5)"},
                 {CashTest, R"("money":"NaN")"},
                 {CashTest, R"("money":"-inf")"},
                 {CashTest, R"("money":1e400)"},
                 {CashTest, R"("money":-10000000.01)"},
                 {GetVideoReward, ""},
                 {MainCashOutAlipay, ""},
                 {BindAlipay, R"("authCode":"")"}};
    for (const auto& [path, members] : cases) EXPECT_FALSE(Send(path, members).Success()) << path << members;
    // These go through Post, since Send would encode them properly. The refusal still comes
    // encoded with the player's key, whereas the answers below, to a bad login and to an id that
    // never logged in, are plain text.
    for (const char* query : {"parm=", "parm=%FF%00", "parm=AAAA"}) {
        EXPECT_EQ(EDcodeString::DecodeString(Post(PassLevel2, query), key), R"({"error":400})") << query;
    }
    EXPECT_EQ(Post(UserLogin, "token=AAAA"), R"({"error":400})");
    // The unknown id must not become the current player either, or the last comparison would fail.
    openId = "never logged in";
    EXPECT_EQ(Post(PassLevel2, "parm=AAAA"), R"({"error":401})");
    EXPECT_EQ(State(), before);
}

// A resend of a request, on purpose or by a library on the way, carries the id of the first, and gets the first's
// reply without a second payment. What was refused is not remembered, and the ids outlive a restart.
TEST_F(DevServer, AppliesEachRequestIdOnceAndAnswersItsResendAsTheFirst) {
    server->EditPlayer([](Player& player) {
        player.money = Money::Yuan(99);
        player.cashOffer = CashOffer{Money::Yuan(99), 3};
    });
    const auto cashOut = Send<MainCashOutReceiveData>(MainCashOutAlipay, R"("requestId":"c1")");
    ASSERT_TRUE(cashOut.Success());
    const auto clear = Send<MatchClearReceiveData>(Answer2, R"("type":1,"requestId":"a1")");
    // Taken before the restart, so that the comparison after both resends shows that neither was
    // paid again.
    const std::string once = State();
    Restart();
    EXPECT_EQ(ToJsonText(Send<MainCashOutReceiveData>(MainCashOutAlipay, R"("requestId":"c1")")), ToJsonText(cashOut));
    EXPECT_EQ(ToJsonText(Send<MatchClearReceiveData>(Answer2, R"("type":1,"requestId":"a1")")), ToJsonText(clear));
    EXPECT_EQ(State(), once);

    // c1 used up the offer, so c2 is refused. With a new offer the same id c2 succeeds, which it
    // could not if the refusal had been stored as its reply.
    EXPECT_FALSE(Send(MainCashOutAlipay, R"("requestId":"c2")").Success()) << "the offer is spent";
    server->EditPlayer([](Player& player) { player.cashOffer = CashOffer{Money::Yuan(10), 3}; });
    EXPECT_TRUE(Send(MainCashOutAlipay, R"("requestId":"c2")").Success()) << "a refusal is not remembered";
    // a2 is a new request, but its amount equals that of a1 and cannot tell a payment from a
    // repeated reply. The count of 2 clears settles it.
    EXPECT_EQ(Send<MatchClearReceiveData>(Answer2, R"("type":1,"requestId":"a2")").currentRedCoin,
              clear.currentRedCoin);
    EXPECT_EQ(server->CurrentPlayer().clears, 2);

    openId = "another";
    Restart();
    // The other player reuses a1. The amount is again the same, so it is the count of 1 that shows
    // a clear of their own.
    EXPECT_EQ(Send<MatchClearReceiveData>(Answer2, R"("type":1,"requestId":"a1")").currentRedCoin,
              clear.currentRedCoin);
    EXPECT_EQ(server->CurrentPlayer().clears, 1) << "an id is the player's own";
}

TEST_F(DevServer, LimitsThePropsOfABoard) {
    server->EditPlayer([](Player& player) { player.diamonds = 1000; });
    // The third is refused by the limit and not for want of diamonds, as the purchase after the
    // reset shows. Three paid purchases at 50 each leave 1000 - 150 = 850.
    for (const bool allowed : {true, true, false}) EXPECT_EQ(Send(DiamondAddProp, R"("type":0)").Success(), allowed);
    Send(ResetPropCount);
    EXPECT_EQ(Send<DiamondReLifeReceiveData>(DiamondAddProp, R"("type":0)").wxCoin, 850);
    EXPECT_EQ(Send<PropReceiveData>(GetPropCount).currentPropCount, (std::vector{4, 1, 1, 0}));
}

TEST_F(DevServer, CashesOutTheOfferedShareAndHoldsItOnlyWhenAsked) {
    server->EditPlayer([](Player& player) { player.money = Money::Yuan(99); });
    // The offer is not set by hand here; it has to come out of the level pass and the clear.
    Send(PassLevel2);
    Send(Answer2, R"("type":1)");
    server->EditPlayer([](Player& player) { player.holdCashOuts = true; });
    const auto reply = Send<MainCashOutReceiveData>(MainCashOutAlipay);
    EXPECT_EQ(reply.money, Money::Yuan(2));
    EXPECT_TRUE(reply.fake);
    EXPECT_EQ(reply.drawSum, Money());

    // The held 2 yuan are reported once: not while holding is on, then in the first video after it
    // is switched off at the end of round one, and not again.
    for (const int reported : {0, 2, 0}) {
        Send(StartVideo, R"("type":0)");
        EXPECT_EQ(Send<EndVideoNetReceiveData>(EndVideo, R"("type":0,"extraParam":"")").fakeDrawSend,
                  Money::Yuan(reported));
        server->EditPlayer([](Player& player) { player.holdCashOuts = false; });
    }
}

// The whole yuan go only with an amount that has no fraction, so that a client that reads nothing else never settles
// a record of another amount.
TEST_F(DevServer, ReportsEachHeldCashOutOnItsOwnAndToTheHundredth) {
    server->EditPlayer([](Player& player) {
        player.unpaid = {Money::Hundredths(37), Money::Yuan(2), Money::Hundredths(150)};
    });
    const struct {
        int yuan;
        std::int64_t cents, paidOut;
    } cases[] = {{0, 37, 37}, {2, 200, 237}, {0, 150, 387}, {0, 0, 387}};
    // Each video settles one record, in order: 0.37 gives 0 whole yuan, 2.00 gives 2, and 1.50
    // gives 0 and not 1, while the cents carry the full amount. paidOut grows from 37 to 237 to
    // 387, and the fourth round finds nothing left.
    for (const auto& [yuan, cents, paidOut] : cases) {
        Send(StartVideo, R"("type":0)");
        const auto reply = Send<EndVideoNetReceiveData>(EndVideo, R"("type":0,"extraParam":"")");
        EXPECT_EQ(reply.fakeDrawSend, Money::Yuan(yuan)) << cents;
        EXPECT_EQ(reply.fakeDrawSendCents, Money::Hundredths(cents));
        EXPECT_EQ(reply.PaidHeldCashOut(), Money::Hundredths(cents));
        EXPECT_EQ(server->CurrentPlayer().paidOut, Money::Hundredths(paidOut)) << cents;
    }
}

TEST_F(DevServer, OpensOneSignInDayADay) {
    for (const Money amount : tariff::kSignInDays) {
        EXPECT_EQ(Send<SignDrawByDayReceiveData>(SignDrawByDay).money, amount);
        EXPECT_EQ(std::ranges::count(Send<SignHomePageReceiveData>(SignHomePage).drawHistroy, 0), 0);
        now += kDay;
    }
    // The clock has moved on once more, so this refusal comes from the end of the table and not
    // from claiming the same day twice.
    EXPECT_FALSE(Send(SignDrawByDay).Success());
}

TEST_F(DevServer, GrantsMembershipOnlyForAnOrder) {
    // The order of the calls is the point: the reply of GetSignInfo still says 0, and it is the
    // GetSignState after it that gives 1.
    EXPECT_EQ(Send<SignStateReceiveData>(GetSignState).state, 0);
    EXPECT_EQ(Send<SignInfoReceiveData>(GetSignInfo).SignState, 0);
    EXPECT_EQ(Send<SignStateReceiveData>(GetSignState).state, 1);
    EXPECT_NE(Send<PayInfoReceiveData>(GetPayInfo).PayState, 0);
}

TEST_F(DevServer, TakesATestCashOutToTheHundredth) {
    server->EditPlayer([](Player& player) { player.money = Money::Hundredths(100); });
    // 0.375 yuan is 37.5 hundredths and is taken as 38, which leaves 62. Then 0.625 is more than
    // what is left and is refused, while "0.62", given as text, empties the account exactly.
    EXPECT_TRUE(Send(CashTest, R"("money":0.375)").Success());
    EXPECT_EQ(server->CurrentPlayer().money, Money::Hundredths(62));
    EXPECT_FALSE(Send(CashTest, R"("money":0.625)").Success());
    EXPECT_TRUE(Send(CashTest, R"("money":"0.62")").Success());
    EXPECT_EQ(server->CurrentPlayer().money, Money());
    EXPECT_EQ(server->CurrentPlayer().paidOut, Money::Hundredths(100));
}

// The database has always kept amounts as whole hundredths.
TEST(StoredPlayer, KeepsAmountsAsWholeHundredths) {
    Player player;
    player.money = Money::Hundredths(1234);
    player.passPacket = Money::Hundredths(5);
    player.cashOffer = CashOffer{Money::Hundredths(99), 3};
    player.paidOut = Money::Yuan(7);
    const std::string text = ToJsonText(player);
    // The comma or bracket after a number is part of the check: "money":1234, cannot match the
    // start of a longer number, and "unpaid":0} also fixes that member at the end of the text.
    for (const char* stored : {R"("money":1234,)", R"("passPacket":5,)", R"("cashOffer":{"balance":99,"level":3})",
                               R"("paidOut":700,)", R"("paidOutOnLastDay":0,)", R"("unpaid":0})"}) {
        EXPECT_NE(text.find(stored), std::string::npos) << stored << " in " << text;
    }
    EXPECT_EQ(ToJsonText(FromJsonText<Player>(text)), text);
}

TEST(StoredPlayer, KeepsEachHeldCashOutAndReadsTheTotalOfAnOlderFileAsOne) {
    Player player;
    player.unpaid = {Money::Hundredths(37), Money::Yuan(2)};
    const std::string text = ToJsonText(player);
    // The held amounts are written twice: one by one, and as their sum, 37 + 200 = 237.
    EXPECT_TRUE(text.ends_with(R"("unpaidCashOuts":[37,200],"unpaid":237})")) << text;
    // With both members present, the sum must not join the list as a third amount.
    EXPECT_EQ(FromJsonText<Player>(text).unpaid, player.unpaid);
    // Without the list, the sum becomes a single held amount; a sum of 0 gives none at all, not
    // one of zero.
    EXPECT_EQ(FromJsonText<Player>(R"({"unpaid":137})").unpaid, std::vector{Money::Hundredths(137)});
    EXPECT_TRUE(FromJsonText<Player>(R"({"unpaid":0})").unpaid.empty());
}

TEST_F(DevServer, DoesNotShareItsPort) {
    // The port is taken by the fixture's server, so the second one has to fail while it is being
    // constructed.
    EXPECT_THROW(Server({.port = server->Port()}), std::runtime_error);
}

}  // namespace
}  // namespace tessaly::devserver
