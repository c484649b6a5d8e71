/*
 * Drives the two prompts around the binding of an account. The first holds its login button back
 * until the player agrees, then runs the login that its opener passed in. The second starts the
 * binding itself through CashMediator, and closes itself when that succeeds.
 */
#include "economy/cash/binding_windows.h"

#include "economy/cash/cash_mediator.h"
#include "economy/cash/cash_record.h"
#include "game/ads/ad_manager.h"
#include "sdk/bridge/platform_bridge_interface.h"
#include "sdk/tavo.h"
#include "ui/ui_manager.h"
#include "ui/window.h"

namespace tessaly {
namespace {

// The page index that both windows use for their `state`: 0 for WX, 1 for any other channel.
int PageOf(DrawCashType channel) {
    return channel == DrawCashType::WX ? 0 : 1;
}

}  // namespace

void WinLoginWXTips::OnInitialize() {
    const auto& content = *view->Content;
    content.btn_close->OnClick().Add({this, &WinLoginWXTips::Close});
    content.wxLogin->OnClick().Add({this, &WinLoginWXTips::OnClickLogin});
    // Page 0 is the unticked one, so a click there agrees, and a click on page 1 takes the
    // agreement back.
    content.txtBtn->OnClick().Add([this] { SetAgreed(view->Content->txtBtn->c1->SelectedIndex() == 0); });
    content.bnt_yonghuxieyi->OnClick().Add([] { Tavo::PlatformBridge().OpenAgreement(AgreementPage::kUser); });
    content.bnt_yinsixieyi->OnClick().Add([] { Tavo::PlatformBridge().OpenAgreement(AgreementPage::kPrivacy); });
}

void WinLoginWXTips::OnShow() {
    Window::OnShow();
    ADManager::CloseExpress();
    Present();
}

// Also runs when the arguments are replaced, so an agreement given for one channel does not carry
// over to the next.
void WinLoginWXTips::Present() {
    view->Content->wxLogin->state->SetSelectedIndex(PageOf(Args().Type));
    SetAgreed(false);
}

void WinLoginWXTips::SetAgreed(bool agreed) {
    view->Content->txtBtn->c1->SetSelectedIndex(agreed ? 1 : 0);
    view->Content->wxLogin->SetEnabled(agreed);
}

void WinLoginWXTips::OnClickLogin() {
    // Runs a copy, because the login has to close this prompt, whose arguments it came from.
    if (const auto login = Args().callBack) login();
}

void WinTipForBindWX::OnInitialize() {
    view->content->btn_close->OnClick().Add({this, &WinTipForBindWX::Close});
    view->content->btn_bindWX->OnClick().Add({this, &WinTipForBindWX::OnClickBind});
}

void WinTipForBindWX::OnShow() {
    Window::OnShow();
    ADManager::CloseExpress();
    view->content->state->SetSelectedIndex(PageOf(Args().Type));
}

void WinTipForBindWX::OnClickBind() {
    const ShowTipForBindWXData data = Args();
    // Holds its own copy of the callback, which it runs after the window is closed.
    const auto bound = [next = data.callBack] {
        Ui().Close<WinTipForBindWX>();
        if (next) next();
    };
    CashMediator& cash = CashMediator::Instance();
    data.Type == DrawCashType::WX ? cash.LoginByBindWX(bound, {}) : cash.LoginByBindQuanYiAlipay(bound, {});
}

}  // namespace tessaly
