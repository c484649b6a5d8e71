/*
 * Checks how the ad rules turn a request into a unit of the configuration, and how impressions
 * reach the server. The fixture's host plays nothing and notes the unit codes instead, so a test
 * delivers units, calls a rule and compares the list. Reports go to the recording server, whose
 * kept reply callback carries the answer into the account.
 */
#include "sdk/rule/rule.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/core/app.h"
#include "platform/base/record.h"
#include "protocol/ad_play_info.h"
#include "protocol/player_replies.h"  // IWYU pragma: keep (the reply is built in place)
#include "sdk/bridge/ad_records.h"
#include "sdk/bridge/platform_bridge_interface.h"
#include "sdk/rule/tavo_rule.h"
#include "sdk/scripted_host.h"
#include "sdk/sdk_test.h"
#include "sdk/tavo.h"

namespace tessaly {
namespace {

// Loads are noted as "load" and the code, shows as the bare code, so one list tells a preload from
// a display.
struct AdHost : ScriptedHost {
    void LoadBannerAd(const BannerAdInfo& info) override { calls.push_back("load " + info.Code); }
    void LoadExpressAd(const ExpressAdInfo& info) override { calls.push_back("load " + info.Code); }
    void LoadInterstitialAd(const InterstitialAdInfo& info) override { calls.push_back("load " + info.Code); }
    void LoadRewardVideoAd(const RewardAdInfo& info) override { calls.push_back("load " + info.Code); }
    void ShowBannerAd(const BannerAdInfo& info) override { calls.push_back(info.Code); }
    void ShowInterstitialAd(const InterstitialAdInfo& info) override { calls.push_back(info.Code); }
    void ShowExpressAd(const ExpressAdInfo& info) override {
        calls.push_back(info.Code + "@" + std::to_string(info.Top));
    }
    void HideBannerAd(const BannerAdInfo* info) override { calls.emplace_back(info ? "hide one" : "hide banners"); }
    void HideExpressAd(const ExpressAdInfo* info) override { calls.emplace_back(info ? "hide one" : "hide express"); }

    void ShowRewardedVideoAd(const RewardAdInfo& info) override {
        calls.push_back(info.Code);
        // Keeps the rule's version of the record, so a test can fire the callbacks that the rule
        // passed on or exchanged.
        video = info;
    }

    // Two ads tie at 9; the report test expects the one listed first.
    LoadedAds GetRewardLoadedInfo() override { return std::vector<AdPlayInfo>{{"low", 5}, {"best", 9}, {"tied", 9}}; }

    RewardAdInfo video;
};

constexpr char kUnits[] = R"({
    "bannerads": [{"code": "b0"}, {"code": "b1"}],
    "expressads": [{"code": "e0"}, {"code": "e1"}],
    "rewardads": [{"code": "r0"}, {"code": "r1"}],
    "interstitialads": [{"code": "i0", "ecpm": 20}, {"code": "i1", "ecpm": 50}, {"code": "i2", "ecpm": 5}]})";

class AdRules : public SdkTest {
protected:
    Texts Calls() { return std::exchange(host.calls, {}); }

    // Runs after the base constructor has booted the SDK, and before Start, so the launch already
    // uses this host.
    AdHost& host = ScriptedHost::Install<AdHost>();
    IRule& rule = Tavo::Rule();
};

TEST_F(AdRules, AnInterstitialIsPickedByTheAverageEcpmOrByPosition) {
    Start(kUnits);
    const struct {
        double average;
        const char* unit;
    } cases[] = {{20, "i0"}, {29.9, "i1"}, {60, "i2"}};
    // An average of 20 is met by i0 exactly, 29.9 needs the 50 of i1, and 60 is above all three
    // and ends at i2, the last and lowest.
    for (const auto& [average, unit] : cases) {
        Tavo::Account().SetEcpmAve(average);
        rule.InterstitialRule().Show({});
        EXPECT_EQ(Calls(), Texts{unit}) << average;
    }
    // Positions count from zero. Both 3 and -1 lie outside the three units and give the first one.
    for (const int position : {1, 2, 3, -1}) rule.InterstitialRule().ShowByPosition(position);
    EXPECT_EQ(Calls(), (Texts{"i1", "i2", "i0", "i0"}));

    // The unit without a code is not used, though position 1 would point at it.
    Deliver(R"({"interstitialads": [{"code": "any", "ecpm": -1}, {"code": "", "ecpm": 100}]})");
    rule.InterstitialRule().ShowByPosition(1);
    EXPECT_EQ(Calls(), Texts{"any"});
}

