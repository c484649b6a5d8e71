/*
 * Tests when interstitial ads are shown by giving each test its own configuration and reading the
 * unit codes that the fake host records. The code tells which trigger fired: merge clears, idle
 * time, or a start or return to the front. Prepare has to come before the trigger, as it both
 * writes the configuration and empties the record.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <utility>

#include "game/ads/ab_group_mgr.h"
#include "game/ads/ad_conditions.h"
#include "game/ads/ad_manager.h"
#include "game/ads/auto_ad_mgr.h"
#include "game/ports/economy_ports.h"
#include "game/services_fixture.h"
#include "game/state/time_util.h"
#include "game/util/services.h"
#include "platform/base/port.h"
#include "platform/toolkit/stage.h"
#include "protocol/money.h"
#include "sdk/bridge/platform_bridge_interface.h"
#include "sdk/sdk.h"

namespace tessaly {
namespace {

class DisplayAds : public ServicesFixture {
protected:
    // The three interstitial units, these further members, and a player who may see them.
    void Prepare(std::string_view members) {
        // Doubled braces stand for single ones in fmt. The members go inside the outer object
        // after a comma, so they must be at least one JSON member without braces around it.
        Configure(fmt::format(R"({{"interstitialads":[{{"code":"clears"}},{{"code":"idle"}},{{"code":"hot"}}],{}}})",
                              members));
        Sdk::Instance().globalData->marketingPlatform = "shop";
        // Two yuan is 200 hundredths, exactly the least that lets an ad through.
        Player().SetMoney(Money::Yuan(2));
        Player().SetLevel(2);
        // Lets whatever the setup set off run now, so that clearing the record also removes ads
        // shown by it.
        Step();
        host->interstitials.clear();
    }
};

TEST_F(DisplayAds, AnInterstitialNeedsMoneyALowEcpmAndNoMemberOffer) {
    struct Offer : IMemberOfferPort {
        bool open = false;
        bool IsOfferOpen() const override { return open; }
    } offer;
    // Connects the offer for this scope; offer is declared first and so outlives the plug.
    const Port<IMemberOfferPort>::Plug plug(offer);
    // The first row meets both limits exactly, and the next two miss one each: 199 is one
    // hundredth short, and 50.1 exceeds 50. A threshold that is not a number behaves as 300, so
    // 300 still shows an ad and 301 does not.
    const struct {
        const char* threshold;
        std::int64_t money;  // Hundredths.
        double ecpm;
        bool offerOpen, shown;
    } cases[] = {{"50", 200, 50, false, true}, {"50", 199, 50, false, false},        {"50", 200, 50.1, false, false},
                 {"50", 200, 0, true, false},  {R"("many")", 200, 300, false, true}, {"null", 200, 301, false, false}};
    for (const auto& [threshold, money, ecpm, offerOpen, shown] : cases) {
        Prepare(fmt::format(R"("ShowInterstitialThreshold":{})", threshold));
        Player().SetMoney(Money::Hundredths(money));
        Player().userNearestEcpm20 = ecpm;
        offer.open = offerOpen;
        ADManager::ShowInterstitial(InterstitialAdPositionID::TimeLoop);
        EXPECT_EQ(host->interstitials, shown ? Texts{"idle"} : Texts{}) << threshold << " " << money << " " << ecpm;
    }
}

TEST_F(DisplayAds, TheFirstDaySparesTheLobbyButNotTheReturnToTheFront) {
    Prepare(R"("abtest":{"lqdkp":{"default":1}})");
    // Creation at this moment puts the player in the first day.
    Player().CreateTime = GameMgr::Instance().NowTime();
    Player().userNearestEcpm20 = 250;
    ADManager::OnAppStart();
    EXPECT_EQ(host->interstitials, Texts{});
    EXPECT_EQ(ShowSplashCondition().GetMinEcpm(), 200);
    Events().DispatchNow(EventDefine::TAVO_PLATFORM_ONSHOW);
    EXPECT_EQ(host->interstitials, Texts{"hot"});

    // Two days back is outside the first day at whatever hour the test runs.
    Player().CreateTime -= 2 * TimeUtil::kDayMs;
    ADManager::OnAppStart();
    EXPECT_EQ(host->interstitials, (Texts{"hot", "hot"}));
    EXPECT_EQ(ShowSplashCondition().GetMinEcpm(), -1);
}

TEST_F(DisplayAds, ASwitchTakesTheGroupsValueThenTheDefault) {
    // With group 3, own takes its 0, since zero is a real value and not a gap to be filled by the
    // default. shared has no entry for 3 and takes the default 1; none has neither, bad has a list
    // for a number, and both give 0.
    Prepare(R"("abtest":{"own":{"3":0,"default":1},"shared":{"2":5,"default":1},"none":{"2":5},"bad":{"3":[]}})");
    Sdk::Instance().globalData->umsGroup = 3;
    for (const auto& [key, value] : {std::pair{"own", 0}, {"shared", 1}, {"none", 0}, {"bad", 0}, {"absent", 0}}) {
        EXPECT_EQ(ABGroupMgr::Instance().getConfigByKey(key), value) << key;
    }
    EXPECT_EQ(log.Count("ABGroupMgr::getConfigByKey->没有对应配置"), 1);
}

TEST_F(DisplayAds, ClearsAreCountedByThePlatformsEntryOrTheFallback) {
    const auto clear = [](int times) {
        while (times-- > 0) AutoAdMgr::Instance().AddMergeCNT();
    };
    // The entry for shop is used although it is not an object. Falling through to "0", where one
    // clear is enough, would have shown ads here.
    Prepare(R"("interad_channel":{"shop":1,"0":{"interad_mergecnt":1}})");
    clear(3);
    EXPECT_EQ(host->interstitials, Texts{});
    // Without an entry for shop, "0" applies: eight clears hold two full threes, so two ads are
    // shown.
    Prepare(R"("interad_channel":{"0":{"interad_mergecnt":3}})");
    clear(8);
    EXPECT_EQ(host->interstitials, (Texts{"clears", "clears"}));
}

TEST_F(DisplayAds, IdleSecondsCountFromLevelTwoAndATapStartsThemAgain) {
    Prepare(R"("interad_channel":{"shop":{"interad_loopdelay":10},"0":{"interad_loopdelay":1}})");
    Player().SetLevel(1);
    AutoAdMgr::Instance().StartInterAdLoop();
    Wait(12);
    Player().SetLevel(2);
    AutoAdMgr::Instance().StartInterAdLoop();
    // Starting again must not add a second loop, which could bring the ad on before ten seconds
    // are up.
    AutoAdMgr::Instance().StartInterAdLoop();
    Wait(9.5);
    // The tap comes half a second before the ad is due and starts the ten seconds again: nine more
    // show nothing, and the tenth shows the ad.
    toolkit::Stage::Current().Tap({300, 300});
    Wait(9);
    EXPECT_EQ(host->interstitials, Texts{});
    Wait(1);
    EXPECT_EQ(host->interstitials, Texts{"idle"});

    // With this switch at 1 and no interad_channel, twelve idle seconds show nothing.
    Prepare(R"("abtest":{"sjcp":{"default":1}})");
    Wait(12);
    EXPECT_EQ(host->interstitials, Texts{});
}

}  // namespace
}  // namespace tessaly
