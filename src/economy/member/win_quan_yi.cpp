#include "economy/member/win_quan_yi.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "economy/cash/cash_mediator.h"
#include "economy/cash/cash_rates.h"
#include "economy/cash/win_cash_main_record.h"
#include "economy/member/member_terms.h"
#include "economy/member/quan_yi_mediator.h"
#include "economy/red_packet/win_apple_red.h"
#include "framework/core/log_util.h"
#include "framework/net/net_result.h"
#include "game/notice/notice_mgr.h"
#include "game/state/game_mgr.h"
#include "protocol/money.h"
#include "protocol/reward_replies.h"
#include "ui/ui_manager.h"
#include "ui/window.h"

namespace tessaly {
namespace {

constexpr std::array kFirstLevelOfStage = {1, 4, 16};

int PassedLevel() {
    return std::max(Player().Level() - 1, 0);
}

}  // namespace

void WinQuanYi::OnInitialize() {
    consent.Attach(
        {view->Terms, view->ProtocolSwitch, view->Cash, view->VipProtocol, view->VipProtocol2, view->TickNote});
    view->Close->OnClick().Add({this, &WinQuanYi::Close});
    view->Decline->OnClick().Add({this, &WinQuanYi::Close});
    view->NormalCash->OnClick().Add({this, &WinQuanYi::OnClickNormalCash});
    view->Cash->OnClick().Add({this, &WinQuanYi::OnClickCash});
    view->Expand->OnClick().Add([this] { view->expand->SetSelectedIndex(1 - view->expand->SelectedIndex()); });
    view->CashRecord->OnClick().Add([] { Ui().Show<WinCashMainRecord>(); });
}

void WinQuanYi::OnShow() {
    Window::OnShow();
    AtClose([this] { consent.Withdraw(); });
    claimingPacket = false;
    TakeOffer();
}

void WinQuanYi::TakeOffer() {
    offer = Args().value_or(WinQuanYiContext{.currentRedCoin = Player().Money()});
    // The rules lie over the amounts, which every showing has to begin with.
    view->expand->SetSelectedIndex(0);
    Refresh();
}

void WinQuanYi::Refresh() {
    const Page page = ChoosePage();
    view->state->SetSelectedIndex(static_cast<int>(page));
    view->Cash->state->SetSelectedIndex(Qualified() ? 0 : 1);
    if (page != Page::Offer) view->Cash->SetTitle("会员提现");

    // The stage pictured is that of the level in play, or of the level just passed when the offer is a subscription.
    // The rates are the offer's, and without one those of the level just passed, which the text names beside them.
    const int level = offer.signType > 0 ? PassedLevel() : Player().Level();
    const CashRates offered{static_cast<float>(offer.noVipRatio), static_cast<float>(offer.vipRatio)};
    ShowAmounts(Qualified() ? offered : RatesAt(CurrentRateLevel()), page != Page::NoOffer);
    ShowStages(level, page != Page::NoOffer);

    // A free cash-out of nothing, or of an amount that nobody has named, is not offered.
    const std::string_view refusal = NormalCashRefusal();
    view->NormalCash->state->SetSelectedIndex(Qualified() && refusal.empty() ? 0 : 1);
    view->NormalCash->SetTitle(refusal.empty() ? "普通提现（免费）" : std::string(refusal));
}

std::string_view WinQuanYi::NormalCashRefusal() const {
    if (!normalPayOut) return "金额未知，不能提现";
    return *normalPayOut > Money() ? "" : "金额为零，不能提现";
}

WinQuanYi::Page WinQuanYi::ChoosePage() {
    if (Player().IsSign()) return Page::Member;
    if (!Qualified()) {
        const bool sold = MemberTerms::Of(MemberRoute::Pay) || MemberTerms::Of(MemberRoute::Sign);
        return sold ? Page::NotQualified : Page::NoOffer;
    }
    const auto route = static_cast<MemberRoute>(offer.signType);
    const bool known = route == MemberRoute::Pay || route == MemberRoute::Sign;
    return known && consent.Present(route) ? Page::Offer : Page::NoOffer;
}

// A pay-out is shown only at a rate that the server has named, and what the membership adds only beside both.
void WinQuanYi::ShowAmounts(const CashRates& rates, bool withMemberRate) {
    const auto payOut = [this](std::optional<float> rate) -> std::optional<Money> {
        if (!rate) return std::nullopt;
        return offer.currentRedCoin.Share(*rate);
    };
    const std::optional<Money> normal = payOut(rates.normal);
    normalPayOut = normal;
    const std::optional<Money> member = payOut(rates.member);
    view->Money->SetText(offer.currentRedCoin.YuanText());
    view->RealMoneyNoVip->SetText(normal ? normal->YuanText() : "");
    view->RealMoney->SetText(member ? member->YuanText() : "");
    view->RewardTip->SetText(
        normal && member ? fmt::format("升级本次多提[color=#FF2400]{}[/color]", (*member - *normal).YuanText()) : "");

    // Each rate on a line of its own, so that no line breaks between a rate and what it is of.
    std::string describe = fmt::format("当前已通[color=#BB0000]{}关[/color]", PassedLevel());
    if (rates.normal) describe += fmt::format("，普通用户按[color=#BB0000]{}%[/color]提现", *rates.normal);
    if (withMemberRate && rates.member) {
        describe += fmt::format("，\nVIP用户按[color=#BB0000]{}%[/color]提现", *rates.member);
    }
    view->Describe->SetText(describe);
}

void WinQuanYi::ShowStages(int level, bool withMemberRate) {
    view->LevelImage->SetUrl(fmt::format("ui://QuanYi/Level_Image_{}", GetLevelType(level)));
    view->RuleExpand->level->SetSelectedIndex(GetLevelType(level) - 1);
    for (std::size_t stage = 0; stage < kFirstLevelOfStage.size(); ++stage) {
        const CashRates rates = RatesAt(kFirstLevelOfStage[stage]);
        std::string text = rates.normal ? fmt::format("普通 {}%", *rates.normal) : "暂无比例";
        if (rates.normal && withMemberRate && rates.member) text += fmt::format("，付费会员 {}%", *rates.member);
        view->RuleExpand->GetChild<toolkit::TextField>(fmt::format("rates{}", stage))->SetText(text);
    }
}

bool WinQuanYi::MayCashOut() const {
    const bool busy = consent.Pending() || claimingPacket;
    if (Qualified() && !busy) return true;
    // The server holds an offer whose answer was lost: the player is eligible, and is not told otherwise.
    const int unseen = Player().SettledOfferUnseen;
    NoticeMgr::Instance().Show(busy ? std::string(MemberConsent::kPendingText)
                               : unseen
                                   ? fmt::format("第{}关的提现机会已由服务器保留，正在等待确认，请稍后再试", unseen)
                                   : NotQualifiedText());
    return false;
}

void WinQuanYi::OnClickNormalCash() {
    if (const std::string_view refusal = NormalCashRefusal(); !refusal.empty()) {
        return NoticeMgr::Instance().Show(std::string(refusal));
    }
    if (MayCashOut()) CashMediator::Instance().DrawHandle();
}

void WinQuanYi::OnClickCash() {
    if (!MayCashOut()) return;
    if (Player().IsSign()) return CashOutAsMember();
    // The window stays open whatever the outcome: after a failure the normal cash-out is still to be had.
    const bool paying = offer.signType == static_cast<int>(MemberRoute::Pay);
    consent.Order("请先同意协议", WhileAlive([this, paying](bool confirmed) {
                      if (paying) LogUtil::Log(fmt::format("pay result: {}", confirmed ? "True" : "False"));
                      if (!confirmed) return;
                      Refresh();
                      CashOutAsMember();
                  }));
}

// A member may be due a red packet first.
void WinQuanYi::CashOutAsMember() {
    claimingPacket = true;
    const std::function<void()> cashOut = WhileAlive([this] {
        claimingPacket = false;
        CashMediator::Instance().DrawHandle();
    });
    const auto onPacket = [cashOut](const NetResult<GetPayRedReceiveData>& result) {
        if (!result.Success()) return cashOut();
        Ui().Show<WinAppleRed2>(
            WinAppleRed2Context{.redCoin = result.Data->reward, .callback = cashOut, .forMember = true});
    };
    QuanYiMediator::Instance().GetRed(onPacket, PassedLevel() == 1 ? 0 : 1);
}

}  // namespace tessaly
