#pragma once

#include <optional>
#include <string_view>

#include "economy/cash/cash_rates.h"
#include "economy/member/member_consent.h"
#include "game/ports/level_economy_ports.h"
#include "protocol/money.h"
#include "ui/bindings/fui_QuanYi.h"
#include "ui/window.h"

namespace tessaly {

using WinQuanYiContext = CashOutOffer;

// The cash-out window: what the balance pays at the normal rate and at the members', with a button for each. The normal
// cash-out needs nothing; the members' one needs a membership, which it offers. Without data it shows the present
// balance, with no cash-out open. The cash-out service closes it.
class WinQuanYi final : public Window<fui_QuanYi, std::optional<WinQuanYiContext>> {
private:
    // The pages of the view's `state`.
    enum class Page { Offer, NotQualified, Member, NoOffer };

    void OnInitialize() override;
    void OnShow() override;
    void OnDataReplaced() override { TakeOffer(); }

    void TakeOffer();
    void Refresh();
    [[nodiscard]] Page ChoosePage();
    void ShowAmounts(const CashRates& rates, bool withMemberRate);
    void ShowStages(int level, bool withMemberRate);
    [[nodiscard]] bool Qualified() const { return offer.signType >= 0; }

    // Why the normal cash-out is not offered, or nothing when it is.
    [[nodiscard]] std::string_view NormalCashRefusal() const;
    // False, with a toast, when neither button may act now.
    [[nodiscard]] bool MayCashOut() const;
    void OnClickNormalCash();
    void OnClickCash();
    void CashOutAsMember();

    WinQuanYiContext offer;
    // What the normal cash-out pays at the rate shown, or nothing where the server has named no rate.
    std::optional<Money> normalPayOut;
    MemberConsent consent;
    bool claimingPacket = false;
};

}  // namespace tessaly
