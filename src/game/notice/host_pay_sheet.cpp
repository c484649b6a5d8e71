/*
 * Shows a charge and passes the player's decision to the callback that came with it. The callback
 * waits in `pending`, and each path that answers empties or replaces that field before calling,
 * which is what keeps an answer from being given twice.
 */
#include "game/notice/host_pay_sheet.h"

#include <fmt/core.h>

#include <functional>
#include <utility>

#include "sdk/bridge/payment_sheet_port.h"
#include "ui/ui_manager.h"
#include "ui/ui_window.h"
#include "ui/window.h"

namespace tessaly {

void HostPaySheet::OnInitialize() {
    view->Sheet->Confirm->OnClick().Add([this] { Answer(true); });
    view->Sheet->Cancel->OnClick().Add([this] { Answer(false); });
}

void HostPaySheet::OnShow() {
    Window::OnShow();
    pending = Args().answer;
    Describe();
}

void HostPaySheet::OnDataReplaced() {
    // A newer charge takes the place of the one on the sheet, which the player has not confirmed.
    if (auto earlier = std::exchange(pending, Args().answer)) earlier(false);
    Describe();
}

void HostPaySheet::Describe() {
    const Charge& charge = Args().charge;
    fui_HostPaySheetBody& sheet = *view->Sheet;
    sheet.Title->SetText(charge.renews ? "确认开通自动续费" : "确认付款");
    sheet.Product->SetText(charge.product);
    sheet.Price->SetText(charge.price.YuanText());
    // A renewing charge puts its period into a sentence: "月" becomes "每月扣款一次". Any other shows the
    // period as it stands.
    sheet.Period->SetText(charge.renews ? fmt::format("每{}扣款一次", charge.period) : charge.period);
    sheet.Renewal->SetText(charge.renews ? "到期自动续费，直到取消" : "不自动续费");
    sheet.PlayMoney->SetVisible(charge.playMoney);
}

void HostPaySheet::Answer(bool confirmed) {
    // Taken out before Close, so that OnClose finds nothing pending and cannot turn a yes into a
    // no.
    auto answer = std::exchange(pending, {});
    Close();
    if (answer) answer(confirmed);
}

void HostPaySheet::OnClose() {
    if (auto answer = std::exchange(pending, {})) answer(false);
    Window::OnClose();
}

void HostPaySheets::Confirm(const Charge& charge, std::function<void(bool)> answer) {
    Ui().Show<HostPaySheet>(HostPaySheetData{charge, std::move(answer)}, IUIManager::kOnTop, UILayer::Top);
}

}  // namespace tessaly
