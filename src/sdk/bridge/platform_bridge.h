#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/bridge/ad_records.h"
#include "sdk/bridge/host_records.h"
#include "sdk/bridge/platform_bridge_interface.h"
#include "sdk/host_data.h"
#include "sdk/sdk_settings.h"

namespace tessaly {

// The bridge that the game holds. It chooses a variant and passes every call on to it unchanged, so that no caller
// notices when the variant changes.
class PlatformBridge final : public IPlatformBridge {
public:
    static constexpr char TAG[] = "PlatformBridge";

    // The settings must outlive the bridge. They are read when a variant is made.
    explicit PlatformBridge(const SdkSettings& settings) : settings(settings) {}

    // Starts the host's variant, or the off-device one where the settings name no host.
    void init(CompleteDelegate complete);

    // Changes to the ad-free variant and starts it without a completion.
    void transToNoAd();

    // Sends every later call to `variant`, without starting it. The variants before it stay alive, since the host may
    // still answer them.
    void Install(std::unique_ptr<IBridgeVariant> variant);

    [[nodiscard]] bool IsEditor() const;
    [[nodiscard]] static bool IsAndroid();
    [[nodiscard]] static bool IsIOS();

    std::optional<PackageInfo> GetPackInfo(const std::string& packageName) override;
    void CallBridge(const CallBridgeInfo& info) override;
    std::optional<std::string> CallBridgeDirect(const CallBridgeInfo& info) override;
    void ShowToast(const std::string& text) override;
    void Exit() override;
    void Vibrate(int time) override;
    void SetClipboardData(const SetClipboardInfo& info) override;
    std::optional<std::string> GetClipboardData() override;
    void DownloadApp(const DownLoadAppInfo& info) override;
    bool JumpOtherApp(const std::string& appId) override;
    std::optional<std::map<std::string, bool>> CheckAppInstall(const std::vector<std::string>& packageNames) override;
    bool CheckAppInstall(const std::string& packageName) override;
    bool CheckFileIsExist(const std::string& path) override;
    void BanScreenshot() override;
    void OpenScreenshot() override;
    void ShowWeb(const std::string& url) override;
    void InstallAPKByLocalPath(const std::string& path) override;
    std::optional<std::vector<LocalApkFileInfo>> GetLocalAPKFileInfo(std::int64_t beginTime) override;
    void LoginPlatform(const LoginPlatformInfo& info) override;
    void Auth(const std::string& authInfo, AuthCallback callback) override;
    void Pay(const std::string& payInfo, OutcomeCallback callback) override;
    void Sign(const std::string& signInfo, OutcomeCallback callback) override;
    void EnterGameFlag() override;
    void GetABTestGroup(const ABTestGroupInfo& info) override;
    void GetABTestConfig(const ABTestConfigInfo& info) override;
    void ReportTransformLevel(int scene) override;
    void OpenAgreement(const std::string& scene) override;
    void ReportSafeData() override;
    void SyncEcpmAve(float ecpmAve) override;
    std::optional<std::string> GetUserCity() override;
    bool IsAdUser() override;
    bool Logout() override;
    bool FeedBack() override;
    void reportEventByShenCe(const std::string& eventName, const std::string& eventProp) override;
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
    void ShowCustomtoast(const std::string& message, const std::string& title) override;
    void ShowVideoToast(const std::string& message) override;
    LoadedAds GetRewardLoadedInfo() override;
    void LoadFullScreenVideoAd(const FullVideoAdInfo& info) override;
    void ShowFullScreenVideo(const FullVideoAdInfo& info) override;
    void LoadExpressAd(const ExpressAdInfo& info) override;
    void ShowExpressAd(const ExpressAdInfo& info) override;
    void HideExpressAd(const ExpressAdInfo* info) override;
    LoadedAds GetExpressLoadedInfo() override;

private:
    IBridgeVariant& Variant();

    const SdkSettings& settings;
    std::vector<std::unique_ptr<IBridgeVariant>> variants;  // The last one is in use.
};

}  // namespace tessaly
