// The campaign for new players, and the sign-in that shares its switch and its account.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "devserver/server.h"
#include "economy/cash/cash_record.h"
#include "economy/cash/win_cash_main_record.h"
#include "economy/sign_in/sign_in_mediator.h"
#include "framework/core/app.h"
#include "framework/net/net_manager.h"
#include "game/net/http_net_manager.h"
#include "game/net/net.h"
#include "platform/base/file.h"
#include "platform/engine/geometry.h"
#include "protocol/message_type.h"
#include "protocol/money.h"
#include "protocol/requests.h"
#include "reward_fixture.h"
#include "ui/ui_manager.h"

namespace tessaly {
namespace {

constexpr char kOffer[] = "WinAlipayRTA";
constexpr char kSignIn[] = "WinSignIn";
constexpr char kResult[] = "WinSuccessDrawCashAlipay";
constexpr double kPoll = 30;
constexpr double kDay = 24 * 3600;

class Campaign : public RewardFixture {
protected:
    void AnswerPoll(int state, int hundredths) {
        ReplyTo(MessageType::GetAliPayRTAState,
                {.body = fmt::format(R"({{"error":0,"RTAState":{},"RTAMoney":{}}})", state, hundredths)});
    }

    [[nodiscard]] std::size_t Polls() const { return Requests(MessageType::GetAliPayRTAState).size(); }
};

TEST_F(Campaign, PaysWhatItOffersOnceAndIsNeverAskedAboutAgain) {
    Intercept(AsRealMoney());
    Enter();
    WaitForWindow(kOffer, kPoll);
    EXPECT_EQ(Text(kOffer, "offer"), "0.80元");
    Wait(1);
    TapImpatiently(kOffer, "offer.claim");
    WaitForWindow(kResult);
    EXPECT_TRUE(Shows(kResult, "0.80"));
    EXPECT_EQ(Requests(MessageType::DrawAlipayRTA).size(), 1U);
    EXPECT_EQ(Server().CurrentPlayer().paidOut, Money::Hundredths(80));

    Restart();
    WaitForLevel();
    Ui().Show<WinCashMainRecord>();
    WaitForWindow("WinCashMainRecord");
    EXPECT_EQ(Text("WinCashMainRecord", "record.recordList.[0].TextTitle"), "活动提现");
    EXPECT_EQ(Text("WinCashMainRecord", "record.recordList.[0].money") +
                  Text("WinCashMainRecord", "record.recordList.[0].status"),
              "0.80元已到账");
    EXPECT_EQ(Text("WinCashMainRecord", "record.tfTotal"), "0.80元");
    Ui().CloseWindow("WinCashMainRecord", NavigationMode::None);
    Wait(kPoll);
    EXPECT_EQ(Polls(), 1U);
}

TEST_F(Campaign, WaitsForAnAmountShowsItExactlyAndCanBeDeclined) {
    Enter();
    for (const int state : {3, 0}) {
        AnswerPoll(state, 0);
        Wait(kPoll);
        EXPECT_FALSE(IsOpen(kOffer));
    }
    AnswerPoll(0, 123456705);
    WaitForWindow(kOffer, kPoll);
    EXPECT_EQ(Text(kOffer, "offer"), "1234567.05元");
    Wait(3);
    Shot("campaign_large");

    Tap(kOffer, "offer.close");
    Wait(kPoll);
    EXPECT_FALSE(IsOpen(kOffer));
    EXPECT_EQ(Polls(), 3U);
    EXPECT_TRUE(host->calls.empty());
    EXPECT_TRUE(Requests(MessageType::DrawAlipayRTA).empty());
}

TEST_F(Campaign, OnlyItsClaimButtonClaims) {
    Enter();
    ShowSample(kOffer);
    WaitUntil([] { return CanTap(kOffer, "offer.claim"); }, "the claim");
    const auto& claim = Find(kOffer, "offer.claim");
    const auto& offer = Find(kOffer, "offer");
    const engine::Vec2 below = claim.LocalToGlobal({claim.Width() / 2, claim.Height() + 60});
    for (const engine::Vec2 point : {offer.LocalToGlobal({offer.Width() / 2, 40}), below, engine::Vec2{20, 20},
                                     offer.LocalToGlobal({offer.Width() / 2, offer.Height() / 3})}) {
        Driver().Tap(point);
        Wait(1);
        EXPECT_TRUE(IsOpen(kOffer)) << point.x << ", " << point.y;
    }
    EXPECT_TRUE(Requests(MessageType::DrawAlipayRTA).empty());

    Tap(kOffer, "offer.claim");
    WaitForWindow(kResult);
    EXPECT_EQ(Requests(MessageType::DrawAlipayRTA).size(), 1U);
}

TEST_F(Campaign, TheOfferWaitsUntilNoOtherWindowIsOpen) {
    Enter();
    ShowSample("WinSetting");
    Wait(2 * kPoll);
    EXPECT_EQ(Polls(), 1U);
    EXPECT_FALSE(IsOpen(kOffer));
    EXPECT_TRUE(IsOpen("WinSetting"));

    Ui().CloseWindow("WinSetting", NavigationMode::None);
    WaitForWindow(kOffer, 1);
    EXPECT_EQ(Polls(), 1U);
}

TEST_F(Campaign, AFailedBindingOrClaimIsTold) {
    Enter();
    rewardHost->logsIn = false;
    ShowSample(kOffer);
    Tap(kOffer, "offer.claim");
    WaitForNotice("提现失败,错误码(0)");
    EXPECT_TRUE(Requests(MessageType::DrawAlipayRTA).empty());

    rewardHost->logsIn = true;
    ReplyTo(MessageType::DrawAlipayRTA, kRefusal);
    ShowSample(kOffer);
    Tap(kOffer, "offer.claim");
    WaitForNotice("提现失败,错误码(7)");
    EXPECT_FALSE(IsOpen(kResult));
    EXPECT_EQ(GameMgr::Instance().Data().AliRTAResult, 0);

    // A reply without a positive payout has paid nothing, and is not taken for a claim.
    for (const char* body : {R"({"error":0,"money":0})", R"({"error":0})", R"({"error":0,"money":-80})"}) {
        ReplyTo(MessageType::DrawAlipayRTA, {.body = body});
        const std::size_t claims = Requests(MessageType::DrawAlipayRTA).size();
        ShowSample(kOffer);
        Tap(kOffer, "offer.claim");
        WaitUntil([&] { return Requests(MessageType::DrawAlipayRTA).size() > claims; }, body, 3);
        WaitForNotice("提现失败，未收到提现金额");
        Wait(0.5);
        EXPECT_FALSE(IsOpen(kResult)) << body;
        EXPECT_EQ(GameMgr::Instance().Data().AliRTAResult, 0) << body;
        EXPECT_TRUE(Records().empty()) << body;
    }
}

TEST_F(Campaign, SwitchedOffItAsksNothingAndOffersNoSignIn) {
    options.configFile = dataDir.Path() + "/config.json";
    WriteFile(options.configFile, R"({"alipay_fornewuser_open": 0})");
    AllowError();
    Enter();
    Wait(kPoll);
    EXPECT_EQ(Polls(), 0U);
    EXPECT_FALSE(IsShown("GameScene", "ButtonSign"));
}

class SignIn : public RewardFixture {
protected:
    void EnterWithoutCampaign(int daysSignedIn = 0) {
        Enter([=](auto& player) {
            player.campaignPaid = true;
            player.daysSignedIn = daysSignedIn;
        });
    }

