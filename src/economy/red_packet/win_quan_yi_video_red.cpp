#include "economy/red_packet/win_quan_yi_video_red.h"

#include <string>

#include "economy/cash/cash_mediator.h"
#include "economy/member/quan_yi_mediator.h"
#include "game/state/game_mgr.h"
#include "protocol/cash_replies.h"
#include "protocol/money.h"
#include "ui/window.h"

namespace tessaly {
namespace {

constexpr auto kRewardOf = [](const auto& reply) { return AddRewardData{.RedCoin = reply.currentRedCoin}; };

// The server's figure, or nothing for one below zero.
std::string AmountText(Money amount) {
    return amount >= Money() ? amount.YuanText() : "";
}

// Lets a handler of a reply take the whole result.
template <class Handler>
auto FromResult(Handler handler) {
    return [handler](const auto& result) mutable { handler(result.Success() ? result.Data.get() : nullptr); };
}

}  // namespace

void WinQuanYiVideoRed::OnInitialize() {
    view->content->btn_close->OnClick().Add({this, &WinQuanYiVideoRed::OnClickNormal});
    view->content->btn_normal1->OnClick().Add({this, &WinQuanYiVideoRed::OnClickNormal});
    view->content->btn_video1->OnClick().Add({this, &WinQuanYiVideoRed::OnClickVideo});
}

void WinQuanYiVideoRed::OnShow() {
    Window::OnShow();
    ShowAmounts(nullptr);
    CashMediator::Instance().RequestGetVideoValue(
        WhileOpen([this](const MainCashGetVideoValueReceiveData* amounts) { ShowAmounts(amounts); }));
    Shine(*view->content->lightEffect);
}

// Only the server's figures are shown: until they come, and without them, the packet names no amount.
void WinQuanYiVideoRed::ShowAmounts(const MainCashGetVideoValueReceiveData* amounts) {
    view->content->TextMoney->SetText(amounts ? AmountText(amounts->videoMoney) : "");
    view->content->btn_normal1->SetTitle("不看广告，领取" + (amounts ? AmountText(amounts->noVideoMoney) : ""));
}

void WinQuanYiVideoRed::OnClickNormal() {
    if (TakeClaim()) QuanYiMediator::Instance().RequestNormalGet(FromResult(ClaimReply(kRewardOf)));
}

// The video claims only if nothing has been claimed in this showing by the time it ends.
void WinQuanYiVideoRed::OnClickVideo() {
    AwaitVideo();
    QuanYiMediator::Instance().RequestVideoGet(FromResult(ClaimReply(kRewardOf)), [this, showing = Showing().Watch()] {
        return !showing.expired() && TakeClaim();
    });
}

}  // namespace tessaly
