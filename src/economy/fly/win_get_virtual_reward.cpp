/*
 * Shows one amount in a window with three buttons that all lead to the same close. On closing, by
 * whichever way, the caller's callback gets the middle of the view.
 */
#include "economy/fly/win_get_virtual_reward.h"

#include "protocol/money.h"
#include "sdk/tavo.h"
#include "ui/window.h"

namespace tessaly {

void WinGetVirtualReward::AutoClose() {
    if (IsOpen()) Close();
}

void WinGetVirtualReward::OnInitialize() {
    view->tmp->btn_Get->OnClick().Add({this, &WinGetVirtualReward::Close});
    view->tmp->btn_getBG->OnClick().Add({this, &WinGetVirtualReward::Close});
    view->tmp->btn_close->OnClick().Add({this, &WinGetVirtualReward::Close});
}

void WinGetVirtualReward::OnShow() {
    Window::OnShow();
    UpdateUI(Args().AddMoney);
    Tavo::PlatformBridge().HideExpressAd(nullptr);
}

void WinGetVirtualReward::OnClose() {
    Window::OnClose();
    // The size is halved, so a view of 720 by 1280 hands on (360, 640), in the view's own units.
    // An empty callback is skipped.
    if (const auto callback = Args().Callback) callback(view->Size() * 0.5F);
}

void WinGetVirtualReward::UpdateUI(Money money) {
    view->tmp->t_number->SetText(money.YuanText());
    view->tipComp->t_cashDesc->SetText("测试：现金红包" + money.YuanText() + "，未入账");
}

}  // namespace tessaly
