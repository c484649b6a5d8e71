/*
 * Limits how long the launch waits for the host's splash ad. StartSplashWait works out the limit
 * and starts a timer; the host's replies, a late configuration or the timer itself then lead to
 * LaunchAdOver, which raises the closing event once. OnInitialize has to run before AddEvent,
 * because it decides whether the configuration is still awaited. The agreement tick and the login
 * button only change what this screen shows.
 */
#include "flow/loading_scene.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "flow/launch_cover.h"
#include "flow/main_states.h"
#include "framework/timers/time_manager.h"
#include "game/ads/ab_group_mgr.h"
#include "game/state/time_util.h"
#include "game/util/services.h"
#include "sdk/bridge/native_listener.h"
#include "sdk/bridge/platform_bridge_interface.h"
#include "sdk/tavo.h"
#include "sdk/tavo_config.h"
#include "ui/animation_defines.h"
#include "ui/base_fgui_window.h"
#include "ui/spine_util.h"

namespace tessaly {
namespace {

// The host spells them so.
constexpr char kSplashReply[] = "tavo_jsbridge_laucnsplashadback";
constexpr char kNoSplashReply[] = "tavo_jsbridge_noSplashBack";
constexpr char kHideHostSplash[] = "hideSplash";

constexpr float kLongestSplashSeconds = 5;
constexpr int kLoadingPage = 0;
constexpr int kAgreedPage = 0;
constexpr int kNotAgreedPage = 1;

// Empty when the configuration has no such value, which is how StartSplashWait knows to listen for
// it.
std::optional<int> ConfiguredWait() {
    return Tavo::TavoConfig().Get<int>("splashads_loading_max_time");
}

std::int64_t UnixSeconds() {
    return TimeUtil::DateNow() / TimeUtil::kSecondMs;
}

}  // namespace

void LoadingScene::OnInitialize() {
    view->btnSelect1->OnClick().Add({this, &LoadingScene::OnSelectClick});
    view->btnProtocol->OnClick().Add(&OnProtocolClick);
    view->btnConceal->OnClick().Add(&OnConcealClick);
    view->btnLogin->OnClick().Add({this, &LoadingScene::OnLoginClick});
    StartSplashWait();
}

void LoadingScene::AddEvent() {
    Listen(EventDefine::LoginServerSuccess, {this, &LoadingScene::NoSplashBack});
    if (awaitsConfig) Listen(EventDefine::TAVO_UMSCONFIG_SUCCESS, {this, &LoadingScene::OnUmsConfig});
}

void LoadingScene::OnShow() {
    BaseFGUIScene::OnShow();
    LaunchCover::Hide();
    view->c1->SetSelectedIndex(kLoadingPage);
    PlaySpine();
    // Sent last, when this screen already has its page and animation, so that the host's picture
    // does not give way to an unprepared one.
    Tavo::PlatformBridge().CallBridge({.cmd = kHideHostSplash});
}

void LoadingScene::StartSplashWait() {
    showTimeStramp = UnixSeconds();
    // Later sources override earlier ones: the default of 10, the configured value, 0 for a debug
    // host, then a test group's value of at least 1. With 8 configured, debug on and a group value
    // of 3, the wait is 3 seconds.
    const auto configured = ConfiguredWait();
    awaitsConfig = !configured;
    maxDelayTime = configured.value_or(maxDelayTime);
    if (Tavo::GlobalData() != nullptr && Tavo::GlobalData()->debug) maxDelayTime = 0;
    if (const int delay = ABGroupMgr::Instance().getConfigByKey(ABGroupKey::KAIPINGDENGDAISHIJIAN); delay >= 1) {
        maxDelayTime = delay;
    }
    WaitFor(maxDelayTime);
    NativeListener::Instance().AddSingleCallBack(
        kSplashReply, WhileAlive([this](const std::string& step) { OnSplashShowBack(step); }));
}

void LoadingScene::WaitFor(std::int64_t seconds) {
    // The previous countdown is stopped first, or the old limit would still end the wait.
    TimeManager::Stop(countDownTimer);
    countDownTimer = TimeManager::Start(static_cast<float>(seconds), WhileAlive([this] { LaunchAdOver(); }));
}

void LoadingScene::OnUmsConfig() {
    const auto configured = ConfiguredWait();
    if (!configured || launchSplashOver) return;
    maxDelayTime = *configured;
    // The time already spent counts. A limit of 8 that arrives 3 seconds after the start leaves 5;
    // arriving after 9 it leaves -1, and the wait ends at once.
    const std::int64_t left = maxDelayTime - (UnixSeconds() - showTimeStramp);
    if (left > 0) {
        WaitFor(left);
    } else {
        StopTimer();
    }
}

void LoadingScene::OnSplashShowBack(const std::string& step) {
    if (step == "start") {
        // Once the ad runs, the waiting limit must not cut it short. A new limit takes over in
        // case "close" does not come.
        TimeManager::Stop(std::exchange(countDownTimer, 0));
        TimeManager::Start(kLongestSplashSeconds, WhileAlive([this] { LaunchAdOver(); }));
    } else if (step == "close") {
        LaunchAdOver();
    }
}

// The host's word that it has no splash ad counts only once the player is logged in.
void LoadingScene::NoSplashBack() {
    NativeListener::Instance().AddSingleCallBack(kNoSplashReply,
                                                 WhileAlive([this](const std::string&) { StopTimer(); }));
}

void LoadingScene::StopTimer() {
    TimeManager::Stop(std::exchange(countDownTimer, 0));
    LaunchAdOver();
}

void LoadingScene::LaunchAdOver() {
    // The timers and the host's replies can each get here. The flag is set before the event is
    // raised, so even a handler that leads back here cannot raise it twice.
    if (!std::exchange(launchSplashOver, true)) Events().Dispatch(EventDefine::TAVO_LAUNCH_SPLASHAD_OVER);
}

void LoadingScene::PlaySpine() {
    SpineUtil::CreateSpine(view->loadingSlider->effectContent, AssetBundleDefine::Other, SpineAnimationDefine::LOADING3)
        ->PlaySpineOnInitialized("appear");
}

void LoadingScene::OnSelectClick() {
    toolkit::Controller& tick = *view->btnSelect1->c1;
    tick.SetSelectedIndex(tick.SelectedIndex() == kAgreedPage ? kNotAgreedPage : kAgreedPage);
}

void LoadingScene::OnProtocolClick() {
    Tavo::PlatformBridge().OpenAgreement(AgreementPage::kUser);
}

void LoadingScene::OnConcealClick() {
    Tavo::PlatformBridge().OpenAgreement(AgreementPage::kPrivacy);
}

void LoadingScene::OnLoginClick() {
    // Without the tick the player gets a toast and stays on the page. With it the screen returns
    // to its loading page; no request is sent from here.
    if (view->btnSelect1->c1->SelectedIndex() != kAgreedPage) {
        Tavo::PlatformBridge().ShowToast("请先同意用户协议，隐私协议才能进入游戏哦");
        return;
    }
    PlaySpine();
    view->c1->SetSelectedIndex(kLoadingPage);
}

}  // namespace tessaly
