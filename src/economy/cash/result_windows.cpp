/*
 * Presents the outcome of a cash-out, both when the window is shown and when its data is replaced
 * while it is open. A paid result in real money starts on the transfer face, and a timer tied to
 * the transfer lifetime later turns it to the result face. Unpaid and play money results start on
 * the result face and set no timer.
 */
#include "economy/cash/result_windows.h"

#include "economy/reports.h"
#include "framework/timers/time_manager.h"
#include "game/ads/ad_manager.h"
#include "game/util/audio_define.h"
#include "sdk/bridge/ad_records.h"
#include "sdk/tavo.h"
#include "ui/base_fgui_window.h"
#include "ui/bindings/CashSuccess.h"

namespace tessaly {
namespace {

constexpr float kTransferSeconds = 1.2F;
enum Face { kTransferFace, kResultFace };

}  // namespace

template <class View>
void CashResultWindow<View>::OnInitialize() {
    this->view->tmp->btn_GetCash->OnClick().Add([this] { this->Close(); });
    this->view->tmp->btn_close->OnClick().Add([this] { this->Close(); });
}

template <class View>
void CashResultWindow<View>::OnShow() {
    BaseFGUIWindow::OnShow();
    this->AtClose([this] { transfer.Renew(); });
    Present();
}

template <class View>
void CashResultWindow<View>::Present() {
    // Renewed first, since a timer left from the previous result would otherwise turn the face of
    // the new one too early.
    transfer.Renew();
    auto& content = *this->view->tmp;
    const ShowSuccessDrawCashData& data = this->Args();
    isFalse = data.IsFalse;
    // Play money moves nowhere, so it has no transfer and no sound of one, and says so.
    const bool playMoney = !isFalse && Tavo::Settings().playMoney;
    content.t_number->SetText(data.money.YuanText());
    if (!isFalse && !playMoney) PlaySound(paidSound);
    content.isFalseCash->SetSelectedIndex(isFalse ? 1 : 0);
    content.playMoney->SetSelectedIndex(playMoney ? 1 : 0);
    content.c1->SetSelectedIndex(isFalse || playMoney ? kResultFace : kTransferFace);

    ExpressAdInfo ad;
    // The ad starts at the lower edge of the content: Y 200 and height 900 give 1100.
    ad.Top = static_cast<int>(content.Y() + content.Height());
    ADManager::ShowExpress(ad);

    if (isFalse) return;
    ReportTitle("提现成功弹窗");
    if (!playMoney) PlayTransfer();
}

template <class View>
void CashResultWindow<View>::PlayTransfer() {
    TimeManager::Start(kTransferSeconds, transfer.Guard([&content = *this->view->tmp] {
        content.c1->SetSelectedIndex(kResultFace);
        content.appear->Play();
    }));
}

// The member bodies are visible here alone, so each view the header declares extern needs its
// instantiation here.
template class CashResultWindow<fui_winSuccessDrawCash>;
template class CashResultWindow<fui_winSuccessDrawCashAlipay>;

}  // namespace tessaly
