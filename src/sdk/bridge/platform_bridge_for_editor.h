#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sdk/bridge/ad_records.h"
#include "sdk/bridge/host_records.h"
#include "sdk/bridge/platform_bridge_interface.h"
#include "sdk/host_data.h"

namespace tessaly {

// Stands in for the host off the phone. It answers with fixed data and simulates the login and the ads with timers,
// which nothing cancels; the rest it logs or ignores. It moves no money: authorising, paying and signing are refused,
// unless SdkSettings::playMoney says that there is none to move. Even then a payment or a signing goes through only
// once the player has confirmed it on the sheet of IPaymentSheetPort, which names the charge as the remote
// configuration's "member_terms" sell it. A test derives from it to script other answers.
class PlatformBridgeForEditor : public IBridgeVariant {
public:
    static constexpr char TAG[] = "PlatformBridgeForEditor";
    static constexpr float kVideoSeconds = 6.8f;
    static constexpr float kInterstitialLoadSeconds = 3;
    static constexpr float kInterstitialSeconds = 6;

    // Answered within a second.
    void init(CompleteDelegate complete) override;
    void LoginPlatform(const LoginPlatformInfo& info) override;
    void Auth(const std::string& authInfo, AuthCallback callback) override;
    void Pay(const std::string& payInfo, OutcomeCallback callback) override;
    void Sign(const std::string& signInfo, OutcomeCallback callback) override;

    // Answered after the times above.
    void ShowRewardedVideoAd(const RewardAdInfo& info) override;
    void LoadInterstitialAd(const InterstitialAdInfo& info) override;
    void ShowInterstitialAd(const InterstitialAdInfo& info) override;

    // Quits at the end of the frame.
    void Exit() override;
    // Logged, and shown through IToastPort.
    void ShowToast(const std::string& text) override;

    // The desktop's clipboard.
    void SetClipboardData(const SetClipboardInfo& info) override;
    std::optional<std::string> GetClipboardData() override;

    // These pages belong to a phone's host, so a toast says that there are none here.
    void OpenAgreement(const std::string& scene) override;
    bool Logout() override;
    bool FeedBack() override;

    // Only logged.
    void reportEventByShenCe(const std::string& eventName, const std::string& eventProp) override;
    void LoadBannerAd(const BannerAdInfo& info) override;
    void ShowBannerAd(const BannerAdInfo& info) override;
    void HideBannerAd(const BannerAdInfo* info) override;
    void ShowSplashAd(const SplashAdInfo& info) override;
    void LoadRewardVideoAd(const RewardAdInfo& info) override;
    void LoadFullScreenVideoAd(const FullVideoAdInfo& info) override;
    void ShowFullScreenVideo(const FullVideoAdInfo& info) override;
    void LoadExpressAd(const ExpressAdInfo& info) override;
    void ShowExpressAd(const ExpressAdInfo& info) override;
    void HideExpressAd(const ExpressAdInfo* info) override;

    // A fixed result.
    bool JumpOtherApp(const std::string&) override { return true; }
    bool IsAdUser() override { return true; }
    bool CheckAppInstall(const std::string&) override { return false; }
    bool CheckFileIsExist(const std::string&) override { return false; }
    bool IsBannerAdShowing(const BannerAdInfo*) override { return false; }
    std::optional<PackageInfo> GetPackInfo(const std::string&) override { return {}; }
    std::optional<std::string> CallBridgeDirect(const CallBridgeInfo&) override { return {}; }
    std::optional<std::map<std::string, bool>> CheckAppInstall(const std::vector<std::string>&) override { return {}; }
    std::optional<std::vector<LocalApkFileInfo>> GetLocalAPKFileInfo(std::int64_t) override { return {}; }
    std::optional<std::string> GetUserCity() override { return {}; }
    LoadedAds GetBannerLoadedInfo() override { return {}; }
    LoadedAds GetInterstitialLoadedInfo() override { return {}; }
    LoadedAds GetSplashLoadedInfo() override { return {}; }
    LoadedAds GetRewardLoadedInfo() override { return {}; }
    LoadedAds GetExpressLoadedInfo() override { return {}; }

    // Ignored: no callback is called.
    void CallBridge(const CallBridgeInfo&) override {}
    void Vibrate(int) override {}
    void DownloadApp(const DownLoadAppInfo&) override {}
    void BanScreenshot() override {}
    void OpenScreenshot() override {}
    void ShowWeb(const std::string&) override {}
    void InstallAPKByLocalPath(const std::string&) override {}
    void ShowCustomtoast(const std::string&, const std::string&) override {}
    void ShowVideoToast(const std::string&) override {}
    void EnterGameFlag() override {}
    void GetABTestGroup(const ABTestGroupInfo&) override {}
    void GetABTestConfig(const ABTestConfigInfo&) override {}
    void ReportTransformLevel(int) override {}
    void ReportSafeData() override {}
    void SyncEcpmAve(float) override {}

    // Outside the interface. The callbacks run at once.
    void GetAuthCode(const std::function<void(const std::string&)>& callback);
    void OpenAuthorization(const std::function<void()>& callback);
    void OpenPayAndAuthorization(const std::function<void()>& callback) { OpenAuthorization(callback); }
    [[nodiscard]] bool IsNetConnecting() const { return true; }
    void LoadSplashAd(const SplashAdInfo& info);
};

}  // namespace tessaly
