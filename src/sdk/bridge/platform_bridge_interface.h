#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/events/event.h"
#include "protocol/ad_play_info.h"
#include "sdk/bridge/ad_records.h"
#include "sdk/bridge/host_records.h"
#include "sdk/host_data.h"

namespace tessaly {

using AuthCallback = std::function<void(bool success, const std::string& authCode)>;
using OutcomeCallback = std::function<void(bool success)>;

// The impressions that the host holds ready for one kind of ad; nothing when it does not say.
using LoadedAds = std::optional<std::vector<AdPlayInfo>>;

// The pages of OpenAgreement.
namespace AgreementPage {
inline constexpr char kUser[] = "1";
inline constexpr char kPrivacy[] = "2";
inline constexpr char kMember[] = "3";
inline constexpr char kRenewal[] = "4";
}  // namespace AgreementPage

// Everything that the game can ask of its host. A bridge copies the requests that it answers later. Callbacks run on
// the main thread, possibly before the call returns, possibly after the caller's window has closed, possibly never.
class IPlatformBridge {
public:
    virtual ~IPlatformBridge() = default;

    // The device and the host application.
    virtual std::optional<PackageInfo> GetPackInfo(const std::string& packageName) = 0;
    virtual void CallBridge(const CallBridgeInfo& info) = 0;
    virtual std::optional<std::string> CallBridgeDirect(const CallBridgeInfo& info) = 0;
    virtual void ShowToast(const std::string& text) = 0;
    virtual void Exit() = 0;
    virtual void Vibrate(int time) = 0;
    virtual void SetClipboardData(const SetClipboardInfo& info) = 0;
    virtual std::optional<std::string> GetClipboardData() = 0;
    virtual void DownloadApp(const DownLoadAppInfo& info) = 0;
    virtual bool JumpOtherApp(const std::string& appId) = 0;
    virtual std::optional<std::map<std::string, bool>> CheckAppInstall(
        const std::vector<std::string>& packageNames) = 0;
    virtual bool CheckAppInstall(const std::string& packageName) = 0;
    virtual bool CheckFileIsExist(const std::string& path) = 0;
    virtual void BanScreenshot() = 0;
    virtual void OpenScreenshot() = 0;
    virtual void ShowWeb(const std::string& url) = 0;
    virtual void InstallAPKByLocalPath(const std::string& path) = 0;
    virtual std::optional<std::vector<LocalApkFileInfo>> GetLocalAPKFileInfo(std::int64_t beginTime) = 0;

    // Accounts and payments. The texts of Auth, Pay and Sign are opaque, and must never be logged.
    virtual void LoginPlatform(const LoginPlatformInfo& info) = 0;
    virtual void Auth(const std::string& authInfo, AuthCallback callback) = 0;
    virtual void Pay(const std::string& payInfo, OutcomeCallback callback) = 0;
    virtual void Sign(const std::string& signInfo, OutcomeCallback callback) = 0;

    // The host's services.
    virtual void EnterGameFlag() = 0;
    virtual void GetABTestGroup(const ABTestGroupInfo& info) = 0;
    virtual void GetABTestConfig(const ABTestConfigInfo& info) = 0;
    virtual void ReportTransformLevel(int scene) = 0;
    virtual void OpenAgreement(const std::string& scene) = 0;
    virtual void ReportSafeData() = 0;
    virtual void SyncEcpmAve(float ecpmAve) = 0;
    virtual std::optional<std::string> GetUserCity() = 0;
    virtual bool IsAdUser() = 0;
    virtual bool Logout() = 0;
    virtual bool FeedBack() = 0;
    virtual void reportEventByShenCe(const std::string& eventName, const std::string& eventProp) = 0;

    // Ads. Where the request is a pointer, null stands for every unit of that kind.
    virtual void LoadBannerAd(const BannerAdInfo& info) = 0;
    virtual bool IsBannerAdShowing(const BannerAdInfo* info) = 0;
    virtual void ShowBannerAd(const BannerAdInfo& info) = 0;
    virtual void HideBannerAd(const BannerAdInfo* info) = 0;
    virtual LoadedAds GetBannerLoadedInfo() = 0;
    virtual void LoadInterstitialAd(const InterstitialAdInfo& info) = 0;
    virtual void ShowInterstitialAd(const InterstitialAdInfo& info) = 0;
    virtual LoadedAds GetInterstitialLoadedInfo() = 0;
    virtual void ShowSplashAd(const SplashAdInfo& info) = 0;
    virtual LoadedAds GetSplashLoadedInfo() = 0;
    virtual void LoadRewardVideoAd(const RewardAdInfo& info) = 0;
    virtual void ShowRewardedVideoAd(const RewardAdInfo& info) = 0;
    virtual void ShowCustomtoast(const std::string& message, const std::string& title) = 0;
    virtual void ShowVideoToast(const std::string& message) = 0;
    virtual LoadedAds GetRewardLoadedInfo() = 0;
    virtual void LoadFullScreenVideoAd(const FullVideoAdInfo& info) = 0;
    virtual void ShowFullScreenVideo(const FullVideoAdInfo& info) = 0;
    virtual void LoadExpressAd(const ExpressAdInfo& info) = 0;
    virtual void ShowExpressAd(const ExpressAdInfo& info) = 0;
    virtual void HideExpressAd(const ExpressAdInfo* info) = 0;
    virtual LoadedAds GetExpressLoadedInfo() = 0;
};

// A bridge that really answers: to a native host, or as a stand-in for one.
class IBridgeVariant : public IPlatformBridge {
public:
    // Gets the host data, hands it to `complete` if that is set, and then gets the remote configuration.
    virtual void init(CompleteDelegate complete) = 0;
};

namespace EventDefine {

// The host has loaded a rewarded video; it carries the host's code.
inline constexpr BusEvent<std::string> TAVO_PRELOAD_OVER{802};
// The game has come back to the front.
inline constexpr BusEvent<> TAVO_PLATFORM_ONSHOW{803};
// The game has gone to the back.
inline constexpr BusEvent<> TAVO_PLATFORM_ONHIDE{804};
// A download of an app has failed; it carries the app's id.
inline constexpr BusEvent<std::string> TAVO_PLATFORM_DOWNLOADAPP_FAIL{805};
// How far a download of an app has come.
inline constexpr BusEvent<DownLoadAppProgressInfo> TAVO_PLATFORM_DOWNLOADAPP_PROGRESS{806};

}  // namespace EventDefine

}  // namespace tessaly
