#include "game/notice/win_tip.h"

#include <utility>

#include "game/ads/ad_manager.h"

namespace tessaly {

void WinTip::Tell(WinTipData tip) {
    if (Ui().IsOpen<WinTip>()) Ui().GetUI<WinTip>()->Present(tip);
    Ui().Show<WinTip>(std::move(tip));
}

void WinTip::OnInitialize() {
    view->closeBg->OnClick().Add({this, &WinTip::Close});
    view->tmp->tipComp->btn_iknow->OnClick().Add({this, &WinTip::Close});
    view->tmp->tipComp->btn_close->OnClick().Add({this, &WinTip::Close});
}

void WinTip::OnShow() {
    Window::OnShow();
    if (const WinTipData* tip = Args()) Present(*tip);
    ADManager::ShowExpressBelow(view->tmp->Y() + view->tmp->Height());
}

void WinTip::OnClose() {
    Window::OnClose();
    ADManager::CloseInterstitial();
    if (const auto action = std::exchange(closeAction, nullptr)) action();
}

void WinTip::Present(WinTipData tip) {
    view->tmp->t_value->SetText(tip.tips);
    closeAction = std::move(tip.CloseAction);
}

}  // namespace tessaly
