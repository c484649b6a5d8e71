#include "economy/red_packet/win_quan_yi_video_red.h"

#include <fmt/core.h>

#include "economy/member/quan_yi_mediator.h"

namespace tessaly {
namespace {

constexpr auto kRewardOf = [](const auto& reply) { return AddRewardData{.RedCoin = reply.currentRedCoin}; };

// Empty when the table names no amount.
std::string FirstAmount(const LevelEarlyConfig* row, std::vector<Money> LevelEarlyConfig::*amounts) {
    return row && !(row->*amounts).empty() ? (row->*amounts).front().ShortText() + "元" : "";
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
    const LevelEarlyConfig* row = LevelEarlyConfig::OfLevel(Player().Level());
    view->content->TextMoney->SetText(FirstAmount(row, &LevelEarlyConfig::RedVideoRed));
    view->content->btn_normal1->SetTitle("不看广告，领取" + FirstAmount(row, &LevelEarlyConfig::RedNoVideoRed));
    Shine(*view->content->lightEffect);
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
