/*
 * Draws the seven-day sign-in and lets the player sign the due day. OnShow draws what
 * SignInMediator already holds and then requests the page, whose reply draws again; UPDATE_SIGNIN
 * triggers the same request. RenderDay ties each card's click to its state, so a due card and the
 * main button both end in Sign(). `signing` admits one attempt at a time, and TellOutcome turns
 * its result into a notice or the success window.
 */
#include "economy/sign_in/win_sign_in.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "economy/cash/result_windows.h"
#include "economy/cash/win_cash_main_record.h"
#include "economy/reports.h"
#include "economy/sign_in/sign_in_mediator.h"
#include "framework/net/net_result.h"
#include "game/notice/notice_mgr.h"
#include "game/state/game_mgr.h"
#include "game/util/audio_define.h"
#include "platform/toolkit/component.h"
#include "protocol/cash_replies.h"
#include "protocol/money.h"
#include "sdk/analytics/report_define.h"
#include "sdk/analytics/report_util.h"
#include "ui/bindings/SignIn.h"
#include "ui/ui_manager.h"
#include "ui/window.h"

namespace tessaly {
namespace {

using Catalogue = ReportDefine::alipay_sign_Define;

enum ContentPage { kCanSign, kNothingToSign };
// Page indexes of a day card's `state`, so the order must match its pages.
enum DayPage { kSigned, kDue, kToCome };

// The list draws days 0 to 5, and this one, index 6, has a component of its own.
constexpr int kLastDay = SignInMediator::kDayCount - 1;

// The server judges a day that its history leaves out.
DayPage PageOfDay(int index) {
    const std::vector<int>& history = SignInMediator::Instance().DrawHistroy;
    // With a history of 1, 0, -1, index 0 is signed, 1 is due and 2 is to come. Index 3 is past
    // the end and counts as due, so it can be tapped.
    const int state = index < std::ssize(history) ? history[index] : 0;
    if (state == 0) return kDue;
    return state < 0 ? kToCome : kSigned;
}

void OpenRules() {
    Ui().Show<WinSignRule>();
    ReportTitle("支付宝签到规则说明弹窗");
}

void OpenRecords() {
    Ui().Show<WinCashMainRecord>();
    ReportTitle("支付宝签到提现记录弹窗");
}

void TellOutcome(const NetResult<SignDrawByDayReceiveData>& result) {
    // The server may have paid the day: its record stays unconfirmed, and is never shown as paid on a guess.
    if (result.Status != NetStatus::kNotSent && !result.Answered()) {
        return NoticeMgr::Instance().Show("网络异常，未能确认提现结果，请稍后再试");
    }
    // Reached when the server answered with a refusal or the request was not sent, so the outcome
    // is not in doubt. Without a reply the reported error is 0.
    if (!result.Success()) {
        NoticeMgr::Instance().Show("签到失败，请稍后再试");
        return ReportUtil::Report(Catalogue::EventName, Catalogue::drawFail, result.Data ? result.Data->error : 0);
    }
    // The amount comes from the reply, not from the figure on the day's card.
    const Money paid = result.Data->money;
    Ui().Close<WinSignIn>();
    Ui().Show<WinSuccessDrawCashAlipay>(ShowSuccessDrawCashData{paid, /*isFalse=*/false});
    ReportUtil::Report(Catalogue::EventName, Catalogue::drawSuccess, paid.ShortText());
}

}  // namespace

void WinSignIn::UpdateData() {
    SignInMediator::Instance().RequestSignInHomeData(WhileOpen([this](const auto*) { Refresh(); }));
}

void WinSignIn::OnInitialize() {
    fui_SignContent& content = *view->content;
    content.list->SetItemRenderer({this, &WinSignIn::RenderDay});
    content.btn_sign->OnClick().Add({this, &WinSignIn::OnClickSign});
    content.btn_haveSign->OnClick().Add({this, &WinSignIn::Close});
    content.btn_close->OnClick().Add({this, &WinSignIn::Close});
    content.btnExplain->OnClick().Add(OpenRules);
    content.btn_info->OnClick().Add(OpenRecords);
    view->tip->OnClick().Add([this] { view->tip->SetVisible(false); });
}

void WinSignIn::AddEvent() {
    Listen(EventDefine::UPDATE_SIGNIN, {this, &WinSignIn::UpdateData});
}

void WinSignIn::OnShow() {
    Window::OnShow();
    // An attempt from an earlier showing may have ended after the window closed, when its
    // WhileOpen handler could no longer clear the flag.
    signing = false;
    view->tip->SetVisible(false);
    // Drawn first from the lists at hand, so the window has content before the reply comes, or if
    // none does.
    Refresh();
    UpdateData();
    PlaySound(AudioDefine::FruitFall1);
    ReportUtil::Report(Catalogue::EventName, Catalogue::open_times, 1);
    ReportTitle("支付宝签到弹窗");
    // Set by a showing of either kind, pushed or opened by the player. It stops further pushes
    // through CheckCanSign(), while IsDayDue() is unaffected.
    GameMgr::Instance().Data().TodaySignShowed = true;
}

void WinSignIn::Refresh() {
    const std::vector<int>& history = SignInMediator::Instance().DrawHistroy;
    const bool hasSigned = std::ranges::any_of(history, [](int state) { return state > 0; });
    fui_SignContent& content = *view->content;
    // One due day is enough for the sign page. With a history of 1, 1, -1 nothing is due and the
    // other button says the player has signed; with all -1 it merely offers to close.
    content.state->SetSelectedIndex(std::ranges::count(history, 0) > 0 ? kCanSign : kNothingToSign);
    content.btn_haveSign->SetTitle(hasSigned ? "已签到" : "关闭");
    content.list->SetItemCount(kLastDay);
    RenderDay(kLastDay, *content.sevenDayComp);
}

void WinSignIn::RenderDay(int index, toolkit::Component& row) {
    auto* day = dynamic_cast<fui_CashSignItem*>(&row);
    if (day == nullptr) return;
    const std::vector<Money>& amounts = SignInMediator::Instance().ShowList;
    const DayPage page = PageOfDay(index);
    day->TextDay->SetText(fmt::format("第{}天", index + 1));
    day->TextCash->SetText(index < std::ssize(amounts) ? amounts[index].YuanText() : "");
    day->state->SetSelectedIndex(page);
    // Cards are rendered again on each refresh. Without the clearing, handlers would pile up, and
    // a card that has since been signed would still react to taps.
    day->OnClick().Clear();
    if (page != kSigned) day->OnClick().Add({this, page == kDue ? &WinSignIn::Sign : &WinSignIn::ShowTip});
}

void WinSignIn::ShowTip() {
    view->tip->SetVisible(true);
    view->tip->show->Play();
}

void WinSignIn::OnClickSign() {
    ReportButton("支付宝签到弹窗-提现到支付宝");
    Sign();
}

// The window is not locked meanwhile: it can still be closed if the host never answers the binding.
void WinSignIn::Sign() {
    // Sets the flag and tests its old value in one step. After a success it stays set, as
    // TellOutcome() has closed the window by then.
    if (std::exchange(signing, true)) return;
    ReportUtil::Report(Catalogue::EventName, Catalogue::clickDraw, 1);
    auto allowAnotherTry = WhileOpen([this] {
        signing = false;
        UpdateData();  // The day may have been signed, and only the reply lost.
    });
    // One of the two handlers runs. The second belongs to a record that could not be saved, of
    // which the player has already been told, so it only allows another try.
    SignInMediator::Instance().Sign(
        [allowAnotherTry](const auto& result) mutable {
            TellOutcome(result);
            if (!result.Success()) allowAnotherTry();
        },
        [allowAnotherTry]() mutable { allowAnotherTry(); });
}

void WinSignRule::OnInitialize() {
    view->content->tipComp->btn_iknow->OnClick().Add({this, &WinSignRule::Close});
    view->content->tipComp->btn_close->OnClick().Add({this, &WinSignRule::Close});
}

}  // namespace tessaly