    void Open() {
        Tap("GameScene", "ButtonSign");
        WaitForWindow(kSignIn);
        WaitUntil([] { return CanTap(kSignIn, "content.btn_close"); }, "the sign-in to take taps");
    }

    [[nodiscard]] static std::string Day(int index) { return fmt::format("content.list.[{}]", index); }
    [[nodiscard]] static std::vector<CashLogVO>& Paid() { return LoadCashRecords()[CashRecordType::SignCash]; }
};

TEST_F(SignIn, PaysADayADayWithTheSameAmountInOfferResultAndRecord) {
    EnterWithoutCampaign(4);
    Open();
    EXPECT_EQ(Text(kSignIn, Day(4) + ".TextCash"), "0.80元");
    Tap(kSignIn, Day(5));
    EXPECT_TRUE(IsShown(kSignIn, "tip"));
    Wait(0.5);
    Shot("sign_in_tip");
    TapImpatiently(kSignIn, "content.btn_sign");
    WaitForWindow(kResult);
    EXPECT_TRUE(Shows(kResult, "0.80"));
    EXPECT_EQ(Requests(MessageType::SignDrawByDay).size(), 1U);

    Restart();
    WaitForLevel();
    EXPECT_FALSE(IsShown("GameScene", "ButtonSign"));

    // The next day comes while the game is running.
    Driver().Skip(kDay);
    WaitUntil([] { return IsShown("GameScene", "ButtonSign"); }, "the button", 2 * kPoll);
    Open();
    Tap(kSignIn, Day(5));
    WaitForWindow(kResult);

    Restart(kDay);
    WaitForLevel();
    Open();
    Tap(kSignIn, "content.btn_info");
    WaitForWindow("WinCashMainRecord");
    EXPECT_TRUE(Shows("WinCashMainRecord", "0.80元"));
    Ui().CloseWindow("WinCashMainRecord", NavigationMode::None);
    Tap(kSignIn, "content.sevenDayComp");
    WaitForWindow(kResult);
    ASSERT_EQ(Paid().size(), 3U);
    EXPECT_EQ(Paid().back().money, Money::Yuan(2));
    EXPECT_EQ(Server().CurrentPlayer().paidOut, Money::Hundredths(360));
}

TEST_F(SignIn, StaysReachableAfterALookButIsPushedOnlyBeforeOne) {
    EnterWithoutCampaign();
    EXPECT_TRUE(SignInMediator::Instance().CheckPushSignByDrawCash());
    WaitForWindow(kSignIn);
    Tap(kSignIn, "content.btnExplain");
    Tap("WinSignRule", "content.tipComp.btn_iknow");
    Tap(kSignIn, "content.btn_close");
    EXPECT_FALSE(SignInMediator::Instance().CheckPushSignByDrawCash());

    Restart();
    WaitForLevel();
    Open();
    EXPECT_TRUE(CanTap(kSignIn, "content.btn_sign"));
}

TEST_F(SignIn, AFailureIsToldWritesNoRecordAndCanBeTriedAgain) {
    EnterWithoutCampaign();
    Open();
    rewardHost->logsIn = false;
    Tap(kSignIn, "content.btn_sign");
    WaitForNotice("签到失败");
    Wait(3);

    rewardHost->logsIn = true;
    ReplyTo(MessageType::SignDrawByDay, kRefusal);
    Tap(kSignIn, "content.btn_sign");
    WaitForNotice("签到失败");
    EXPECT_TRUE(Paid().empty());
    EXPECT_FALSE(IsOpen(kResult));

    Intercept({});
    Tap(kSignIn, "content.btn_sign");
    WaitForWindow(kResult);
}

TEST_F(SignIn, ShowsNoAmountUntilTheServerHasSentThem) {
    ReplyTo(MessageType::SignHomePage, kRefusal);
    EnterWithoutCampaign();
    ShowSample(kSignIn);
    Wait(0.5);
    EXPECT_TRUE(Shows(kSignIn, "第7天"));
    EXPECT_FALSE(Shows(kSignIn, "元"));
    EXPECT_FALSE(Shows(kSignIn, "已签到"));
    EXPECT_FALSE(IsShown(kSignIn, "content.btn_sign"));
}

// The campaign's claim and a day of the sign-in, each an Alipay payout that the server makes on one request.
struct Payout {
    const char* name;
    const char* path;
    CashRecordType list;
    const char* kind;  // As the records window names it.
    bool signIn;

