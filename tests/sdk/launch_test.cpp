/*
 * Checks the SDK from the handshake with the host, through the delivery of the configuration, to
 * the off-device bridge's answers for login, ads and payments. Tavo::Init hands a callback to the
 * bridge, the host data comes back through it, and the configuration is announced afterwards by an
 * event. The off-device answers arrive while the clock is stepped, so tests act first, step, and
 * then look at what their callbacks noted. The three suite names are aliases of one fixture and
 * share its boot, log and ad server.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/file.h"
#include "platform/base/port.h"
#include "platform/base/record.h"
#include "platform/base/text.h"
#include "protocol/money.h"
#include "sdk/account.h"
#include "sdk/bridge/ad_records.h"
#include "sdk/bridge/payment_sheet_port.h"
#include "sdk/bridge/platform_bridge_interface.h"
#include "sdk/bridge/tavo_common_config.h"
#include "sdk/host_data.h"
#include "sdk/scripted_host.h"
#include "sdk/sdk.h"
#include "sdk/sdk_test.h"
#include "sdk/tavo.h"
#include "sdk/tavo_config.h"

namespace tessaly {
namespace {

using Launch = SdkTest;
using RemoteConfig = SdkTest;
using OffDevice = SdkTest;

// A host whose handshake the test answers.
struct SlowHost : ScriptedHost {
    // Keeps the completion instead of running it, so the test decides when the handshake ends and
    // can answer it twice.
    void init(CompleteDelegate complete) override {
        calls.emplace_back("init");
        answer = std::move(complete);
    }

    // Stays empty when init is given an empty delegate, which is how the launch test tells a
    // second bridge from the first.
    CompleteDelegate answer;
};

TEST_F(Launch, OffThePhoneBringsTheHostDataAndThenTheConfiguration) {
    Tavo::Settings().serverUrl = "http://127.0.0.1:5/";
    Texts order;
    On(EventDefine::TAVO_UMSCONFIG_SUCCESS, [&] { order.emplace_back("config"); });
    Tavo::Init([&](const TavoGlobalData& data) {
        order.emplace_back("host data");
        EXPECT_EQ(&data, Tavo::GlobalData());
        EXPECT_TRUE(data.debug);
        EXPECT_EQ(data.gameserverurl, "http://127.0.0.1:5/");
        EXPECT_EQ(Tavo::TavoConfig().GameId(), data.gameid);
        // The account starts from this average; no server reply has come yet.
        EXPECT_EQ(Tavo::Account().EcpmAve(), 29.9);
    });
    // Init returns before the handshake is over, and until then there is no host data to point to.
    EXPECT_EQ(Tavo::GlobalData(), nullptr);
    StepSeconds(3);
    // The game gets the host data first, so its callback can't count on a delivered configuration.
    EXPECT_EQ(order, (Texts{"host data", "config"}));
    EXPECT_FALSE(log.Contains(Tavo::GlobalData()->deviceId));
}

TEST_F(Launch, ThePlayerStaysWithTheDataFolder) {
    Start();
    // A copy, because the record behind the pointer need not outlive the Reboot below.
    const TavoGlobalData first = *Tavo::GlobalData();
    // With another seed, equal ids after the restart speak for the stored ones and not for a
    // repeated random sequence.
    options.seed = 99;
    Reboot();
    Start();
    EXPECT_FALSE(first.deviceId.empty());
    EXPECT_EQ(Tavo::GlobalData()->deviceId, first.deviceId);
    EXPECT_EQ(Tavo::GlobalData()->userId, first.userId);

    // The seed is still 99 and only the folder changes, so a different device id shows that the
    // identity belongs to the folder.
    options.dataDir = dataDir / "other";
    Reboot();
    Start();
    EXPECT_NE(Tavo::GlobalData()->deviceId, first.deviceId);
}

TEST_F(Launch, AnImplausiblePlayerIdIsKeptAsideAndANewPlayerBegins) {
    const std::string idFile = dataDir / "player-id";
    const std::string longest(128, 'p');
    // The limit is 128 bytes after trimming: the longest id with its newline takes 129 bytes in
    // the file and passes, while 129 letters fail. Chinese text passes, but bytes that are not
    // UTF-8 and control characters are refused. The explicit length 6 keeps the zero byte and the
    // letters behind it, which a plain literal would lose.
    const struct {
        std::string stored;
        bool plausible;
    } cases[] = {{"dev-0123456789abcdef\n", true},
                 {longest + "\n", true},
                 {"玩家-7", true},
                 {longest + "p", false},
                 {"dev-\xff\xfe", false},
                 {std::string("dev\0id", 6), false},
                 {"dev\x01id", false}};
    for (const auto& [stored, plausible] : cases) {
        SCOPED_TRACE(stored.substr(0, 20));
        // Removes what an earlier case set aside; otherwise a plausible id would seem to have been
        // refused.
        std::filesystem::remove(idFile + ".corrupt");
        WriteFile(idFile, stored);
        log.Clear();
        Reboot();
        Start();
        const std::string id = Tavo::GlobalData()->userId;
        // The stored text is trimmed before use, so a trailing newline doesn't make it another
        // player.
        EXPECT_EQ(id == Trim(stored), plausible);
        EXPECT_EQ(FileExists(idFile + ".corrupt"), !plausible);
        EXPECT_EQ(log.Errors().size(), plausible ? 0U : 1U);
        if (plausible) continue;
        // The refused bytes are kept exactly as they were, untrimmed, while the id file already
        // holds the new player.
        EXPECT_EQ(ReadFile(idFile + ".corrupt"), stored);
        EXPECT_EQ(ReadFile(idFile), id + "\n");
        // A second restart shows that the replacement was really stored and passes the same check,
        // instead of a new player at each launch.
        Reboot();
        Start();
        EXPECT_EQ(Tavo::GlobalData()->userId, id) << "the new player stays";
    }
}

TEST_F(Launch, OnlyTheAdFreeChannelChangesTheBridgeAndTheGameLaunchesOnce) {
    for (const int channel : {0, kAdFreeChannel}) {
        Reboot();
        SlowHost *host = nullptr, *adFree = nullptr;
        // Makes a factory that hands the bridge over but leaves a plain pointer in the slot. A
        // slot that is still null afterwards means that its factory never ran.
        const auto into = [](SlowHost*& slot) {
            return [&slot] { return std::unique_ptr<IBridgeVariant>(slot = new SlowHost); };
        };
        Tavo::Settings() = {.createHostBridge = into(host), .createAdFreeBridge = into(adFree)};
        int launches = 0;
        Tavo::Init([&](const TavoGlobalData&) {
            // Exit is called from inside the launch callback, so it lands on whichever bridge is
            // in charge at that moment.
            ++launches;
            Tavo::PlatformBridge().Exit();
        });
        // The first host has to outlive its replacement on the ad-free channel, because it is
        // answered once more below.
        host->answer({.gameid = "not a number", .apkChannelCode = channel});
        // A repeated handshake is ignored: the game isn't launched again, and the game id stays
        // the first one, which is taken as text and need not be a number.
        host->answer({.gameid = "again", .apkChannelCode = channel});

        EXPECT_EQ(launches, 1);
        EXPECT_EQ(Tavo::TavoConfig().GameId(), "not a number");
        ASSERT_EQ(adFree != nullptr, channel == kAdFreeChannel);
        // The bridge in charge was initialised before the game ran. For kAdFreeChannel this is the
        // second bridge, so the exchange must come before the launch callback.
        EXPECT_EQ((adFree ? adFree : host)->calls, (Texts{"init", "Exit"}));
        // The ad-free bridge is initialised without a completion, so it can't start a second
        // launch.
        EXPECT_FALSE(adFree && adFree->answer);
    }
}

TEST_F(RemoteConfig, TheBuiltInOneHasWhatTheGameReads) {
    Start();
    const TavoConfig& config = Sdk::Instance().config;
    EXPECT_EQ(config.getRewardVedioIdList().value().size(), 3u);
    EXPECT_EQ(config.getInterstitialIdList().value().size(), 4u);
    EXPECT_TRUE(config.getBannerIdList() && config.getExpressIdList() && config.getHotSplashId());
    EXPECT_EQ(config.Get<int>("alipay_fornewuser_open"), 1);
    // RawJson leaves the values undecoded, since the terms mix kinds and only the presence of the
    // keys matters here.
    const auto terms = config.Get<std::map<std::string, RawJson>>("member_terms").value();
    for (const char* key : {"pay_price", "pay_days", "sign_price", "sign_period", "sign_cancel"}) {
        EXPECT_TRUE(terms.contains(key)) << key;
    }
    EXPECT_EQ(log.Errors(), Texts{});
}

TEST_F(RemoteConfig, ABadTextRaisesNothingAndLeavesTheLastGoodOne) {
    Start(R"({"n": 1, "token": "S3CRET"})");
    int raised = 0;
    // Subscribed after Start, so the event of the launch itself isn't counted.
    On(EventDefine::TAVO_UMSCONFIG_SUCCESS, [&] { ++raised; });
    // Besides the empty text these are a cut-off object, two valid JSON values that are not
    // objects, bytes that are not UTF-8, and nesting deep enough to exhaust the stack of a parser
    // that recurses without a limit.
    for (const std::string& text :
         Texts{"", R"({"token": "S3CRET)", "[1]", "null", "\xff\xfe", std::string(100000, '[')}) {
        Deliver(text);
        EXPECT_EQ(Tavo::TavoConfig().Get<int>("n"), 1);
        // ConfigString follows the latest non-empty text even when it can't be used, so it may
        // disagree with the values that Get still returns.
        if (!text.empty()) {
            EXPECT_EQ(Tavo::TavoConfig().ConfigString(), text);
        }
    }
    EXPECT_EQ(raised, 0);
    // Six texts but five errors: the empty one is passed over without a message.
    EXPECT_EQ(log.Count("Json解析失败"), 5);
    EXPECT_FALSE(log.Contains("S3CRET"));

    // An empty object is a valid configuration and replaces the old one whole; nothing is merged,
    // so n is gone.
    Deliver("{}");
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(Tavo::TavoConfig().Get<int>("n"));
}

TEST_F(RemoteConfig, UnitListsFallBackOrAreMissing) {
    Start(R"({"rewardads": [{"code": "r"}], "special": [{"code": "s"}], "bannerads": 5})");
    const TavoConfig& config = Sdk::Instance().config;
    EXPECT_EQ(config.getRewardVedioIdList("special").value().at(0).code, "s");
    // An unknown list name falls back to rewardads and so gives r, not an empty result.
    EXPECT_EQ(config.getRewardVedioIdList("absent").value().at(0).code, "r");
    EXPECT_FALSE(config.getExpressIdList());
    // A list of the wrong type looks like a missing one to the caller; the log line below tells
    // them apart.
    EXPECT_FALSE(config.getBannerIdList());
    EXPECT_TRUE(log.Contains("TavoConfig::getBannerIdList->解析出错"));
}

TEST_F(OffDevice, ALoginBindsTheTestAccountUnderItsType) {
    Start();
    int raised = 0;
    On(EventDefine::TAVO_LOGINPLATFORM_SUCCESS, [&] { ++raised; });
    std::string openId;
    Tavo::Account().LoginPlatform({.LoginSuccess = [&](const PlatformData& account) { openId = account.openId; }});
    // The login is answered on the clock and not within the call, so openId is filled only after
    // this step.
    StepSeconds(1.1);
    ASSERT_NE(Tavo::Account().GetPlatformData("wx"), nullptr);
    EXPECT_EQ(Tavo::Account().GetPlatformData("wx")->openId, openId);
    EXPECT_EQ(Tavo::Account().GetPlatformData("alipay"), nullptr);
    EXPECT_EQ(raised, 1);

    // Binding the same type again replaces the account instead of keeping the first.
    Sdk::Instance().account.BindPlatformData("wx", {.openId = "second"});
    EXPECT_EQ(Tavo::Account().GetPlatformData("wx")->openId, "second");
}

TEST_F(OffDevice, EachVideoPlaysThroughOnItsOwnClockAndIsReported) {
    Start();
    Texts steps;
    const auto show = [&](const std::string& name) {
        // The generic parameter pack lets one maker serve callbacks of different signatures. The
        // text is copied into the lambda because the name is gone when the callback runs.
        const auto note = [&](const char* step) {
            return [&steps, text = name + step](auto...) { steps.push_back(text); };
        };
        Tavo::PlatformBridge().ShowRewardedVideoAd(
            {.Start = note(" start"),
             .Error = note(" error"),
             .Reward = note(" reward"),
             .End = note(" end"),
             .Close = [&](bool earned) { steps.emplace_back(earned ? "earned" : "lost"); },
             .AdPlayInfo = note(" info")});
    };
    // Shown at 0 s, this video is still silent at 6.7 s and complete at 6.9 s. The second is shown
    // at 1 s and must stay silent at 6.9 s, then finish by 7.9 s. One clock for both would end
    // them together.
    show("a");
    StepSeconds(1);
    show("b");
    StepSeconds(5.7);
    EXPECT_EQ(steps, Texts{});
    StepSeconds(0.2);
    // Taking the list empties it, so the next comparison sees the second video alone. The reward
    // comes before the end, and the ad's details come after the close.
    EXPECT_EQ(std::exchange(steps, {}), (Texts{"a start", "a reward", "a end", "earned", "a info"}));
    StepSeconds(1);
    EXPECT_EQ(steps, (Texts{"b start", "b reward", "b end", "earned", "b info"}));
    ASSERT_EQ(server.reports.size(), 2u);
    EXPECT_EQ(server.reports[1].ecpm, 200);
    EXPECT_EQ(server.reports[1].adSourceType, 1);
    EXPECT_FALSE(server.reports[1].isPreLoad);
}

TEST_F(OffDevice, AnInterstitialLoadsInThreeSecondsAndClosesInSix) {
    Texts steps;
    InterstitialAdInfo info;
    // No callback is set yet: the bridge has to cope with empty ones, or the steps below would log
    // an error or throw.
    Tavo::PlatformBridge().ShowInterstitialAd(info);
    info.LoadSuccess = [&] { steps.emplace_back("loaded"); };
    info.Close = [&] { steps.emplace_back("closed"); };
    Tavo::PlatformBridge().ShowInterstitialAd(info);
    // Loading and showing are separate: this call accounts for the single "loaded", and the show
    // before it for the single "closed".
    Tavo::PlatformBridge().LoadInterstitialAd(info);
    StepSeconds(3.1);
    EXPECT_EQ(steps, Texts{"loaded"});
    StepSeconds(3);
    EXPECT_EQ(steps, (Texts{"loaded", "closed"}));
    EXPECT_EQ(log.Errors(), Texts{});
}

// The player's answer on the payment sheet, and what the sheet was asked to name.
class ScriptedSheet final : public IPaymentSheetPort {
public:
    void Confirm(const Charge& charge, std::function<void(bool)> answer) override {
        shown.push_back(charge);
        // Answers within the call, with the value that confirms has at that moment; the charge is
        // noted even when the player declines.
        answer(confirms);
    }

    bool confirms = true;
    std::vector<Charge> shown;
};

TEST_F(OffDevice, OnlyPlayMoneyThatThePlayerConfirmedIsApprovedAndNoPaymentTextIsLogged) {
    // Supplies the member terms directly, since no launch runs here and a charge needs a price.
    Sdk::Instance().TakeConfig(TavoCommonConfig::DebugRemoteConfig());
    ScriptedSheet sheet;
    // Plugs the sheet in for this scope; it is declared after the sheet and so unplugged before
    // the sheet is destroyed.
    const Port<IPaymentSheetPort>::Plug plug(sheet);
    const struct { bool playMoney, confirms; } cases[] = {{false, true}, {true, false}, {true, true}};
    for (const auto& [playMoney, confirms] : cases) {
        Tavo::Settings().playMoney = playMoney;
        sheet.confirms = confirms;
        sheet.shown.clear();
        std::map<std::string, bool> answers;
        Tavo::PlatformBridge().Auth("S3CRET", [&](bool success, const std::string& code) {
            answers["auth"] = success;
            EXPECT_EQ(code.empty(), !success);
        });
        Tavo::PlatformBridge().Pay("S3CRET", [&](bool success) { answers["pay"] = success; });
        Tavo::PlatformBridge().Sign("S3CRET", [&](bool success) { answers["sign"] = success; });
        // The callbacks hold references to this round's answers, so they must all have run before
        // the round ends.
        StepSeconds(1.1);
        const bool charged = playMoney && confirms;
        // The authorisation depends on play money alone, while a payment or a signing also needs
        // the player's consent.
        EXPECT_EQ(answers, (std::map<std::string, bool>{{"auth", playMoney}, {"pay", charged}, {"sign", charged}}))
            << playMoney << confirms;

        // Without play money nothing is asked, for nothing can be charged.
        ASSERT_EQ(sheet.shown.size(), playMoney ? 2U : 0U);
        if (!playMoney) continue;
        EXPECT_FALSE(sheet.shown[0].renews);
        EXPECT_EQ(sheet.shown[0].period, "30天");
        EXPECT_TRUE(sheet.shown[1].renews);
        EXPECT_EQ(sheet.shown[1].period, "月");
        for (const Charge& charge : sheet.shown) {
            // 2990 hundredths are 29.90, the same for the single payment and the renewing one.
            EXPECT_EQ(charge.price, Money::Hundredths(2990));
            EXPECT_TRUE(charge.playMoney);
            EXPECT_TRUE(charge.product.ends_with("会员")) << charge.product;
        }
    }
    EXPECT_FALSE(log.Contains("S3CRET"));
}

TEST_F(OffDevice, WithoutASheetOrWithoutAPriceNothingIsCharged) {
    Tavo::Settings().playMoney = true;
    std::vector<bool> answers;
    const auto note = [&](bool success) { answers.push_back(success); };
    // Asked before a sheet is plugged in: play money alone doesn't approve a payment.
    Tavo::PlatformBridge().Pay("order", note);
    ScriptedSheet sheet;
    const Port<IPaymentSheetPort>::Plug plug(sheet);
    // The single payment costs zero, and the renewing terms have a price but neither sign_period
    // nor sign_cancel. Neither request reaches the sheet.
    Sdk::Instance().TakeConfig(R"({"member_terms": {"pay_price": 0, "pay_days": 30, "sign_price": 29.9}})");
    Tavo::PlatformBridge().Pay("order", note);
    Tavo::PlatformBridge().Sign("order", note);
    StepSeconds(1.1);
    // Three refusals for three requests: a caller is told of the failure and isn't left waiting.
    EXPECT_EQ(answers, std::vector<bool>(3, false));
    EXPECT_TRUE(sheet.shown.empty()) << "a sheet never names a zero or unknown amount";
}

}  // namespace
}  // namespace tessaly
