#include "game/notice/win_tip.h"

#include "game/ads/ad_manager.h"
#include "platform/engine/engine.h"
#include "sdk/tavo.h"

namespace tessaly {
namespace {

void Quit() {
    Tavo::PlatformBridge().Exit();
    engine::Engine::Current().RequestQuit();  // Whether or not the host ends the game.
}

}  // namespace

void WinTip::AskForRestart(const std::string& reason) {
    Tavo::PlatformBridge().ShowToast(reason);
    Tell({reason, &Quit});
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
    ADManager::CloseInterstitial();
    if (const auto action = ArgsOrDefault().CloseAction) action();
}

void WinTip::ShowText() {
    if (const WinTipData* tip = Args()) view->tmp->t_value->SetText(tip->tips);
}

}  // namespace tessaly