    friend void PrintTo(const Payout& row, std::ostream* out) { *out << row.name; }
};

class PayoutRecord : public RewardFixture, public testing::WithParamInterface<Payout> {
protected:
    void EnterAndOffer() {
        if (!payout.signIn) return Enter();
        Enter([](auto& player) {
            player.campaignPaid = true;
            player.daysSignedIn = 4;
        });
    }

    // Opens the offer and takes it.
    void Claim() {
        if (payout.signIn) {
            Tap("GameScene", "ButtonSign");
            WaitForWindow(kSignIn);
            Tap(kSignIn, "content.btn_sign");
        } else {
            WaitForWindow(kOffer, kPoll);
            Tap(kOffer, "offer.claim");
        }
    }

    [[nodiscard]] std::vector<CashLogVO>& InMemory() const { return LoadCashRecords()[payout.list]; }

    // The kind, amount and state of the newest row of the records window.
    std::string NewestRow() {
        Ui().Show<WinCashMainRecord>();
        WaitForWindow("WinCashMainRecord");
        std::string row;
        for (const char* part : {"TextTitle", "money", "status"}) {
            row += Text("WinCashMainRecord", fmt::format("record.recordList.[0].{}", part));
        }
        Ui().CloseWindow("WinCashMainRecord", NavigationMode::None);
        return row;
    }

