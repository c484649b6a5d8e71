#pragma once

#include <functional>
#include <string>

#include "sdk/bridge/ad_records.h"
#include "sdk/bridge/android/base_android_bridge.h"
#include "sdk/bridge/platform_bridge_interface.h"

namespace tessaly {

// The bridge to a host that ships without ads. No ad request reaches the host, and none is answered, except that a
// rewarded video is granted after a moment and reported with a simulated impression.
class PlatformBridgeForAndroidNoAD final : public BaseAndroidBridge {
public:
    static constexpr char TAG[] = "PlatformBridgeForAndroidNoAD";
    static constexpr float kVideoSeconds = 0.8F;

    PlatformBridgeForAndroidNoAD() : BaseAndroidBridge(TAG) {}

    void ShowRewardedVideoAd(const RewardAdInfo& info) override;

    // Have the host open the payment links of the SdkSettings; an empty link is logged, and nothing is sent. The host
    // does not answer, so the callback never runs.
    void OpenPayAndAuthorization(const std::function<void()>& callback = {});
    void OpenAuthorization(const std::function<void()>& callback = {});

    void LoadBannerAd(const BannerAdInfo&) override { Note("LoadBannerAd-> BannerAdInfo"); }
    void ShowBannerAd(const BannerAdInfo&) override { Note("ShowBannerAd-> BannerAdInfo"); }
    void ShowSplashAd(const SplashAdInfo& info) override { Note("ShowSplashAd-> ", info.Code); }

    void HideBannerAd(const BannerAdInfo*) override {}
    void LoadInterstitialAd(const InterstitialAdInfo&) override {}
    void ShowInterstitialAd(const InterstitialAdInfo&) override {}
    void LoadRewardVideoAd(const RewardAdInfo&) override {}
    void LoadFullScreenVideoAd(const FullVideoAdInfo&) override {}
    void ShowFullScreenVideo(const FullVideoAdInfo&) override {}
    void LoadExpressAd(const ExpressAdInfo&) override {}
    void ShowExpressAd(const ExpressAdInfo&) override {}
    void HideExpressAd(const ExpressAdInfo*) override {}

    bool IsBannerAdShowing(const BannerAdInfo*) override { return false; }
    LoadedAds GetBannerLoadedInfo() override { return {}; }
    LoadedAds GetInterstitialLoadedInfo() override { return {}; }
    LoadedAds GetSplashLoadedInfo() override { return {}; }
    LoadedAds GetRewardLoadedInfo() override { return {}; }
    LoadedAds GetExpressLoadedInfo() override { return {}; }

private:
    void OpenPaymentLink(std::string_view operation, const std::string& link);
};

}  // namespace tessaly
