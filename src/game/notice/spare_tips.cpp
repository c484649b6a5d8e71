/*
 * Fills three tip dialogs from the data they are opened with and wires their buttons to close
 * them. The cash-out tip also places an ad under its content and reports its showing and its
 * clicks.
 */
#include "game/notice/spare_tips.h"

#include <fmt/core.h>

#include <cstddef>
#include <vector>

#include "game/ads/ad_manager.h"
#include "sdk/analytics/report_define.h"
#include "sdk/analytics/report_util.h"
#include "ui/window.h"

namespace tessaly {
namespace {

using CoreEvents = ReportDefine2::CORE_EVENTS_QUARN;

constexpr std::size_t kPropKinds = 4;

}  // namespace

void WinLoadingTip::OnInitialize() {
    view->tmp->btn_sure->OnClick().Add({this, &WinLoadingTip::Close});
}

void WinLoadingTip::OnShow() {
    view->tmp->t_value->SetText(Args().tips);
}

void WinTipCashAlipay::OnInitialize() {
    view->content->btn_close->OnClick().Add({this, &WinTipCashAlipay::OnClickClose});
    view->content->ButtonGoon->OnClick().Add({this, &WinTipCashAlipay::OnClickClose});
}

void WinTipCashAlipay::OnShow() {
    Window::OnShow();
    view->content->t_value->SetText(Args().tips);
    // Y plus height is the lower edge of the content: at Y 300 with a height of 500, the ad is
    // asked for below 800.
    ADManager::ShowExpressBelow(view->content->Y() + view->content->Height());
    ReportUtil2::Report(CoreEvents::EventName, CoreEvents::title_quarn, "提现失败提示弹窗");
}

void WinTipCashAlipay::OnClose() {
    Window::OnClose();
    ADManager::CloseInterstitial();
}

void WinTipCashAlipay::OnClickClose() {
    Close();
    ReportUtil2::Report(CoreEvents::EventName, CoreEvents::button_quarn, "提现失败提示弹窗-关闭");
}

void WinTipCashAlipay::OnClickCashAlipay() {
    // The action is copied out of the window's data and runs before the close; an empty one is
    // skipped and the tip still closes.
    if (const auto action = Args().CashAction) action();
    Close();
    ReportUtil2::Report(CoreEvents::EventName, CoreEvents::button_quarn, "提现失败提示弹窗-支付宝提现");
}

void WinTipForDifficulty::OnInitialize() {
    view->ButtonOK->OnClick().Add({this, &WinTipForDifficulty::Close});
}

void WinTipForDifficulty::OnShow() {
    Window::OnShow();
    const std::vector<int>& limits = Args();
    // A list of any other length leaves the layout's own texts, and front and back are never read
    // from an empty one. Limits of {3, 5, 2, 1} show "3次" for props and "1次" for revives; the
    // middle two are not shown.
    if (limits.size() != kPropKinds) return;
    view->TextProp->SetText(fmt::format("{}次", limits.front()));
    view->TextReLife->SetText(fmt::format("{}次", limits.back()));
}

}  // namespace tessaly
