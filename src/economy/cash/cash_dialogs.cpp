#include "economy/cash/cash_dialogs.h"

#include "economy/cash/cash_mediator.h"
#include "economy/cash/win_cash_main.h"
#include "economy/reports.h"
#include "sdk/bridge/platform_bridge_interface.h"
#include "sdk/tavo.h"
#include "ui/ui_manager.h"
#include "ui/window.h"

namespace tessaly {

void WinCashCloseTips::OnInitialize() {
    view->g_all->btn_close->OnClick().Add({this, &WinCashCloseTips::Close});
    view->g_all->ButtonGoon->OnClick().Add([this] {
        Ui().Close<WinCashMain>();
        Close();
    });
}

void WinCashTip::OnInitialize() {
    const auto& content = *view->Comp;
    content.User->OnClick().Add([] { Tavo::PlatformBridge().OpenAgreement(AgreementPage::kUser); });
    content.Privacy->OnClick().Add([] { Tavo::PlatformBridge().OpenAgreement(AgreementPage::kPrivacy); });
    content.Notice->OnClick().Add([] { Ui().Show<WinCashMainNotice>(); });
    content.Cancel->OnClick().Add({this, &WinCashTip::Close});
    content.Agree->OnClick().Add([this] {
        Close();
        CashMediator::Instance().DrawHandle();
    });
}

void WinCashTip::OnShow() {
    Window::OnShow();
    view->Comp->txtAmount->SetText(Args().Amount.YuanText());
}

void WinCashTip::OnClose() {
    Window::OnClose();
    if (const auto action = Args().OnClosed) action();
}

void WinCashDrawRule::OnClose() {
    TextDialog::OnClose();
    ReportButton("提现记录弹窗-返回");
}

}  // namespace tessaly
