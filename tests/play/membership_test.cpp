/*
 * Plays the offers of a membership, by one payment or by a renewing subscription, through the
 * game's windows, while a development server answers the requests and a recording host stands in
 * for the phone. A test prepares the options or the server's player, boots with Enter, taps
 * through the windows, then checks three sides: the requests sent, the calls in host->calls, and
 * the player's state. Whatever shapes the boot, such as the config file, has to be in place before
 * Enter. The parameterized suite puts the same two tests to each window that sells, and the single
 * tests cover binding, settlement, missing terms, the stored route and the early levels.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "devserver/player.h"
#include "devserver/server.h"
#include "devserver/tariff.h"
#include "driver/catalog.h"
#include "economy/cash/cash_rates.h"
#include "economy/member/level_early_config.h"
#include "economy/member/member_terms.h"
#include "economy/member/quan_yi_mediator.h"
#include "framework/persistence/save_util.h"
#include "game/ports/board_debug_port.h"
#include "game/state/game_mgr.h"
#include "gtest/gtest.h"
#include "platform/base/file.h"
#include "platform/base/port.h"
#include "platform/base/record.h"
#include "platform/toolkit/list.h"
#include "play/cash_fixture.h"
#include "protocol/message_type.h"
#include "protocol/money.h"
#include "sdk/tavo.h"
#include "support/game_fixture.h"
#include "ui/ui_manager.h"

namespace tessaly {
namespace {

constexpr char kResult[] = "WinSuccessDrawCashAlipay";
constexpr char kTurntable[] = "WinLevelTurnTable";

class Membership : public CashFixture {
protected:
    // An order counts from the moment its payment or signing data is asked for, whatever becomes
    // of it. Refused orders are therefore included, and zero means that the server was not even
    // asked.
    [[nodiscard]] std::size_t Orders() const {
        return Requests(MessageType::GetPayInfo).size() + Requests(MessageType::GetSignInfo).size();
    }

    // Before the boot: terms that lack the period of the payment and the price of the subscription.
    void UseIncompleteTerms() {
        options.configFile = dataDir.Path() + "/config.json";
        WriteFile(options.configFile,
                  R"({"member_terms": {"pay_price": 29.9, "sign_period": "月", "cancel": "随时"}})");
    }

    // A table with every offer that the first three levels can hold. The game's own is quieter.
    static void CrowdTheEarlyLevels() {
        const auto set = [](int level, std::vector<int> packets, int inflate) {
            // OfLevel hands out a const row, and the cast lets the test write into the row that
            // the game itself reads. The game must therefore be up before this runs, and the test
            // that restarts it fills the table anew.
            auto& row = const_cast<LevelEarlyConfig&>(*LevelEarlyConfig::OfLevel(level));
            row.ShowVideoRedClearCount = std::move(packets);
            row.ShowInflateClearCount = inflate;
        };
        set(1, {5}, 0);
        set(2, {4}, 8);
        set(3, {4, 14}, 9);
    }

    // Reports so many clears of a fresh board, and gives those at which that window came up.
    std::vector<int> ClearsThatOpen(std::string_view window, int level, int clears) {
        std::vector<int> opened;
        Player().SetLevel(level);
        // Starts the count of clears again for the level just set. If it carried on, the eight
        // clears reported for level 1 would be added to those of level 2, and an offer due at
        // clear 8 would not be found at 8.
        QuanYiMediator::Instance().OnRestartOrStart();
        for (int clear = 1; clear <= clears; ++clear) {
            QuanYiMediator::Instance().OnClear();
            Step(5);
            if (IsOpen(window)) opened.push_back(clear);
            // Both offers are closed after each clear, whichever one is sought. A window left
            // standing would be noted again at the next clear: one that opened at 5 of 8 would
            // give 5, 6, 7, 8 instead of 5.
            for (const char* offer : {"WinInflateRed", "WinQuanYiVideoRed"})
                Ui().CloseWindow(offer, NavigationMode::None);
        }
        return opened;
    }
};

// A window with a button that charges the player.
struct Route {
    // Serves as the suffix of the test's name and of its screenshots, so it has to be unique and
    // made of letters and digits only.
    const char* name;
    MemberRoute route;
    // Apart from the window, these are paths of components inside it. The renewal link is named
    // for the payments too, because the test checks that it is hidden there.
    const char *window, *tick, *button, *renewalLink, *decline;

    // GoogleTest finds this by argument-dependent lookup and prints the name in its messages
    // instead of the bytes of the struct.
    friend void PrintTo(const Route& route, std::ostream* out) { *out << route.name; }
};

class MemberOffer : public Membership, public testing::WithParamInterface<Route> {
protected:
    void Open() {
        // The cash-out window sells by both routes, so it is opened with the route wanted. The
        // other windows sell by one route each and are shown as samples.
        std::string_view(offer.window) == "WinQuanYi" ? OpenCashOut(offer.route) : ShowSample(offer.window);
        WaitUntil([&] { return CanTap(offer.window, offer.button); }, "the offer");
    }

    // Expects an unticked box, as the tap on the tick toggles it. Called on a ticked one, it would
    // clear the tick and order nothing.
    void Buy() {
        Tap(offer.window, offer.tick);
        Tap(offer.window, offer.button);
    }

    // An absence shows only after some time, hence the wait before the checks. A membership, a
    // cash-out and a video are ruled out, the video both as a request to the server and as a call
    // to the host.
    void ExpectNothingFollowed() {
        Wait(3);
        EXPECT_FALSE(Player().IsSign());
        EXPECT_TRUE(Requests(MessageType::MainCashOutAlipay).empty());
        EXPECT_TRUE(Requests(MessageType::StartVideo).empty());
        EXPECT_EQ(std::ranges::count_if(host->calls, [](const auto& call) { return call.starts_with("Video"); }), 0);
    }

    // Has to stay the first of the three, since members are initialized in the order of
    // declaration and the two below read it.
    const Route& offer = GetParam();
    const bool renews = offer.route == MemberRoute::Sign;
    // Only the payment in the cash-out window writes a pay result to the log. The comparison goes
    // through string_view because two char pointers would be compared by address.
    const bool logsPayment = std::string_view(offer.window) == "WinQuanYi" && offer.route == MemberRoute::Pay;
};

// Follows one offer through two showings: the first is read, ticked and declined, the second is
// tapped without a tick and then bought. The state carries over from step to step, so the order of
// the taps matters.
TEST_P(MemberOffer, ShowsItsTermsAndOrdersOnlyWithAFreshTick) {
    Enter();
    Open();
    Wait(0.5);
    Shot(std::string("offer_") + offer.name);
    // Both routes cost 29.90, so the period is what tells them apart: a month for the
    // subscription, 30 days for the payment.
    EXPECT_TRUE(Shows(offer.window, renews ? "29.90元/月" : "29.90元/30天"));
    EXPECT_TRUE(Shows(offer.window, renews ? "到期自动续费" : "不会自动续费"));
    // A payment renews nothing, so it has nothing to cancel and no renewal agreement.
    EXPECT_EQ(Shows(offer.window, "自动扣款设置中取消"), renews);
    EXPECT_EQ(Shows(offer.window, "续费协议"), renews);
    EXPECT_EQ(IsShown(offer.window, offer.renewalLink), renews);
    EXPECT_TRUE(Text(offer.window, offer.button).starts_with(renews ? "订阅" : "购买"));
    Tap(offer.window, "VipProtocol");
    if (renews) Tap(offer.window, offer.renewalLink);
    const std::vector<std::string> agreements =
        renews ? std::vector<std::string>{"Agreement 3", "Agreement 4"} : std::vector<std::string>{"Agreement 3"};
    // The whole list is compared, so this also shows that opening and reading the offer has made
    // no other call to the host.
    EXPECT_EQ(host->calls, agreements);

    // Leaves a tick behind in a showing that is then declined, to give the next showing something
    // to clear.
    Tap(offer.window, offer.tick);
    EXPECT_FALSE(Find(offer.window, offer.button).Grayed());
    Tap(offer.window, offer.decline);
    EXPECT_FALSE(IsOpen(offer.window));
    Open();
    EXPECT_TRUE(Find(offer.window, offer.button).Grayed()) << "the tick is cleared at every showing";
    EXPECT_FALSE(IsShown(offer.window, "TickNote"));
    // The grayed button still answers a tap: it brings up the note and orders nothing.
    Tap(offer.window, offer.button);
    // The reason is given beside the tick, not over the figures.
    EXPECT_TRUE(IsShown(offer.window, "TickNote"));
    EXPECT_TRUE(Text(offer.window, "TickNote").starts_with("请先"));
    EXPECT_FALSE(Shows("WinNotice", "请先"));
    Shot(std::string("offer_unticked_") + offer.name);
    ExpectNothingFollowed();
    EXPECT_EQ(Orders(), 0U);
    Tap(offer.window, offer.tick);
    EXPECT_FALSE(IsShown(offer.window, "TickNote"));
    // Takes the tick off again, because Buy sets it by itself.
    Tap(offer.window, offer.tick);

    Buy();
    // A second tap at once is neither a second order nor lost in one.
    Driver().Tap(Find(offer.window, offer.button).GlobalBounds().Center());
    WaitForNotice(renews ? "签约成功" : "支付成功");
    EXPECT_EQ(Orders(), 1U);
    // Only the last call is looked at, as the agreements opened earlier are still in the list.
    EXPECT_EQ(host->calls.back(), renews ? "Sign" : "Pay");
    EXPECT_TRUE(Player().IsSign());
    EXPECT_EQ(Text("GameScene", "rateComp.Rate"), "10%");  // after level 3, which the pending cash-out follows
    EXPECT_EQ(log.Count("pay result: True"), logsPayment ? 1 : 0);
}

// The server declines in both rounds and the host only in the first, so the notice shows whose
// refusal the player is told of.
TEST_P(MemberOffer, AFailedOrderIsToldAndLeadsToNothingElse) {
    Enter([](devserver::Player& player) { player.declineOrders = true; });
    for (const bool hostAgrees : {false, true}) {
        // Both answers are set together, so the same loop serves payments and subscriptions.
        host->pays = host->signs = hostAgrees;
        Open();
        Buy();
        // A host that takes no order has charged nothing, and that is what the player hears; a server that refuses
        // one that the host took has failed it.
        WaitForNotice(!hostAgrees ? (renews ? "签约未完成，未扣款" : "支付未完成，未扣款")
                                  : (renews ? "签约失败" : "支付失败"));
        // The wait in here also gives a late success time to show itself before the next round.
        ExpectNothingFollowed();
        // A window still open is declined, so that the next round starts from a new showing with
        // an unticked box.
        if (IsOpen(offer.window)) Tap(offer.window, offer.decline);
    }
    // One order for each round. The round in which the host declines counts as well, because the
    // data was asked for before the host had its say.
    EXPECT_EQ(Orders(), 2U);
    EXPECT_EQ(log.Count("pay result: False"), logsPayment ? 2 : 0);
}

// The lambda at the end turns the route's name into the test's, so one route can be run alone by a
// filter such as CashOutPay.
INSTANTIATE_TEST_SUITE_P(
    Routes, MemberOffer,
    testing::Values(
        Route{"CashOutPay", MemberRoute::Pay, "WinQuanYi", "ProtocolSwitch", "Cash", "VipProtocol2", "Decline"},
        Route{"CashOutSign", MemberRoute::Sign, "WinQuanYi", "ProtocolSwitch", "Cash", "VipProtocol2", "Decline"},
        Route{"Sign", MemberRoute::Sign, "WinSign", "ConfirmBox", "Get", "RenewalProtocol", "Decline"},
        Route{"Inflate", MemberRoute::Sign, "WinInflateRed", "ConfirmBox", "VipConfirm", "RenewalProtocol", "GiveUp"},
        Route{"Vip", MemberRoute::Pay, "WinVip", "ConfirmBox", "VipSign", "RenewalProtocol", "Decline"}),
    [](const auto& route) { return route.param.name; });

// The host reports a payment, but the enquiry to the server that should confirm it fails. The
// player must then be told that the result is unknown and must not become a member.
TEST_F(Membership, TheHostsWordAloneMakesNoMember) {
    AllowError("getSignState");
    Enter();
    // Set after Enter, so that the boot goes through undisturbed and the enquiry after the payment
    // meets the 500.
    ReplyTo(MessageType::GetSignState, {.status = 500});
    OpenCashOut(MemberRoute::Pay);
    Tap("WinQuanYi", "ProtocolSwitch");
    Tap("WinQuanYi", "Cash");
    WaitForNotice("无法确认");
    EXPECT_FALSE(Player().IsSign());

    // The normal cash-out is still to be had.
    Tap("WinQuanYi", "NormalCash");
    WaitForWindow(kResult);
}

TEST_F(Membership, ClosingTheBindingPromptOrdersNothingAndBlocksNothing) {
    Enter([](devserver::Player& player) { player.alipayBound = false; });
    ShowSample("WinSign");
    Tap("WinSign", "ConfirmBox");
    Tap("WinSign", "Get");
    WaitForWindow("WinLoginWXTips");
    Tap("WinLoginWXTips", "Content.btn_close");
    Wait(1);
    EXPECT_EQ(Orders(), 0U);

    // The tick has to be given again after the prompt was closed. Had it survived, this tap would
    // remove it and no order would follow.
    Tap("WinSign", "ConfirmBox");
    Tap("WinSign", "Get");
    AgreeToBind();
    WaitForNotice("签约成功");
    // There is one Auth for two attempts, since the prompt that was closed did not get as far as
    // the host, and the binding comes before the signing.
    EXPECT_EQ(host->calls, (std::vector<std::string>{"Auth", "Sign"}));
}

TEST_F(Membership, ANewMemberIsPaidWhatTheSettlementOffered) {
    Enter([](devserver::Player& player) { player.level = 15; });
    Port<IBoardDebugPort>::Get().QuickPass();
    WaitForWindow("WinAppleRed2");
    Tap("WinAppleRed2", "content.btn_close");
    WaitForWindow("WinQuanYi");
    EXPECT_EQ(Text("WinQuanYi", "Describe"), "当前已通15关，普通用户按5%提现，\nVIP用户按50%提现");
    // This is the members' figure, quoted before the player is one. The balance is a little over
    // 50元, so 50% gives 26.00元 where 5% would give less than 3元. The result window must repeat it
    // after the purchase.
    EXPECT_EQ(Text("WinQuanYi", "RealMoney"), "26.00元");

    Tap("WinQuanYi", "ProtocolSwitch");
    Tap("WinQuanYi", "Cash");
    // The purchase brings up a packet window of its own, which has to be closed before the
    // cash-out window below can be tapped.
    WaitForWindow("WinAppleRed2");
    Tap("WinAppleRed2", "content.btn_close");
    // A member would be paid the members' rate by either button, so only one is left.
    EXPECT_FALSE(IsShown("WinQuanYi", "NormalCash"));
    Tap("WinQuanYi", "Cash");
    WaitForWindow(kResult);
    EXPECT_EQ(Text(kResult, "tmp.t_number"), "26.00元");
    Wait(3);
    // After the wait a second request, sent by the purchase as well as by the tap, would have been
    // counted.
    EXPECT_EQ(Requests(MessageType::MainCashOutAlipay).size(), 1U);
    // Compares the device's balance with the server's, so that a sum deducted on one side alone is
    // noticed.
    EXPECT_EQ(Player().Money(), Server().CurrentPlayer().money);
}

TEST_F(Membership, TheInflatedPacketNamesNoAmountAndCreditsTheServers) {
    Enter();
    ShowSample("WinInflateRed");
    EXPECT_FALSE(Shows("WinInflateRed", "18"));
    Tap("WinInflateRed", "ConfirmBox");
    Tap("WinInflateRed", "VipConfirm");
    Wait(3);
    // The player starts with 50元, and the addition comes from the server's tariff. A sum that the
    // device worked out by itself would have to match it exactly.
    EXPECT_EQ(Player().Money(), Money::Yuan(50) + devserver::tariff::kInflatedPacket);
}

TEST_F(Membership, TheMemberPageSellsOnlyAfterTheServerSaysNotSigned) {
    AllowError("hadSign");
    Enter();
    // One reply fails and the other says that the player has signed already. Neither is a clear
    // no, so the page must keep its button hidden in both cases.
    for (const devserver::Reply& reply : {devserver::Reply{.status = 500}, {.body = R"({"hadSign":true})"}}) {
        ReplyTo(MessageType::HadSign, reply);
        Tap("GameScene", "Vip");
        // Gives the reply time to arrive, as a button that has merely not appeared yet would pass
        // the check too.
        Wait(1);
        EXPECT_FALSE(IsShown("WinVip", "VipSign"));
        Tap("WinVip", "Close");
    }
}

TEST_F(Membership, WithoutCompleteTermsNoOfferIsMade) {
    UseIncompleteTerms();
    Enter([](devserver::Player& player) { player.level = 12; });
    EXPECT_FALSE(IsShown("GameScene", "Vip"));

    // The turntable follows level 12. The settlement passes over it.
    Port<IBoardDebugPort>::Get().QuickPass();
    WaitForWindow("WinAppleRed");
    Tap("WinAppleRed", "content.btn_close");
    EXPECT_FALSE(Driver().WaitUntil([] { return IsOpen(kTurntable); }, 5));
    // One request belongs to the boot and the second to the next level, so the game has moved on
    // without waiting for the turntable.
    EXPECT_EQ(Requests(MessageType::LevelInfo).size(), 2U);

    for (const char* window : {"WinSign", "WinInflateRed"}) {
        driver::ShowSample(driver::FindInCatalog(window));
        EXPECT_FALSE(Driver().WaitUntil([&] { return IsOpen(window); }, 1)) << window;
    }
    // Calls the two orders directly, past the windows that would hold them back. The count of
    // orders at the end of the test covers these calls too.
    QuanYiMediator::Instance().Pay();
    QuanYiMediator::Instance().Sign();

    OpenCashOut();
    // The cash-out window still opens without terms. It must not mention membership in either
    // wording, and its normal cash-out has to work.
    EXPECT_FALSE(Shows("WinQuanYi", "会员") || Shows("WinQuanYi", "VIP"));
    Tap("WinQuanYi", "NormalCash");
    WaitForWindow(kResult);
    EXPECT_EQ(Orders(), 0U);
}

// The server does not say by which route a member bought. This device keeps the route of its orders, on the disk
// before each is asked for, and the member page gives the terms of that route alone, or says what it does not know.
TEST_F(Membership, TheMemberPageGivesOnlyTheTermsOfTheRouteBought) {
    Enter();
    const auto status = [this] {
        ShowSample("WinVip");
        WaitUntil([] { return Shows("WinVip", "您已是会员"); }, "the member's status");
        const std::string text = Text("WinVip", "Status");
        Ui().CloseWindow("WinVip", NavigationMode::None);
        Wait(0.5);
        return text;
    };
    const auto buy = [this](const char* window, const char* button) {
        // Membership is taken away on the device and on the server, because a member would be
        // shown a status instead of an offer.
        Player().SetIsSign(false);
        Server().EditPlayer([](devserver::Player& player) { player.member = false; });
        ShowSample(window);
        WaitUntil([&] { return CanTap(window, button); }, "the offer");
        Tap(window, "ConfirmBox");
        Tap(window, button);
    };
    // Reads the saved file and not the running game, whose memory could not tell whether the route
    // had been written. A missing file or key gives kNoRoute.
    const auto askedOnDisk = [] {
        const auto save =
            SaveUtil::Load<std::map<std::string, RawJson>>(SaveUtil::CurrentSaveData() + "/LocalData/GameData.bytes");
        const std::string key(QuanYiMediator::kMemberOrderData.name);
        return save && save->contains(key) ? FromJsonText<QuanYiMediator::MemberOrderData>(save->at(key).text).asked
                                           : QuanYiMediator::MemberOrderData::kNoRoute;
    };
    std::vector<int> askedWhenOrdered;
    std::atomic<bool> stateLost = false;
    // The file is read when the request arrives and before serve() answers it, so each entry shows
    // what had been saved by then. Other calls pass through, apart from the state enquiry while
    // stateLost is set.
    Intercept([&](const devserver::Call& call, const auto& serve) {
        if (call.path == MessageType::GetPayInfo || call.path == MessageType::GetSignInfo) {
            askedWhenOrdered.push_back(askedOnDisk());
        }
        if (stateLost && call.path == MessageType::GetSignState) return devserver::Reply{.status = 500};
        return serve();
    });
    const auto says = [](const std::string& text, const char* words) { return text.find(words) != std::string::npos; };

    Player().SetIsSign(true);  // As the server says at the login, of a membership that this device did not buy.
    std::string text = status();
    EXPECT_TRUE(says(text, "本机没有开通记录\n不能确定是否自动续费")) << text;
    // The line break matters: it finds a line that states the way to cancel as a fact. The
    // conditional sentence checked next holds the same words in the middle of its line and is
    // allowed.
    EXPECT_FALSE(says(text, "\n取消方式") || says(text, "一次性")) << text;
    EXPECT_TRUE(says(text, "若为自动续费，取消方式：")) << text;

    buy("WinVip", "VipSign");
    WaitForNotice("支付成功");
    Ui().CloseWindow("WinVip", NavigationMode::None);
    // After the restart the route can come only from what the device has stored, since the server
    // reports the membership alone.
    Restart();
    WaitForLevel();
    text = status();
    EXPECT_TRUE(says(text, "一次性付款开通\n到期不会自动续费，无需取消")) << text;
    EXPECT_FALSE(says(text, "取消方式") || says(text, "自动扣款")) << text;

    buy("WinSign", "Get");
    WaitForNotice("签约成功");
    text = status();
    EXPECT_TRUE(says(text, "自动续费开通\n取消方式：可随时在支付宝的自动扣款设置中取消")) << text;
    EXPECT_FALSE(says(text, "一次性") || says(text, "若为")) << text;

    // A signing that the server could not be asked about may have made the membership that the next login reports,
    // or not.
    AllowError("getSignState");
    stateLost = true;
    buy("WinSign", "Get");
    WaitForNotice("无法确认");
    stateLost = false;
    // Settles on the server that the membership exists, while the device still holds an order
    // without a confirmed outcome.
    Server().EditPlayer([](devserver::Player& player) { player.member = true; });
    Restart();
    WaitForLevel();
    text = status();
    EXPECT_TRUE(says(text, "最近的开通尚未确认\n不能确定是否自动续费")) << text;
    EXPECT_FALSE(says(text, "\n取消方式") || says(text, "一次性")) << text;

    // Three purchases in order: the payment is route 0, the two signings are route 1. Were the
    // route saved after the request, the first entry would be kNoRoute and the second would not
    // yet be 1.
    EXPECT_EQ(askedWhenOrdered, (std::vector<int>{0, 1, 1})) << "each route is on the disk before its order";
}

// Each route shows only its own terms. A text that both routes once shared may speak of the other one, so a
// subscription without a cancel text of its own is not offered, while the payment, which has nothing to cancel, is.
TEST_F(Membership, EachRouteShowsOnlyItsOwnTerms) {
    const struct {
        const char* name;
        const char* terms;
        // Tells whether the subscription is expected on sale. The payment is expected in every
        // case.
        bool signs;
    } cases[] = {
        {"own texts",
         R"({"pay_price": 29.9, "pay_days": 30, "sign_price": 19.9, "sign_period": "月", "sign_cancel": "在支付宝里关闭"})",
         true},
        {"one shared text",
         R"({"pay_price": 29.9, "pay_days": 30, "sign_price": 19.9, "sign_period": "月",
             "cancel": "自动续费可随时取消；一次性付款无需取消"})",
         false},
        {"a blank text of its own", R"({"pay_price": 29.9, "pay_days": 30, "sign_price": 19.9, "sign_period": "月",
             "sign_cancel": "  "})",
         false},
    };
    bool booted = false;
    for (const auto& [name, terms, signs] : cases) {
        SCOPED_TRACE(name);
        // exchange gives the former value and sets the flag, so the first case boots afresh and
        // the later ones restart.
        if (std::exchange(booted, true)) Restart();
        options.configFile = dataDir.Path() + "/config.json";
        // The doubled braces are fmt's escape for single ones, so the file reads {"member_terms":
        // {...}} with the case's text inside.
        WriteFile(options.configFile, fmt::format(R"({{"member_terms": {}}})", terms));
        Enter();
        EXPECT_EQ(MemberTerms::Of(MemberRoute::Sign).has_value(), signs);
        ASSERT_TRUE(MemberTerms::Of(MemberRoute::Pay));

        for (const char* window : {"WinSign", "WinInflateRed"}) {
            driver::ShowSample(driver::FindInCatalog(window));
            // One check for both outcomes: the window must become usable within the time if the
            // subscription is sold, and must fail to if it is not.
            EXPECT_EQ(Driver().WaitUntil([&] { return CanTap(window, "Close"); }, 2), signs) << window;
            if (!signs) continue;
            EXPECT_TRUE(Shows(window, "取消方式：在支付宝里关闭")) << window;
            EXPECT_TRUE(Shows(window, "19.90元/月")) << window;
            // The cases price the routes differently, 19.90 against 29.90, so a figure taken from
            // the wrong route shows up.
            EXPECT_FALSE(Shows(window, "一次性") || Shows(window, "29.90")) << window;
            Tap(window, "Close");
        }
        OpenCashOut(MemberRoute::Sign);
        EXPECT_EQ(Shows("WinQuanYi", "订阅会员"), signs);
        EXPECT_FALSE(Shows("WinQuanYi", "一次性") || Shows("WinQuanYi", "无需取消"));
        Ui().CloseWindow("WinQuanYi", NavigationMode::None);

        // The payment says that it does not renew and ends by itself, and nothing of cancelling.
        OpenCashOut(MemberRoute::Pay);
        EXPECT_TRUE(Shows("WinQuanYi", "29.90元/30天"));
        EXPECT_TRUE(Shows("WinQuanYi", "不会自动续费") && Shows("WinQuanYi", "30天后会员到期，不再扣款"));
        EXPECT_FALSE(Shows("WinQuanYi", "取消") || Shows("WinQuanYi", "19.90")) << Text("WinQuanYi", "Terms.cancel");
        Ui().CloseWindow("WinQuanYi", NavigationMode::None);

        ShowSample(kTurntable);
        const auto& offers = Find<toolkit::List>(kTurntable, "Content.offers");
        // The subscription has two rows and the payment one, which comes last. The index below is
        // therefore 2 with the subscription on sale and 0 without it.
        EXPECT_EQ(offers.ItemCount(), signs ? 3 : 1);
        EXPECT_EQ(Text(kTurntable, fmt::format("Content.offers.[{}].kind", offers.ItemCount() - 1)), "一次性");
        Ui().CloseWindow(kTurntable, NavigationMode::None);
    }
}

TEST_F(Membership, TheTurntableListsTheOffersOnSaleAndEachRowOpensItsOwn) {
    Enter();
    // The rows stand in the order of the list, as the loops below use their index both here and in
    // the component's path.
    const struct {
        const char *title, *cost, *kind, *window, *button;
    } rows[] = {{"订阅会员", "29.90元/月", "自动续费", "WinSign", "Get"},
                {"订阅会员 · 会员红包", "29.90元/月", "自动续费", "WinInflateRed", "VipConfirm"},
                {"购买会员", "29.90元/30天", "一次性", "WinVip", "VipSign"}};
    ShowSample(kTurntable);
    Shot("turntable");
    EXPECT_TRUE(Shows(kTurntable, "会员推荐") && Shows(kTurntable, "不是奖品"));
    EXPECT_FALSE(Shows(kTurntable, "恭喜") || Shows(kTurntable, "推荐一项"));
    // Stops the test on a wrong count, because the loops would otherwise reach for rows that do
    // not exist.
    ASSERT_EQ(Find<toolkit::List>(kTurntable, "Content.offers").ItemCount(), static_cast<int>(std::size(rows)));
    for (std::size_t index = 0; index < std::size(rows); ++index) {
        const auto& row = rows[index];
        const std::string item = fmt::format("Content.offers.[{}]", index);
        EXPECT_EQ(Text(kTurntable, item + ".title"), row.title);
        EXPECT_EQ(Text(kTurntable, item + ".cost"), row.cost) << row.title;
        EXPECT_EQ(Text(kTurntable, item + ".kind"), row.kind) << row.title;
        EXPECT_TRUE(Shows(kTurntable, "付费"));
    }

    // The same row opens the same offer every time, and the offer names the row's cost.
    for (int round = 0; round < 2; ++round) {
        for (std::size_t index = 0; index < std::size(rows); ++index) {
            const auto& row = rows[index];
            // Tapping a row closes the turntable, so it is shown again unless it has come back by
            // itself.
            if (!IsOpen(kTurntable)) ShowSample(kTurntable);
            Tap(kTurntable, fmt::format("Content.offers.[{}]", index));
            WaitUntil([&] { return CanTap(row.window, row.button); }, row.window);
            EXPECT_FALSE(IsOpen(kTurntable));
            EXPECT_TRUE(Shows(row.window, row.cost)) << row.window;
            Tap(row.window, "Close");
            WaitUntil([&] { return !IsOpen(row.window); }, "the offer to close");
        }
    }
    ShowSample(kTurntable);
    Tap(kTurntable, "Content.btn_decline");
    Wait(3);
    for (const auto& row : rows) EXPECT_FALSE(IsOpen(row.window)) << row.window;
    EXPECT_EQ(Orders(), 0U);
}

TEST_F(Membership, EarlyOffersComeUpAtTheirClearsAndOnlyOnce) {
    using Clears = std::vector<int>;
    Enter();
    CrowdTheEarlyLevels();
    EXPECT_EQ(ClearsThatOpen("WinQuanYiVideoRed", 1, 8), Clears{5});
    EXPECT_EQ(ClearsThatOpen("WinInflateRed", 2, 14), Clears{8});
    // The same level is played again with the same clears. The offer was used up by its first
    // showing and does not return.
    EXPECT_EQ(ClearsThatOpen("WinInflateRed", 2, 14), Clears{});
    Player().SetIsSign(true);
    EXPECT_EQ(ClearsThatOpen("WinQuanYiVideoRed", 3, 18), (Clears{4, 14}));

    // The membership was set on the device alone, so after the restart the player is no member
    // again. What has been shown must be remembered all the same.
    Restart();
    WaitForLevel();
    CrowdTheEarlyLevels();
    EXPECT_EQ(ClearsThatOpen("WinQuanYiVideoRed", 1, 8), Clears{});
    // A member was offered nothing above, so level 3 still has its showing.
    EXPECT_EQ(ClearsThatOpen("WinInflateRed", 3, 18), Clears{9});
    EXPECT_EQ(ClearsThatOpen("WinInflateRed", 3, 18), Clears{});
}

TEST_F(Membership, TheEarlyTableAgreesWithTheServer) {
    namespace tariff = devserver::tariff;
    Enter();
    std::size_t packets = 0;
    for (int level = 1; level <= 3; ++level) {
        const LevelEarlyConfig* row = LevelEarlyConfig::OfLevel(level);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->AnswerReward, tariff::BandOf(level).clear);
        EXPECT_EQ(row->RedVideoRed.at(0), tariff::kEarlyPacketWithVideo);
        EXPECT_EQ(row->RedNoVideoRed.at(0), tariff::kEarlyPacket);
        packets += row->ShowVideoRedClearCount.size();
    }
    // The server pays a limited number of early packets, so the table may not announce more of
    // them than that over the three levels.
    EXPECT_LE(packets, tariff::kEarlyPacketCount);
    // The rates are compared for every level of the tariff, not just for the three that the early
    // table covers.
    for (int level = 1; level <= tariff::kLevelCount; ++level) {
        EXPECT_EQ(RatesAt(level).member, tariff::BandOf(level).memberPercent) << level;
    }
}

using OffDevice = GameFixture;

// Runs on GameFixture itself and not on CashFixture. Here the agreement link is answered by a
// toast instead of a call noted by the host.
TEST_F(OffDevice, AnAgreementLinkSaysWhyNothingOpensAndExitQuits) {
    Server().EditPlayer([](devserver::Player& player) { player.level = 4; });
    WaitForWindow("GameScene");
    ShowSample("WinSign");
    Tap("WinSign", "VipProtocol");
    WaitUntil([] { return Shows("WinNotice", "协议页面由手机端提供"); }, "the toast");

    Tavo::PlatformBridge().Exit();
    // The exit only raises a request in the engine, so the test is still running and can look at
    // it.
    EXPECT_TRUE(Driver().Game().Engine().QuitRequested());
}

}  // namespace
}  // namespace tessaly
