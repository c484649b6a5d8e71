#pragma once

#include <optional>

#include "platform/base/lifetime.h"
#include "protocol/ad_play_info.h"
#include "sdk/account.h"
#include "sdk/bridge/platform_bridge_interface.h"
#include "sdk/rule/rule.h"
#include "sdk/rule/unit_rules.h"
#include "sdk/tavo_config.h"

namespace tessaly {

// Holds the five rules and reports impressions through the IAdRevenueReporter port. Until init() the rules know no
// units.
class TavoRule final : public IRule {
public:
    TavoRule(IPlatformBridge& bridge, const TavoConfig& config, IAccount& account);

    void init();

    // Reports, as loaded ahead, the best rewarded video and the best interstitial that the host holds. Subscribed to
    // TAVO_PRELOAD_OVER, it runs once.
    void OnRewardLoad();
    // The earlier one wins a tie.
    [[nodiscard]] static std::optional<AdPlayInfo> getHighestByEcpm(const LoadedAds& infos);

    IBannerRule& BannerRule() override { return bannerRule; }
    IRewardRule& RewardRule() override { return rewardRule; }
    IFullVideoRule& FullVideoRule() override { return fullVideoRule; }
    IExpressRule& ExpressRule() override { return expressRule; }
    IInterstitialRule& InterstitialRule() override { return interstitialRule; }
    void ReportAdInfo(const AdPlayInfo& info, bool isPreLoad) override;
    void PreLoad(double) override {}

private:
    IPlatformBridge& bridge;
    IAccount& account;
    tessaly::BannerRule bannerRule;
    tessaly::RewardRule rewardRule;
    tessaly::FullVideoRule fullVideoRule;
    tessaly::ExpressRule expressRule;
    tessaly::InterstitialRule interstitialRule;
    Lifetime reports;
};

}  // namespace tessaly
