#include "sdk/bridge/platform_bridge_for_editor.h"

#include <fmt/core.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/core/log_util.h"
#include "framework/timers/time_manager.h"
#include "platform/base/port.h"
#include "platform/base/record.h"
#include "platform/engine/engine.h"
#include "sdk/bridge/ad_records.h"
#include "sdk/bridge/host_records.h"
#include "sdk/bridge/platform_bridge_interface.h"
#include "sdk/bridge/simulated_video.h"
#include "sdk/bridge/tavo_common_config.h"
#include "sdk/bridge/toast_port.h"
#include "sdk/host_data.h"
#include "sdk/sdk.h"

namespace tessaly {
namespace {

constexpr char kPlayMoneyAuthCode[] = "play-money";

void Note(std::string_view text, std::string_view value = {}) {
    LogUtil::Log(fmt::format("{}::{}{}", PlatformBridgeForEditor::TAG, text, value));
}

void NoteAd(std::string_view operation, const AdInfoBase* info) {
    Note(fmt::format("{}-> ", operation), info != nullptr ? info->Code : "");
}

void After(float seconds, std::function<void()> answer) {
    if (answer) TimeManager::Start(seconds, std::move(answer));
}

// Takes about as long as a host would.
void Shortly(std::function<void()> answer) {
    constexpr int kLeastMilliseconds = 20;
    constexpr int kMostMilliseconds = 999;
    const int milliseconds = engine::Rng().Range(kLeastMilliseconds, kMostMilliseconds + 1);
    After(static_cast<float>(milliseconds) / 1000, std::move(answer));
}

void AnswerAsPaymentApp(OutcomeCallback callback) {
    if (!callback) return;
    if (Sdk::Instance().settings.playMoney) {
        Shortly([callback = std::move(callback)] { callback(true); });
    } else {
        callback(false);
    }
}

}  // namespace

void PlatformBridgeForEditor::init(CompleteDelegate complete) {
    Shortly([complete = std::move(complete)] {
        if (complete) complete(TavoCommonConfig::DEBUG_GLOBALDATA());
        Sdk::Instance().TakeConfig(TavoCommonConfig::DebugRemoteConfig());
    });
}

void PlatformBridgeForEditor::LoginPlatform(const LoginPlatformInfo& info) {
    Note("LoginTavo->");
    Shortly([info] {
        PlatformData account = TavoCommonConfig::DebugPlatform();
        account.type = info.PlatformType;
        Sdk::Instance().account.BindPlatformData(info.PlatformType, account);
        if (info.LoginSuccess) info.LoginSuccess(account);
    });
}

void PlatformBridgeForEditor::Auth(const std::string&, AuthCallback callback) {
    if (!callback) return;
    AnswerAsPaymentApp(
        [callback = std::move(callback)](bool success) { callback(success, success ? kPlayMoneyAuthCode : ""); });
}

void PlatformBridgeForEditor::Pay(const std::string&, OutcomeCallback callback) {
    AnswerAsPaymentApp(std::move(callback));
}

void PlatformBridgeForEditor::Sign(const std::string&, OutcomeCallback callback) {
    AnswerAsPaymentApp(std::move(callback));
}

void PlatformBridgeForEditor::ShowRewardedVideoAd(const RewardAdInfo& info) {
    Note("createRewardedVideoAd->播放视频广告: ", ToJsonText(std::map<std::string, std::string>{{"id", info.Code}}));
    After(kVideoSeconds, [info] {
        SimulatedVideo::PlayThrough(info);
        if (info.AdPlayInfo) info.AdPlayInfo({});
        Sdk::Instance().rule.ReportAdInfo(SimulatedVideo::Impression(), false);
    });
}

void PlatformBridgeForEditor::LoadInterstitialAd(const InterstitialAdInfo& info) {
    NoteAd("LoadInterstitialAd", &info);
    After(kInterstitialLoadSeconds, info.LoadSuccess);
}

void PlatformBridgeForEditor::ShowInterstitialAd(const InterstitialAdInfo& info) {
    NoteAd("ShowInterstitialAd", &info);
    After(kInterstitialSeconds, info.Close);
}

void PlatformBridgeForEditor::Exit() {
    engine::Engine::Current().RequestQuit();
}

void PlatformBridgeForEditor::ShowToast(const std::string& text) {
    Note("ShowToast->:", text);
    if (auto* toasts = Port<IToastPort>::Find()) toasts->Show(text);
}

void PlatformBridgeForEditor::SetClipboardData(const SetClipboardInfo& info) {
    const bool copied = engine::Engine::Current().SetClipboardText(info.data);
    Note("SetClipboardData->:", copied ? "copied" : "refused");
    const auto& answer = copied ? info.Success : info.Fail;
    if (answer) answer();
}

std::optional<std::string> PlatformBridgeForEditor::GetClipboardData() {
    return engine::Engine::Current().ClipboardText();
}

void PlatformBridgeForEditor::OpenAgreement(const std::string&) {
    ShowToast("协议页面由手机端提供，桌面版暂无");
}

bool PlatformBridgeForEditor::Logout() {
    ShowToast("注销账号由手机端提供，桌面版暂无");
    return false;
}

bool PlatformBridgeForEditor::FeedBack() {
    ShowToast("反馈页面由手机端提供，桌面版暂无");
    return false;
}

void PlatformBridgeForEditor::reportEventByShenCe(const std::string& eventName, const std::string& eventProp) {
    Note("reportEvent->打点数据上报:", eventName + " : " + eventProp);
}

void PlatformBridgeForEditor::LoadBannerAd(const BannerAdInfo& info) {
    NoteAd("LoadBannerAd", &info);
}

void PlatformBridgeForEditor::ShowBannerAd(const BannerAdInfo& info) {
    NoteAd("ShowBannerAd", &info);
}

void PlatformBridgeForEditor::HideBannerAd(const BannerAdInfo* info) {
    NoteAd("HideBannerAd", info);
}

void PlatformBridgeForEditor::LoadSplashAd(const SplashAdInfo& info) {
    NoteAd("LoadSplashAd", &info);
}

void PlatformBridgeForEditor::ShowSplashAd(const SplashAdInfo& info) {
    NoteAd("ShowSplashAd", &info);
}

void PlatformBridgeForEditor::LoadRewardVideoAd(const RewardAdInfo& info) {
    NoteAd("LoadRewardVideoAd", &info);
}

void PlatformBridgeForEditor::LoadFullScreenVideoAd(const FullVideoAdInfo& info) {
    NoteAd("LoadFullScreenVideoAd", &info);
}

void PlatformBridgeForEditor::ShowFullScreenVideo(const FullVideoAdInfo& info) {
    NoteAd("ShowFullScreenVideo", &info);
}

void PlatformBridgeForEditor::LoadExpressAd(const ExpressAdInfo& info) {
    NoteAd("LoadExpressAd", &info);
}

void PlatformBridgeForEditor::ShowExpressAd(const ExpressAdInfo& info) {
    NoteAd("ShowExpressAd", &info);
}

void PlatformBridgeForEditor::HideExpressAd(const ExpressAdInfo* info) {
    NoteAd("HideExpressAd", info);
}

void PlatformBridgeForEditor::GetAuthCode(const std::function<void(const std::string&)>& callback) {
    if (callback) callback("");
}

void PlatformBridgeForEditor::OpenAuthorization(const std::function<void()>& callback) {
    if (callback) callback();
}

}  // namespace tessaly
