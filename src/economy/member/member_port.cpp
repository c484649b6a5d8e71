/*
 * Gives the levels and the ads one door to the membership service, and forwards their calls to the
 * mediator or opens the window asked for. It holds no state.
 */
#include "economy/member/member_port.h"

#include <optional>

#include "economy/cash/cash_rates.h"
#include "economy/member/member_terms.h"
#include "economy/member/offer_windows.h"
#include "economy/member/quan_yi_mediator.h"
#include "economy/member/win_level_turn_table.h"
#include "economy/member/win_quan_yi.h"
#include "game/ports/level_economy_ports.h"
#include "game/state/game_mgr.h"
#include "ui/ui_manager.h"

namespace tessaly {

void MemberPort::OnClear() {
    QuanYiMediator::Instance().OnClear();
}

void MemberPort::OnRestartOrStart() {
    // Starts the count of clears again from zero, on which the early offers depend.
    QuanYiMediator::Instance().OnRestartOrStart();
}

std::optional<float> MemberPort::CurrentCashOutRate() {
    return RatesAt(CurrentRateLevel()).Own();
}

bool MemberPort::HasVipPage() {
    // A member has a page even without payment terms, because the window then shows the
    // membership's status. Anyone else needs terms that can be offered.
    return Player().IsSign() || MemberTerms::Of(MemberRoute::Pay);
}

void MemberPort::ShowCashOut(const CashOutOffer& offer) {
    Ui().Show<WinQuanYi>(offer);
}

void MemberPort::ShowVip() {
    Ui().Show<WinVip>();
}

void MemberPort::ShowLevelTurnTable() {
    Ui().Show<WinLevelTurnTable>();
}

bool MemberPort::IsOfferOpen() const {
    return Ui().IsOpen<WinQuanYi>();
}

}  // namespace tessaly
