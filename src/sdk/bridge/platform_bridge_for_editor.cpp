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
#include "platform/base/text.h"
#include "platform/engine/engine.h"
#include "protocol/money.h"
#include "sdk/bridge/ad_records.h"
#include "sdk/bridge/host_records.h"
#include "sdk/bridge/payment_sheet_port.h"
#include "sdk/bridge/platform_bridge_interface.h"
#include "sdk/bridge/simulated_video.h"
#include "sdk/bridge/tavo_common_config.h"
#include "sdk/bridge/toast_port.h"
#include "sdk/host_data.h"
#include "sdk/sdk.h"
#include "sdk/tavo.h"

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

// The membership that the host's own configuration sells.
struct SoldTerms {
    Money pay_price;
    int pay_days = 0;
    Money sign_price;
    std::string sign_period;

    void Fields(RecordIo& io) {
        io("pay_price", pay_price)("pay_days", pay_days)("sign_price", sign_price)("sign_period", sign_period);
    }
};

// Nothing when the configuration leaves the price or the period open: a sheet never names an unknown amount.
std::optional<Charge> ChargeOf(bool renews) {
    const auto terms = Tavo::TavoConfig().Get<SoldTerms>("member_terms");
    if (!terms) return std::nullopt;
    const Money price = renews ? terms->sign_price : terms->pay_price;
    std::string period = renews ? std::string(Trim(terms->sign_period)) : fmt::format("{}天", terms->pay_days);
    if (price <= Money() || (renews ? period.empty() : terms->pay_days <= 0)) return std::nullopt;
    const TavoGlobalData* host = Tavo::GlobalData();
    const std::string game = host != nullptr ? host->gameName : "";
    return Charge{.product = fmt::format("{}{}会员", game, game.empty() ? "" : " "),
                  .price = price,
                  .period = std::move(period),
                  .renews = renews,
                  .playMoney = Sdk::Instance().settings.playMoney};
}

// As a payment app does: it names the charge, and charges only what the player confirms there.
void ChargeOnceConfirmed(bool renews, OutcomeCallback callback) {
    if (!callback) return;
    const std::optional<Charge> charge = ChargeOf(renews);
    auto* sheet = Port<IPaymentSheetPort>::Find();
    if (!Sdk::Instance().settings.playMoney || !charge || sheet == nullptr) return callback(false);
    sheet->Confirm(*charge, [callback = std::move(callback)](bool confirmed) {
        confirmed ? AnswerAsPaymentApp(callback) : callback(false);
    });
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
    ChargeOnceConfirmed(false, std::move(callback));
}

void PlatformBridgeForEditor::Sign(const std::string&, OutcomeCallback callback) {
    ChargeOnceConfirmed(true, std::move(callback));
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
