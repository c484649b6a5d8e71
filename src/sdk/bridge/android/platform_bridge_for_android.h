#pragma once

#include <map>
#include <string>

#include "platform/base/json.h"
#include "sdk/bridge/ad_records.h"
#include "sdk/bridge/android/base_android_bridge.h"
#include "sdk/bridge/platform_bridge_interface.h"
#include "sdk/host_data.h"

namespace tessaly {

// The bridge to a host that shows ads. The replies about an ad carry its unit's code in their name, so each unit
// answers its latest request. A load that the host cannot take calls LoadFail; a show that it cannot take, or answers
// unreadably, calls Error. A rewarded video that is answered unreadably waits for its close, which decides its reward.
class PlatformBridgeForAndroid final : public BaseAndroidBridge {
public:
    static constexpr char TAG[] = "PlatformBridgeForAndroid";

    PlatformBridgeForAndroid() : BaseAndroidBridge(TAG) {}

    void init(CompleteDelegate complete) override;
    // Reports the impressions of the splash ads that the host shows by itself.
    void initSplashAdInfo();

    void LoadBannerAd(const BannerAdInfo& info) override;
    bool IsBannerAdShowing(const BannerAdInfo* info) override;
    void ShowBannerAd(const BannerAdInfo& info) override;
    void HideBannerAd(const BannerAdInfo* info) override;
    LoadedAds GetBannerLoadedInfo() override;
    void LoadInterstitialAd(const InterstitialAdInfo& info) override;
    void ShowInterstitialAd(const InterstitialAdInfo& info) override;
    LoadedAds GetInterstitialLoadedInfo() override;
    void ShowSplashAd(const SplashAdInfo& info) override;
    LoadedAds GetSplashLoadedInfo() override;
    void LoadRewardVideoAd(const RewardAdInfo& info) override;
    void ShowRewardedVideoAd(const RewardAdInfo& info) override;
    LoadedAds GetRewardLoadedInfo() override;
    void LoadFullScreenVideoAd(const FullVideoAdInfo& info) override;
    void ShowFullScreenVideo(const FullVideoAdInfo& info) override;
    void LoadExpressAd(const ExpressAdInfo& info) override;
    void ShowExpressAd(const ExpressAdInfo& info) override;
    void HideExpressAd(const ExpressAdInfo* info) override;
    LoadedAds GetExpressLoadedInfo() override;

    // These send the unit's load replies to `info`.
    void addLoadBannerEvent(const BannerAdInfo& info);
    void addLoadInterstitialEvent(const InterstitialAdInfo& info);
    void addLoadRewardEvent(const RewardAdInfo& info);
    void addLoadFullVideoEvent(const FullVideoAdInfo& info);
    void addLoadExpressEvent(const ExpressAdInfo& info);

private:
    struct Showing;

    void ListenForLoad(const std::string& reply, AdCallback success, AdCallback failure);
    // Logs `logText` with the payload, and sends that. `failure` runs when the call fails.
    void Send(std::string_view logText, const std::string& message, const Json& payload,
              const AdCallback& failure = {});
    void Show(std::string_view logText, const std::string& message, const Json& payload, const Showing& showing);
    void OnShowReply(const std::string& text, const Showing& showing);
    // False when the text cannot be read.
    bool OnReport(const std::string& text, const Showing& showing);
    [[nodiscard]] LoadedAds LoadedInfo(std::string_view operation, const std::string& message);

    // By unit. A banner that the host closes by itself stays marked.
    std::map<std::string, bool> bannerShowingObj;
};

}  // namespace tessaly
