#include "economy/member/offer_windows.h"

#include <algorithm>
#include <optional>
#include <string>

#include "economy/member/member_consent.h"
#include "economy/member/member_terms.h"
#include "economy/member/quan_yi_mediator.h"
#include "framework/net/net_result.h"
#include "game/notice/notice_mgr.h"
#include "game/state/game_mgr.h"
#include "platform/toolkit/component.h"
#include "protocol/cash_replies.h"
#include "ui/tweens.h"
#include "ui/window.h"

namespace tessaly {
namespace {

constexpr char kUntickedText[] = "请先阅读并同意《会员协议》和《续费协议》";
// A payment renews nothing, so it has no renewal agreement.
constexpr char kUntickedPaymentText[] = "请先阅读并同意《会员协议》";
constexpr float kDetailPeek = 110;
constexpr float kDetailShown = 290;  // All of its text.
constexpr float kDetailGap = 20;
constexpr float kDetailSlideSeconds = 0.2F;

template <class View>
MemberConsent::Controls ControlsOf(const View& view, toolkit::Component* button) {
    return {view.Terms, view.ConfirmBox, button, view.VipProtocol, view.RenewalProtocol, view.TickNote};
}

void ClaimInflatedPacket() {
    QuanYiMediator::Instance().RequestGetInflateRed([](const auto& result) {
        if (!result.Success()) return NoticeMgr::Instance().Show("会员红包领取失败");
        GameMgr::Instance().AddCoin({.RedCoin = result.Data->addRedCoin, .OnlyFly = true});
    });
}

// Only the terms of the route by which the player became a member, where this device knows it. Where it does not,
// it says so, and gives the subscription's way to cancel only as what it would be.
std::string MemberStatusText() {
    std::string text = "您已是会员，提现按会员比例折算\n";
    const std::optional<MemberTerms> subscription = MemberTerms::Of(MemberRoute::Sign);
    const std::optional<MemberRoute> route = QuanYiMediator::Instance().BoughtRoute();
    if (route == MemberRoute::Pay) return text + "一次性付款开通\n到期不会自动续费，无需取消";
    if (route == MemberRoute::Sign) return text + "自动续费开通" + (subscription ? "\n" + subscription->cancel : "");
    text += QuanYiMediator::Instance().OrderUnsettled() ? "最近的开通尚未确认\n不能确定是否自动续费"
                                                        : "本机没有开通记录\n不能确定是否自动续费";
    if (subscription) text += "\n若为自动续费，" + subscription->cancel;
    return text;
}

}  // namespace

void WinSign::OnInitialize() {
    consent.Attach(ControlsOf(*view, view->Get));
    view->Close->OnClick().Add({this, &WinSign::Close});
    view->Decline->OnClick().Add({this, &WinSign::Close});
    // After a failure or a cancel the offer stays, to be declined or tried again.
    view->Get->OnClick().Add([this] {
        consent.Order(kUntickedText, WhileOpen([this](bool confirmed) {
                          if (confirmed) Close();
                      }));
    });
}

void WinSign::OnShow() {
    Window::OnShow();
    AtClose([this] { consent.Withdraw(); });
    if (!consent.Present(MemberRoute::Sign)) Close();
}

void WinInflateRed::OnInitialize() {
    consent.Attach(ControlsOf(*view, view->VipConfirm));
    view->Close->OnClick().Add({this, &WinInflateRed::Close});
    view->GiveUp->OnClick().Add({this, &WinInflateRed::Close});
    view->VipConfirm->OnClick().Add({this, &WinInflateRed::OnClickConfirm});
    view->Detail->OnClick().Add({this, &WinInflateRed::ToggleDetail});
}

void WinInflateRed::OnShow() {
    Window::OnShow();
    AtClose([this] { consent.Withdraw(); });
    detailOpen = false;
    view->Detail->SetY(OriginY());
    if (!consent.Present(MemberRoute::Sign)) Close();
}

void WinInflateRed::OnClickConfirm() {
    consent.Order(kUntickedText, [close = WhileOpen([this] { Close(); })](bool confirmed) mutable {
        if (!confirmed) return;  // The offer stays, to be declined or tried again.
        close();
        ClaimInflatedPacket();
    });
}

void WinInflateRed::ToggleDetail() {
    detailOpen = !detailOpen;
    const float y = detailOpen ? OpenY() : OriginY();
    KillTweensOf(view->Detail);
    Tweens().Start(Showing(), MoveYTo(view->Detail, y, kDetailSlideSeconds, Ease::OutQuad));
}

float WinInflateRed::OriginY() const {
    return view->Height() - kDetailPeek;
}

// Never above the way out of the offer, so that the tick, the button and all that stands beside them stay in view.
float WinInflateRed::OpenY() const {
    const float belowOffer = view->GlobalToLocal(view->GiveUp->LocalToGlobal({0, view->GiveUp->Height()})).y;
    return std::min(std::max(view->Height() - kDetailShown, belowOffer + kDetailGap), OriginY());
}

void WinVip::OnInitialize() {
    consent.Attach(ControlsOf(*view, view->VipSign));
    view->Close->OnClick().Add({this, &WinVip::Close});
    view->Decline->OnClick().Add({this, &WinVip::Close});
    view->VipSign->OnClick().Add([this] {
        consent.Order(kUntickedPaymentText, WhileOpen([this](bool confirmed) {
                          if (confirmed) ShowStatus(MemberStatusText());
                      }));
    });
}

void WinVip::OnShow() {
    Window::OnShow();
    AtClose([this] { consent.Withdraw(); });
    ShowStatus("正在查询会员状态…");
    QuanYiMediator::Instance().HadSign(WhileOpen([this](const NetResult<HadSignReceiveData>& result) {
        result.Success() ? OnHadSign(result.Data->hadSign) : ShowStatus("会员状态查询失败，请稍后再试");
    }));
}

void WinVip::OnHadSign(bool hadSign) {
    if (Player().IsSign()) return ShowStatus(MemberStatusText());
    if (hadSign) return ShowStatus("您已办理过会员");
    if (!consent.Present(MemberRoute::Pay)) return ShowStatus("会员服务暂未开放");
    view->offer->SetSelectedIndex(1);
}

void WinVip::ShowStatus(const std::string& text) {
    view->Status->SetText(text);
    view->offer->SetSelectedIndex(0);
}

}  // namespace tessaly