    const Payout& payout = GetParam();
};

// A kill at any instant after the request has left finds the payout's record on the disk.
TEST_P(PayoutRecord, IsOnDiskAsPendingWhenTheServerActsAndThePaidReplySettlesIt) {
    EnterAndOffer();
    std::vector<CashLogVO> whenAsked;
    Intercept([&](const devserver::Call& call, const auto& serve) {
        if (call.path == payout.path) whenAsked = RecordsOnDisk(payout.list);
        return serve();
    });
    Claim();
    WaitForWindow(kResult);
    ASSERT_EQ(whenAsked.size(), 1U);
    EXPECT_TRUE(whenAsked.front().pending);
    ASSERT_FALSE(whenAsked.front().requestId.empty());
    ASSERT_EQ(Requests(payout.path).size(), 1U);
    EXPECT_NE(Requests(payout.path).front().find(whenAsked.front().requestId), std::string::npos)
        << "the request carries the record's id";
    const std::vector<CashLogVO> settled = RecordsOnDisk(payout.list);
    ASSERT_EQ(settled.size(), 1U);
    EXPECT_FALSE(settled.front().pending || settled.front().isFalse);
    EXPECT_EQ(settled.front().money, Money::Hundredths(80));
    EXPECT_EQ(settled.front().requestId, whenAsked.front().requestId);
    EXPECT_TRUE(whenAsked.front().play && settled.front().play) << "the development server's money is play money";
    EXPECT_EQ(NewestRow(), fmt::format("{}0.80元未付款", payout.kind));
}

TEST_P(PayoutRecord, ARecordThatCannotBeSavedAsksNothingAndSaysSo) {
    EnterAndOffer();
    const std::string blocker = BlockTheSave();
    Claim();
    WaitForWindow("WinTip");
    EXPECT_TRUE(Shows("WinTip", "记录保存失败"));
    Wait(2);
    EXPECT_TRUE(Requests(payout.path).empty());
    EXPECT_TRUE(InMemory().empty());
    EXPECT_FALSE(IsOpen(kResult));
    EXPECT_EQ(Server().CurrentPlayer().paidOut, Money());
    std::filesystem::remove(blocker);
    if (!payout.signIn) return;
    // The sign-in stays open for another try, once the disk takes the record.
    Ui().CloseWindow("WinTip", NavigationMode::None);
    Tap(kSignIn, "content.btn_sign");
    WaitForWindow(kResult);
    EXPECT_EQ(Requests(payout.path).size(), 1U);
}

// The server may have paid on a request whose answer was lost: its record is never shown as paid on a guess, nor
// dropped. The next start reads the server's own state, which settles it without asking for money again: the sign-in
// page names the day's amount, the campaign's state only that it was claimed.
TEST_P(PayoutRecord, ARecordWithoutAnAnswerIsUnconfirmedUntilTheServersStateSettlesIt) {
    AllowError(payout.path);
    EnterAndOffer();
    Intercept([&](const devserver::Call& call, const auto& serve) {
        if (call.path != payout.path) return serve();
        (void)serve();
        return devserver::Reply{.status = 500};
    });
    Claim();
    WaitForNotice("未能确认提现结果");
    Wait(1);
    EXPECT_FALSE(IsOpen(kResult));
    EXPECT_EQ(Server().CurrentPlayer().paidOut, Money::Hundredths(80));
    ASSERT_EQ(RecordsOnDisk(payout.list).size(), 1U);
    // The sign-in window reads its page again at once; the campaign's state is read at the next start.
    if (!payout.signIn) {
        EXPECT_EQ(NewestRow(), "活动提现--未确认");
    }
    Intercept({});
    Restart();
    WaitForLevel();
    WaitUntil([this] { return InMemory().size() == 1 && (!InMemory().front().pending || InMemory().front().taken); },
              "the server's state", kPoll + 5);
    const std::vector<CashLogVO> settled = RecordsOnDisk(payout.list);
    ASSERT_EQ(settled.size(), 1U);
    EXPECT_EQ(settled.front().taken, !payout.signIn);
    // Made, by the server's word; the development server's money is play money, which nobody paid.
    EXPECT_EQ(NewestRow(), payout.signIn ? "签到提现0.80元未付款" : "活动提现--未付款");
    Ui().Show<WinCashMainRecord>();
    WaitForWindow("WinCashMainRecord");
    Wait(1);
    Shot(fmt::format("records-settled-{}", payout.name));
    // Neither an amount that nobody named nor play money is part of what has reached the account.
    EXPECT_EQ(Text("WinCashMainRecord", "record.tfTotal"), "0.00元");
    EXPECT_EQ(Requests(payout.path).size(), 1U) << "nothing is asked again";
    EXPECT_EQ(Server().CurrentPlayer().paidOut, Money::Hundredths(80));
}

// A request whose answer was lost before the server acted: the next start finds the payout still on offer, removes the
// record, and the player can ask again.
TEST_P(PayoutRecord, ARecordOfAPayoutThatTheServerDidNotMakeGoesAtTheNextStart) {
    AllowError(payout.path);
    EnterAndOffer();
    ReplyTo(payout.path, {.status = 500});
    Claim();
    WaitForNotice("未能确认提现结果");
    Wait(1);
    // The sign-in's page has been read again since, but the server might still act on this run's request.
    ASSERT_EQ(RecordsOnDisk(payout.list).size(), 1U);
    Intercept({});
    Restart();
    WaitForLevel();
    WaitUntil([this] { return InMemory().empty(); }, "the server's state", kPoll + 5);
    EXPECT_TRUE(RecordsOnDisk(payout.list).empty());
    EXPECT_EQ(Server().CurrentPlayer().paidOut, Money());
    Claim();
    WaitForWindow(kResult);
    EXPECT_EQ(NewestRow(), fmt::format("{}0.80元未付款", payout.kind));
    EXPECT_EQ(Server().CurrentPlayer().paidOut, Money::Hundredths(80));
}

TEST_P(PayoutRecord, ARefusalIsToldAndLeavesNoRecordOnTheDisk) {
    EnterAndOffer();
    ReplyTo(payout.path, kRefusal);
    Claim();
    WaitForNotice(payout.signIn ? "签到失败" : "提现失败,错误码(7)");
    Wait(1);
    EXPECT_FALSE(IsOpen(kResult));
    EXPECT_EQ(Requests(payout.path).size(), 1U);
    EXPECT_TRUE(InMemory().empty());
    EXPECT_TRUE(RecordsOnDisk(payout.list).empty());
}

// The client sends a path once in a tick of its clock. A claim that it does not send cannot have been paid: it leaves
// no record, and says that it failed.
TEST_P(PayoutRecord, AClaimThatNeverLeftLeavesNoRecordAndIsTold) {
    AllowError(payout.path);
    EnterAndOffer();
    auto frozen = std::make_shared<std::atomic<bool>>(false);
    App::UnregisterSystem<INetManager>();
    App::RegisterSystem(std::make_unique<HttpNetManager>(
        [frozen] { return *frozen ? 1 : std::chrono::steady_clock::now().time_since_epoch().count() / 100; }));
    // The first of the tick is refused before the server sees it; the claim is the second.
    Intercept([path = std::string(payout.path), first = std::make_shared<bool>(true)](const devserver::Call& call,
                                                                                      const auto& serve) {
        if (call.path != path || !std::exchange(*first, false)) return serve();
        return devserver::Reply{.body = R"({"error":7})"};
    });
    *frozen = true;
    Net::Post(payout.path, RequestEmptyData{});
    Claim();
    Wait(1.5);
    EXPECT_TRUE(IsOpen("WinNotice") && Shows("WinNotice", payout.signIn ? "签到失败" : "提现失败"));
    *frozen = false;
    Wait(1);
    EXPECT_FALSE(IsOpen(kResult));
    EXPECT_EQ(Requests(payout.path).size(), 1U);
    EXPECT_TRUE(InMemory().empty());
    EXPECT_TRUE(RecordsOnDisk(payout.list).empty());
    EXPECT_EQ(Server().CurrentPlayer().paidOut, Money());
}

INSTANTIATE_TEST_SUITE_P(
    Alipay, PayoutRecord,
    testing::Values(Payout{"Campaign", MessageType::DrawAlipayRTA, CashRecordType::MainCash, "活动提现", false},
                    Payout{"SignIn", MessageType::SignDrawByDay, CashRecordType::SignCash, "签到提现", true}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tessaly
