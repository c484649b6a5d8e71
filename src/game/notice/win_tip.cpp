#include "game/notice/win_tip.h"

#include "game/ads/ad_manager.h"
#include "sdk/tavo.h"

namespace tessaly {

void WinTip::AskForRestart(const std::string& reason) {
    Tavo::PlatformBridge().ShowToast(reason);
    Tell({reason, [] { Tavo::PlatformBridge().Exit(); }});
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
