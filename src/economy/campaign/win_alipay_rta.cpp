/*
 * Shows the amount held in the stored reply of the last campaign state request, and turns a click
 * on the claim button into a claim through AlipayMgr. The closing animation comes first, and the
 * claim leaves when it ends. The window closes without waiting for the reply, so the outcome is
 * told by a free function that uses nothing of the window.
 */
#include "economy/campaign/win_alipay_rta.h"

#include <fmt/core.h>

#include "economy/campaign/alipay_mgr.h"
#include "economy/cash/result_windows.h"
#include "economy/reports.h"
#include "framework/net/net_result.h"
#include "game/net/reply_keys.h"
#include "game/notice/notice_mgr.h"
#include "game/util/audio_define.h"
#include "game/util/services.h"
#include "platform/toolkit/click.h"
#include "protocol/cash_replies.h"
#include "protocol/money.h"
#include "sdk/tavo.h"
#include "ui/animation_defines.h"
#include "ui/spine_util.h"
#include "ui/ui_manager.h"
#include "ui/ui_spine_container.h"
#include "ui/window.h"

namespace tessaly {
namespace {

// The order of the tests matters: a lost answer is told apart from a refusal first, and the
// success window opens only for a reply that names more than zero.
void TellOutcome(const NetResult<DrawAlipayRTANetReceiveData>& result) {
    // The server may have paid: its record stays unconfirmed, and is never shown as paid on a guess.
    if (result.Status != NetStatus::kNotSent && !result.Answered()) {
        return NoticeMgr::Instance().Show("网络异常，未能确认提现结果，请稍后再试");
    }
    if (!result.Success()) {
        // A failure without a reply has no error number of its own, and is shown with 0.
        return NoticeMgr::Instance().Show(fmt::format("提现失败,错误码({})", result.Data ? result.Data->error : 0));
    }
    if (result.Data->money <= Money()) return NoticeMgr::Instance().Show("提现失败，未收到提现金额");
    Ui().Show<WinSuccessDrawCashAlipay>(ShowSuccessDrawCashData{result.Data->money, /*isFalse=*/false});
    ReportButton("支付宝红包弹窗-支付宝提现");
}

}  // namespace

void WinAlipayRTA::OnInitialize() {
    view->offer->GetChild("claim")->OnClick().Add({this, &WinAlipayRTA::OnClickClaim});
    view->offer->GetChild("close")->OnClick().Add({this, &WinAlipayRTA::OnClickClose});
}

void WinAlipayRTA::OnShow() {
    Window::OnShow();
    // Without a stored reply, or with one of zero, the window closes here: the offer is not made
    // visible, no ad is closed and no showing is reported.
    const auto state = DataStore().GetObserverData(ReplyKey::GetAliPayRTAState);
    if (!state || state->RTAMoney <= Money()) return Close();

    view->offer->SetTitle(state->RTAMoney.YuanText());
    view->offer->SetVisible(true);
    PlayAnimations();
    Tavo::Rule().ExpressRule().CloseAll();
    Tavo::Rule().BannerRule().CloseAll();
    ReportTitle("支付宝红包弹窗");
}

void WinAlipayRTA::OnClose() {
    Window::OnClose();
    SpineUtil::DestroySpine(view->sp_loader->effectContent);
    SpineUtil::DestroySpine(view->sp_loader2->effectContent);
}

void WinAlipayRTA::PlayAnimations() {
    // The animations are started from the container's completion callback, as it cannot play
    // before it is initialized; "idle" is queued behind "appear".
    SpineUtil::CreateSpine(view->sp_loader->effectContent, AssetBundleDefine::Alipay, SpineAnimationDefine::FX_ZFBRTA)
        ->OnInitializeCompleted([](UISpineContainer& packet) { packet.PlaySpine("appear").AddSpine("idle", true); });
}

void WinAlipayRTA::OnClickClose(toolkit::ClickEvent& event) {
    event.StopPropagation();
    Close();
}

void WinAlipayRTA::OnClickClaim(toolkit::ClickEvent& event) {
    event.StopPropagation();
    playAni2();
}

void WinAlipayRTA::playAni2() {
    UISpineContainer* packet = SpineUtil::GetUISpineContainer(view->sp_loader->effectContent);
    // With no animation there is no end to wait for, so the claim is made at once.
    if (packet == nullptr) return onCloseWin();
    Lock(true);
    // Both buttons are children of the offer and vanish with it while the animation runs.
    view->offer->SetVisible(false);
    packet->PlaySpine("end").OnCompletedOnce(WhileOpen([this](const TrackEntry&) { onCloseWin(); }));
}

void WinAlipayRTA::onCloseWin() {
    AlipayMgr::Instance().AlipayDrawRTA(TellOutcome);
    Close();
    PlaySound(AudioDefine::Click);
}

}  // namespace tessaly