TEST_F(AdRules, AVideoKeepsItsErrorCallbackUnlessTheRulePicksTheUnit) {
    Start(kUnits);
    int errors = 0;
    const RewardAdInfo info{.Error = [&] { ++errors; }, .Title = "title"};
    // A chosen position passes the caller's error callback on to the host.
    rule.RewardRule().ShowByPosition(1, info);
    host.video.Error();
    EXPECT_EQ(errors, 1);

    // When the rule picks the unit, its own error handler takes the place of the caller's: the
    // count stays at 1 and the failure goes to the log. Other fields, such as the title, are kept.
    rule.RewardRule().Show(info);
    host.video.Error();
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(log.Contains("RewardRule::showNext::error->r0"));
    EXPECT_EQ(host.video.Title, "title");
    EXPECT_EQ(Calls(), (Texts{"r1", "r0"}));
}

TEST_F(AdRules, BannersAndExpressAdsTakeTheFirstUnitUnlessTheyNameOne) {
    Start(kUnits);
    ExpressAdInfo express;
    express.Top = 900;
    rule.ExpressRule().Show(express);
    express.Code = "own";
    rule.ExpressRule().Show(express);
    rule.BannerRule().Show({});
    // Closing all passes no record, which the host notes as hiding the whole kind.
    rule.ExpressRule().CloseAll();
    rule.BannerRule().CloseAll();
    EXPECT_EQ(Calls(), (Texts{"e0@900", "own@900", "b0", "hide express", "hide banners"}));
}

TEST_F(AdRules, WithoutUnitsNothingIsShownAndALoadAheadWaits) {
    Start(R"({"rewardads": [], "expressads": "broken"})");
    rule.BannerRule().Show({});
    rule.ExpressRule().Show({});
    rule.InterstitialRule().Show({});
    rule.InterstitialRule().ShowByPosition(0);
    rule.RewardRule().Show({});
    rule.RewardRule().ShowByPosition(0, {});
    rule.InterstitialRule().PreLoad();
    rule.ExpressRule().PreLoad();
    rule.RewardRule().PreLoad();
    EXPECT_EQ(Calls(), Texts{});
    // Nine requests found no unit, yet this message is logged once.
    EXPECT_EQ(log.Count("广告位配置出错"), 1);

    Deliver(kUnits);
    // The waiting express and interstitial loads run when units arrive, with no new request. The
    // reward preload isn't made up for.
    EXPECT_EQ(Calls(), (Texts{"load e0", "load i0"}));
    Deliver(kUnits);
    // A waiting load is used up by the first good configuration; a later one doesn't repeat it.
    EXPECT_EQ(Calls(), Texts{});
    rule.BannerRule().PreLoad();
    rule.InterstitialRule().PreLoad();
    EXPECT_EQ(Calls(), (Texts{"load b0", "load i0"}));
}

TEST_F(AdRules, AnImpressionIsReportedAfterTheLoginAndTheReplyGoesIntoTheAccount) {
    Start(kUnits);
    // Written in the order in which the request is encoded, so the same text serves as input and
    // as expected output.
    const std::string fields =
        R"({"sourceId":"s","ecpm":1.5,"stgId":"g","adSourceType":4,"adPositionType":2,)"
        R"("sessionId":"n","adCodeId":"c","adAppPackageName":"p","isRewardVerify":true,"isSameResource":true,"isClick":true)";
    const auto impression = FromJsonText<AdPlayInfo>(fields + "}");
    server.loggedIn = false;
    // Dropped and not queued: after the login only the second call is found at the server.
    rule.ReportAdInfo(impression, false);
    server.loggedIn = true;
    rule.ReportAdInfo(impression, false);
    ASSERT_EQ(server.reports.size(), 1u);
    EXPECT_EQ(ToJsonText(server.reports[0]), fields + R"(,"isPreLoad":false})");
    EXPECT_EQ(Tavo::Account().EcpmAve(), 29.9);

    // Plays the server's reply; PlayerValue becomes the average ecpm that picks interstitials.
    server.accept({.PlayerValue = 80, .todayVideoCount = 3, .roi = 0.5});
    EXPECT_EQ(Tavo::Account().EcpmAve(), 80);
    EXPECT_EQ(Tavo::Account().TodayVideoCount(), 3);
    EXPECT_EQ(Tavo::Account().ROI(), 0.5);
}

TEST_F(AdRules, TheBestLoadedAdIsReportedOnce) {
    Start(kUnits);
    // The test connects the handler itself, then raises the event twice to show that the same
    // loaded ad isn't reported again.
    On(EventDefine::TAVO_PRELOAD_OVER, {&Sdk::Instance().rule, &TavoRule::OnRewardLoad});
    for (int i = 0; i < 2; ++i)
        App::GetSystem<IEventManager>()->DispatchNow(EventDefine::TAVO_PRELOAD_OVER, std::string("0"));
    ASSERT_EQ(server.reports.size(), 1u);
    EXPECT_EQ(server.reports[0].sourceId, "best");
    EXPECT_TRUE(server.reports[0].isPreLoad);
}

}  // namespace
}  // namespace tessaly
