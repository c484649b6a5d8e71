/*
 * Wires the dialogs around a cash-out: leaving the rate page, agreeing to an amount, and the fixed
 * texts. The amount serves the agreement dialog alone, for its texts and its button; DrawHandle is
 * not told it.
 */
#include "economy/cash/cash_dialogs.h"

#include <optional>

#include "protocol/money.h"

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
        // Tested again although the button is disabled in these cases, so this handler does not
        // rely on the button's state.
        if (!Args().Amount || *Args().Amount <= Money()) return;
        Close();
        CashMediator::Instance().DrawHandle();
    });
}

void WinCashTip::OnShow() {
    Window::OnShow();
    const auto& content = *view->Comp;
    const std::optional<Money> amount = Args().Amount;
    // An unknown amount and a known zero get different texts, but both leave the button off. Only
    // an amount above zero shows its figure and turns the button on.
    const bool payable = amount && *amount > Money();
    content.txtAmount->SetText(!amount ? "金额未知" : payable ? amount->YuanText() : "无可提现金额");
    content.Agree->text->SetText(!amount ? "金额未知，不能提现" : payable ? "同意并提现" : "金额为零，不能提现");
    content.Agree->SetEnabled(payable);
    content.payable->SetSelectedIndex(payable ? 1 : 0);
}

void WinCashTip::OnClose() {
    Window::OnClose();
    // Also runs after an agreement, so the callback cannot tell from being called which answer was
    // given.
    if (const auto action = Args().OnClosed) action();
}

void WinCashDrawRule::OnClose() {
    TextDialog::OnClose();
    ReportButton("提现记录弹窗-返回");
}

}  // namespace tessaly
