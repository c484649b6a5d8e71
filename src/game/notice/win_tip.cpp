/*
 * Shows a text dialog with an ad asked for below it, and runs the tip's action on closing. A flag
 * outside the window marks a pending restart: Tell sets it before the window is shown, OnClose
 * clears it, and in between Tell only logs.
 */
#include "game/notice/win_tip.h"

#include <fmt/core.h>

#include <string>
#include <utility>

#include "framework/core/app_static.h"
#include "framework/core/log_util.h"
#include "game/ads/ad_manager.h"
#include "sdk/tavo.h"
#include "ui/ui_manager.h"
#include "ui/window.h"

namespace tessaly {
namespace {

// From the moment that a restart is asked for until its tip is closed, even while the tip is still opening.
struct RestartAsked {
    bool asked = false;
};

bool& IsRestartAsked() {
    return AppStatic<RestartAsked>::Get().asked;
}

}  // namespace

void WinTip::Tell(WinTipData tip) {
    if (IsRestartAsked()) {
        LogUtil::LogWaring(fmt::format("WinTip::Tell->等待重启,不再提示 {}", tip.tips));
        return;
    }
    if (tip.restart) IsRestartAsked() = true;
    Ui().Show<WinTip>(std::move(tip));
}

void WinTip::AskForRestart(const std::string& reason) {
    // Tell checks this too, but only after the toast would have been shown a second time.
    if (IsRestartAsked()) return;
    Tavo::PlatformBridge().ShowToast(reason);
    Tell({.tips = reason, .CloseAction = [] { Tavo::PlatformBridge().Exit(); }, .restart = true});
}

void WinTip::OnInitialize() {
    view->closeBg->OnClick().Add({this, &WinTip::Close});
    view->tmp->tipComp->btn_iknow->OnClick().Add({this, &WinTip::Close});
    view->tmp->tipComp->btn_close->OnClick().Add({this, &WinTip::Close});
}

void WinTip::OnShow() {
    Window::OnShow();
    ShowText();
    ADManager::ShowExpressBelow(view->tmp->Y() + view->tmp->Height());
}

void WinTip::OnClose() {
    Window::OnClose();
    // With no arguments this is an empty tip, so neither the flag nor an action is touched.
    const WinTipData tip = Args().value_or(WinTipData{});
    // Cleared before the action runs, so that a tip which the action raises through Tell is not
    // dropped.
    if (tip.restart) IsRestartAsked() = false;
    ADManager::CloseInterstitial();
    if (tip.CloseAction) tip.CloseAction();
}

void WinTip::ShowText() {
    if (Args()) view->tmp->t_value->SetText(Args()->tips);
}

}  // namespace tessaly
