/*
 * Fills the settings window from the account and player data and wires its buttons. Clicks that
 * need nothing from the window go to free functions, which mostly call the platform bridge; the
 * others go to methods. OnShow refreshes the whole window, while the audio buttons change a
 * setting and redraw only the switches. Taps on `btnGM` are counted against a timer, and enough of
 * them reveal `Bottom`.
 */
#include "economy/settings/win_setting.h"

#include <fmt/core.h>

#include "framework/timers/time_manager.h"
#include "game/ads/ad_manager.h"
#include "game/net/http_net_setting.h"
#include "game/notice/notice_mgr.h"
#include "game/state/game_data.h"
#include "game/state/game_def.h"
#include "game/state/game_mgr.h"
#include "game/util/audio_define.h"
#include "sdk/analytics/report_define.h"
#include "sdk/analytics/report_util.h"
#include "sdk/bridge/platform_bridge_interface.h"
#include "sdk/tavo.h"
#include "ui/bindings/Setting.h"
#include "ui/window.h"

namespace tessaly {
namespace {

// On is page 0, the reverse of a bool's value, so a flag has to be mapped through these names and
// not passed on as an index.
enum SwitchPage { kOn, kOff };

constexpr int kSecretTaps = 5;
constexpr float kSecretTapSeconds = 2;

void OnClickProtocol() {
    Tavo::PlatformBridge().OpenAgreement(AgreementPage::kUser);
}

void OnClickConceal() {
    Tavo::PlatformBridge().OpenAgreement(AgreementPage::kPrivacy);
}

void OnClickFeedBack() {
    Tavo::PlatformBridge().FeedBack();
}

void OnClickBtnUnregister() {
    // The click is reported whether or not the logout then goes through.
    ReportUtil::Report(ReportDefine::logout_Define::EventName, ReportDefine::logout_Define::click, 1);
    Tavo::PlatformBridge().Logout();
}

void OnClickCopy() {
    Tavo::PlatformBridge().SetClipboardData({.data = HttpNetSetting::Instance().OpenID,
                                             .Success = [] { NoticeMgr::Instance().Show("已复制到剪贴板"); },
                                             .Fail = [] { NoticeMgr::Instance().Show("复制失败，请稍后再试"); }});
}

}  // namespace

void WinSetting::OnInitialize() {
    fui_SetContent& content = *view->comContent;
    // Hidden here and not in OnShow, so that once revealed it stays visible when the window is
    // opened again.
    content.Bottom->SetVisible(false);
    content.btnClose->OnClick().Add({this, &WinSetting::Close});
    content.btnMusic->OnClick().Add({this, &WinSetting::OnClickMusic});
    content.btnSound->OnClick().Add({this, &WinSetting::OnClickSound});
    content.btnGM->OnClick().Add({this, &WinSetting::OnGM});
    content.btnProtocol->OnClick().Add(OnClickProtocol);
    content.btnConceal->OnClick().Add(OnClickConceal);
    content.btn_unregister->OnClick().Add(OnClickBtnUnregister);
    content.btn_feedback->OnClick().Add(OnClickFeedBack);
    content.tfCopy->OnClick().Add(OnClickCopy);
}

void WinSetting::OnShow() {
    Window::OnShow();
    RefreshUI();
}

void WinSetting::OnClose() {
    Window::OnClose();
    ADManager::CloseExpress();
    // Taps do not carry over between openings: four taps, a reopening and one more tap give a
    // count of 1.
    gmCount = 0;
}

void WinSetting::RefreshUI() {
    const HttpNetSetting& account = HttpNetSetting::Instance();
    const GameRemoteData& player = Player();
    fui_SetContent& content = *view->comContent;
    content.tfID->SetText("openid: " + account.OpenID);
    // An unbound player gets the guest name and the default picture, whatever the account holds. A
    // bound player without a picture address gets the default picture too.
    content.tfName->SetText(player.IsBind ? account.NickName : "游客");
    content.comHead->Image->SetUrl(player.IsBind && !account.IconUrl.empty() ? account.IconUrl
                                                                             : GameDef::DefaultIconUrl);
    content.tfGameId->SetText(fmt::format("gameid: {}", account.GameID));
    content.tfTotal->SetText(player.DrawSum.YuanText());
    content.tfRoi->SetText(GameMgr::DotFormat(player.roi));
    content.tfRoi2->SetText(GameMgr::DotFormat(player.videoRevenue));
    content.tfRoi3->SetText(GameMgr::DotFormat(player.userNearestEcpm20));
    RefreshSwitches();
}

// Reads both flags back from Audio(), so the switches show the setting in force and keep no state
// of their own.
void WinSetting::RefreshSwitches() {
    view->comContent->btnMusic->state->SetSelectedIndex(Audio().MusicOn() ? kOn : kOff);
    view->comContent->btnSound->state->SetSelectedIndex(Audio().SoundOn() ? kOn : kOff);
}

void WinSetting::OnClickMusic() {
    Audio().SetMusicOn(!Audio().MusicOn());
    RefreshSwitches();
}

void WinSetting::OnClickSound() {
    Audio().SetSoundOn(!Audio().SoundOn());
    RefreshSwitches();
}

// The first tap starts the timer, and later ones do not extend it. Taps at 0, 0.4, 0.8, 1.2 and
// 1.6 seconds reach 5 and reveal the panel. If the fifth comes at 2.1 seconds, the timer has
// already cleared the count and it counts as 1.
void WinSetting::OnGM() {
    if (!TimeManager::IsUpdate(gmTimer))
        gmTimer = TimeManager::Start(kSecretTapSeconds, WhileAlive([this] { gmCount = 0; }));
    if (++gmCount >= kSecretTaps) view->comContent->Bottom->SetVisible(true);
}

}  // namespace tessaly
