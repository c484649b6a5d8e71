#include "sdk/bridge/platform_bridge.h"

#include <fmt/core.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/log_util.h"
#include "sdk/bridge/ad_records.h"
#include "sdk/bridge/host_records.h"
#include "sdk/bridge/platform_bridge_for_editor.h"
#include "sdk/bridge/platform_bridge_interface.h"
#include "sdk/host_data.h"

namespace tessaly {

void PlatformBridge::init(CompleteDelegate complete) {
    Variant().init(std::move(complete));
}

void PlatformBridge::transToNoAd() {
    if (!settings.createAdFreeBridge) {
        LogUtil::LogWaring(fmt::format("{}::transToNoAd->this host has no ad-free bridge", TAG));
        return;
    }
    Install(settings.createAdFreeBridge());
    Variant().init(nullptr);
}

void PlatformBridge::Install(std::unique_ptr<IBridgeVariant> variant) {
    variants.push_back(std::move(variant));
}

IBridgeVariant& PlatformBridge::Variant() {
    if (variants.empty())
        Install(IsEditor() ? std::make_unique<PlatformBridgeForEditor>() : settings.createHostBridge());
    return *variants.back();
}

bool PlatformBridge::IsEditor() const {
    return !settings.createHostBridge;
}

bool PlatformBridge::IsAndroid() {
#ifdef __ANDROID__
    return true;
#else
    return false;
#endif
}

bool PlatformBridge::IsIOS() {
#ifdef __ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__
    return true;
#else
    return false;
#endif
}

std::optional<PackageInfo> PlatformBridge::GetPackInfo(const std::string& packageName) {
    return Variant().GetPackInfo(packageName);
}

void PlatformBridge::CallBridge(const CallBridgeInfo& info) {
    Variant().CallBridge(info);
}

std::optional<std::string> PlatformBridge::CallBridgeDirect(const CallBridgeInfo& info) {
    return Variant().CallBridgeDirect(info);
}

void PlatformBridge::ShowToast(const std::string& text) {
    Variant().ShowToast(text);
}

void PlatformBridge::Exit() {
    Variant().Exit();
}

void PlatformBridge::Vibrate(int time) {
    Variant().Vibrate(time);
}

void PlatformBridge::SetClipboardData(const SetClipboardInfo& info) {
    Variant().SetClipboardData(info);
}

std::optional<std::string> PlatformBridge::GetClipboardData() {
    return Variant().GetClipboardData();
}

void PlatformBridge::DownloadApp(const DownLoadAppInfo& info) {
    Variant().DownloadApp(info);
}

bool PlatformBridge::JumpOtherApp(const std::string& appId) {
    return Variant().JumpOtherApp(appId);
}

std::optional<std::map<std::string, bool>> PlatformBridge::CheckAppInstall(
    const std::vector<std::string>& packageNames) {
    return Variant().CheckAppInstall(packageNames);
}

bool PlatformBridge::CheckAppInstall(const std::string& packageName) {
    return Variant().CheckAppInstall(packageName);
}

bool PlatformBridge::CheckFileIsExist(const std::string& path) {
    return Variant().CheckFileIsExist(path);
}

void PlatformBridge::BanScreenshot() {
    Variant().BanScreenshot();
}

void PlatformBridge::OpenScreenshot() {
    Variant().OpenScreenshot();
}

void PlatformBridge::ShowWeb(const std::string& url) {
    Variant().ShowWeb(url);
}

void PlatformBridge::InstallAPKByLocalPath(const std::string& path) {
    Variant().InstallAPKByLocalPath(path);
}

std::optional<std::vector<LocalApkFileInfo>> PlatformBridge::GetLocalAPKFileInfo(std::int64_t beginTime) {
    return Variant().GetLocalAPKFileInfo(beginTime);
}

void PlatformBridge::LoginPlatform(const LoginPlatformInfo& info) {
    Variant().LoginPlatform(info);
}

void PlatformBridge::Auth(const std::string& authInfo, AuthCallback callback) {
    Variant().Auth(authInfo, std::move(callback));
}

void PlatformBridge::Pay(const std::string& payInfo, OutcomeCallback callback) {
    Variant().Pay(payInfo, std::move(callback));
}

void PlatformBridge::Sign(const std::string& signInfo, OutcomeCallback callback) {
    Variant().Sign(signInfo, std::move(callback));
}

void PlatformBridge::EnterGameFlag() {
    Variant().EnterGameFlag();
}

void PlatformBridge::GetABTestGroup(const ABTestGroupInfo& info) {
    Variant().GetABTestGroup(info);
}

void PlatformBridge::GetABTestConfig(const ABTestConfigInfo& info) {
    Variant().GetABTestConfig(info);
}

void PlatformBridge::ReportTransformLevel(int scene) {
    Variant().ReportTransformLevel(scene);
}

void PlatformBridge::OpenAgreement(const std::string& scene) {
    Variant().OpenAgreement(scene);
}

void PlatformBridge::ReportSafeData() {
    Variant().ReportSafeData();
}

void PlatformBridge::SyncEcpmAve(float ecpmAve) {
    Variant().SyncEcpmAve(ecpmAve);
}

std::optional<std::string> PlatformBridge::GetUserCity() {
    return Variant().GetUserCity();
}

bool PlatformBridge::IsAdUser() {
    return Variant().IsAdUser();
}

bool PlatformBridge::Logout() {
    return Variant().Logout();
}

bool PlatformBridge::FeedBack() {
    return Variant().FeedBack();
}

void PlatformBridge::reportEventByShenCe(const std::string& eventName, const std::string& eventProp) {
    Variant().reportEventByShenCe(eventName, eventProp);
}

void PlatformBridge::LoadBannerAd(const BannerAdInfo& info) {
    Variant().LoadBannerAd(info);
}

bool PlatformBridge::IsBannerAdShowing(const BannerAdInfo* info) {
    return Variant().IsBannerAdShowing(info);
}

void PlatformBridge::ShowBannerAd(const BannerAdInfo& info) {
    Variant().ShowBannerAd(info);
}

void PlatformBridge::HideBannerAd(const BannerAdInfo* info) {
    Variant().HideBannerAd(info);
}

LoadedAds PlatformBridge::GetBannerLoadedInfo() {
    return Variant().GetBannerLoadedInfo();
}

void PlatformBridge::LoadInterstitialAd(const InterstitialAdInfo& info) {
    Variant().LoadInterstitialAd(info);
}

void PlatformBridge::ShowInterstitialAd(const InterstitialAdInfo& info) {
    Variant().ShowInterstitialAd(info);
}

LoadedAds PlatformBridge::GetInterstitialLoadedInfo() {
    return Variant().GetInterstitialLoadedInfo();
}

void PlatformBridge::ShowSplashAd(const SplashAdInfo& info) {
    Variant().ShowSplashAd(info);
}

LoadedAds PlatformBridge::GetSplashLoadedInfo() {
    return Variant().GetSplashLoadedInfo();
}

void PlatformBridge::LoadRewardVideoAd(const RewardAdInfo& info) {
    Variant().LoadRewardVideoAd(info);
}

void PlatformBridge::ShowRewardedVideoAd(const RewardAdInfo& info) {
    Variant().ShowRewardedVideoAd(info);
}

void PlatformBridge::ShowCustomtoast(const std::string& message, const std::string& title) {
    Variant().ShowCustomtoast(message, title);
}

void PlatformBridge::ShowVideoToast(const std::string& message) {
    Variant().ShowVideoToast(message);
}

LoadedAds PlatformBridge::GetRewardLoadedInfo() {
    return Variant().GetRewardLoadedInfo();
}

void PlatformBridge::LoadFullScreenVideoAd(const FullVideoAdInfo& info) {
    Variant().LoadFullScreenVideoAd(info);
}

void PlatformBridge::ShowFullScreenVideo(const FullVideoAdInfo& info) {
    Variant().ShowFullScreenVideo(info);
}

void PlatformBridge::LoadExpressAd(const ExpressAdInfo& info) {
    Variant().LoadExpressAd(info);
}

void PlatformBridge::ShowExpressAd(const ExpressAdInfo& info) {
    Variant().ShowExpressAd(info);
}

void PlatformBridge::HideExpressAd(const ExpressAdInfo* info) {
    Variant().HideExpressAd(info);
}

LoadedAds PlatformBridge::GetExpressLoadedInfo() {
    return Variant().GetExpressLoadedInfo();
}

}  // namespace tessaly
