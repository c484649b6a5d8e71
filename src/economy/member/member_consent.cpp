/*
 * Leads the player from the shown terms through the tick to an order, and reports the outcome.
 * Present opens an offer, Order spends the tick on it, and Withdraw ends it. The offered route,
 * the pending flag and the lifetime of the showing change together, so that a late answer cannot
 * disturb a newer offer.
 */
#include "economy/member/member_consent.h"

#include <functional>
#include <optional>
#include <utility>

#include "economy/cash/cash_mediator.h"
#include "economy/member/member_terms.h"
#include "economy/member/quan_yi_mediator.h"
#include "game/notice/notice_mgr.h"
#include "platform/toolkit/elements.h"

namespace tessaly {
namespace {

const char* OutcomeText(MemberRoute route, OrderOutcome outcome) {
    // Unconfirmed comes before the split by route, because money may already have moved and the
    // player must not be told that the order failed.
    if (outcome == OrderOutcome::Unconfirmed) return "暂时无法确认结果，请勿重复付款";
    if (outcome == OrderOutcome::Declined)
        return route == MemberRoute::Sign ? "签约未完成，未扣款" : "支付未完成，未扣款";
    const bool confirmed = outcome == OrderOutcome::Confirmed;
    if (route == MemberRoute::Sign) return confirmed ? "签约成功" : "签约失败";
    return confirmed ? "支付成功" : "支付失败";
}

}  // namespace

void MemberConsent::Attach(const Controls& windowControls) {
    controls = windowControls;
    controls.tick->OnClick().Add([this] { SetTicked(!Ticked()); });
    controls.memberLink->OnClick().Add([] { QuanYiMediator::Instance().ShowVipProtocol(); });
    controls.renewalLink->OnClick().Add([] { QuanYiMediator::Instance().ShowRenewalProtocol(); });
}

bool MemberConsent::Present(MemberRoute route) {
    // The old offer ends before the terms are looked up, so a route without terms leaves nothing
    // that Order could place.
    Withdraw();
    const std::optional<MemberTerms> terms = MemberTerms::Of(route);
    if (!terms) return false;
    controls.terms->GetChild<toolkit::TextField>("price")->SetText(terms->price);
    controls.terms->GetChild<toolkit::TextField>("renewal")->SetText(terms->renewal);
    // A subscription says how to cancel it, and a payment, in the same place, that it ends by itself.
    controls.terms->GetChild<toolkit::TextField>("cancel")->SetText(route == MemberRoute::Sign ? terms->cancel
                                                                                               : terms->lapse);
    controls.renewalLink->SetVisible(route == MemberRoute::Sign);
    controls.button->SetTitle(terms->action);
    offered = route;
    return true;
}

void MemberConsent::Withdraw() {
    // Renewing cuts off the callbacks guarded for the last showing. It goes with the reset of the
    // route, which the guarded order reads when it runs.
    showing.Renew();
    offered.reset();
    pending = false;
    SetTicked(false);
}

void MemberConsent::Order(const char* untickedText, std::function<void(bool)> done) {
    if (!offered) return;
    if (pending) return NoticeMgr::Instance().Show(kPendingText);
    if (!Ticked()) return SetNote(untickedText);
    // The tick is spent before the binding starts, so another try needs a new one, also after a
    // failure.
    SetTicked(false);

    // The route is copied, since the offer may be gone when the outcome arrives. Only the reset of
    // the pending flag is guarded: an order from an earlier showing still reports its outcome, but
    // does not unlock a newer one.
    const auto settle = [route = *offered, done = std::move(done),
                         stopWaiting = showing.Guard([this] { pending = false; })](OrderOutcome outcome) mutable {
        stopWaiting();
        NoticeMgr::Instance().Show(OutcomeText(route, outcome));
        done(outcome == OrderOutcome::Confirmed);
    };
    // The binding comes first, because its prompt may be closed without an answer, and then nothing is pending.
    const auto place = showing.Guard([this, settle] {
        pending = true;
        QuanYiMediator::Instance().Order(*offered, settle);
    });
    // A failed binding goes through the same settling as an order, so the player gets the notice
    // and the caller hears false.
    CashMediator::Instance().LoginByBindQuanYiAlipay(place, std::bind_front(settle, OrderOutcome::Failed));
}

bool MemberConsent::Ticked() const {
    return controls.tick->GetController("state")->SelectedIndex() == 1;
}

void MemberConsent::SetTicked(bool ticked) const {
    controls.tick->GetController("state")->SetSelectedIndex(ticked ? 1 : 0);
    // It still takes taps, so that one without the tick can be told why nothing happens.
    controls.button->SetGrayed(!ticked);
    SetNote("");
}

void MemberConsent::SetNote(std::string_view text) const {
    controls.note->SetText(text);
    controls.note->SetVisible(!text.empty());
}

}  // namespace tessaly
