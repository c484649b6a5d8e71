/*
 * Runs two windows that hold the player for a moment before they can be closed. WinPassLevel waits
 * for its opening animation; WinNewPlayerWelfare plays its own and then counts down. There the
 * button's state controller is also the counter, which ShowSecondsLeft writes and CountDown reads
 * back.
 */
#include "gameplay/level/settlement_windows.h"

#include <string>

#include "framework/timers/time_manager.h"
#include "game/net/http_net_setting.h"
#include "game/state/game_def.h"
#include "game/state/game_mgr.h"
#include "ui/window.h"

namespace tessaly {
namespace {

constexpr int kReadingSeconds = 2;
constexpr int kLastLevelToExplainPlay = 2;

}  // namespace

void WinPassLevel::OnInitialize() {
    view->Comp->Confirm->OnClick().Add({this, &WinPassLevel::Close});
}

void WinPassLevel::OnShow() {
    Window::OnShow();
    view->Comp->Confirm->SetTouchable(false);
    view->Comp->t0->Play([this] { view->Comp->Confirm->SetTouchable(true); });

    const std::string& avatar = HttpNetSetting::Instance().IconUrl;
    const bool hasAvatar = Player().IsBind && !avatar.empty();
    view->Comp->playerIcon->icon->SetUrl(hasAvatar ? avatar : GameDef::DefaultIconUrl);
}

void WinNewPlayerWelfare::OnInitialize() {
    view->Comp->Welfare->OnClick().Add({this, &WinNewPlayerWelfare::Close});
}

void WinNewPlayerWelfare::OnShow() {
    Window::OnShow();
    // Levels 1 and 2 show page 0, and level 3 is the first to show page 1.
    const bool knowsPlay = GameMgr::Instance().RemoteData().Level() > kLastLevelToExplainPlay;
    view->Comp->GetController("_topic")->SetSelectedIndex(knowsPlay ? 1 : 0);
    ShowSecondsLeft(kReadingSeconds);
    // Two ticks, a second apart, take the state from 2 to 1 to 0, and 0 makes the button
    // touchable.
    view->Comp->t0->Play(
        WhileOpen([this] { TimeManager::Start(kReadingSeconds, 1.0F, WhileOpen([this] { CountDown(); })); }));
}

void WinNewPlayerWelfare::ShowSecondsLeft(int seconds) {
    view->Comp->Welfare->state->SetSelectedIndex(seconds);
    view->Comp->Welfare->SetTouchable(seconds == 0);
}

void WinNewPlayerWelfare::CountDown() {
    ShowSecondsLeft(view->Comp->Welfare->state->SelectedIndex() - 1);
}

}  // namespace tessaly
