/*
 * Builds the list of membership offers from whichever routes have terms, and shows it one row per
 * offer. OnShow fetches the list anew at each showing, and has to do so before it sets the item
 * count, since RenderOffer looks up its row in `offers` by index. A tap on a row closes this
 * window and opens the one that sells that offer.
 */
#include "economy/member/win_level_turn_table.h"

#include <optional>
#include <vector>

#include "economy/member/member_terms.h"
#include "economy/member/offer_windows.h"
#include "platform/toolkit/component.h"
#include "platform/toolkit/text_field.h"
#include "ui/bindings/fui_TurntableItem.h"
#include "ui/ui_manager.h"
#include "ui/window.h"

namespace tessaly {

std::vector<MemberOffer> MemberOffersOnSale() {
    std::vector<MemberOffer> offers;
    // One route feeds two rows here, so both go when it has no terms. With terms for both routes
    // the list holds three rows.
    if (const std::optional<MemberTerms> terms = MemberTerms::Of(MemberRoute::Sign)) {
        offers.push_back({MemberOffer::Window::Sign, "订阅会员", "提现时按会员比例折算", *terms});
        offers.push_back(
            {MemberOffer::Window::InflateRed, "订阅会员 · 会员红包", "订阅后可领一次红包，金额以领取为准", *terms});
    }
    if (const std::optional<MemberTerms> terms = MemberTerms::Of(MemberRoute::Pay)) {
        offers.push_back({MemberOffer::Window::Vip, "购买会员", "提现时按会员比例折算", *terms});
    }
    return offers;
}

void WinLevelTurnTable::OnInitialize() {
    const auto& content = *view->Content;
    content.offers->SetItemRenderer({this, &WinLevelTurnTable::RenderOffer});
    content.btn_close->OnClick().Add({this, &WinLevelTurnTable::Close});
    content.btn_decline->OnClick().Add({this, &WinLevelTurnTable::Close});
}

void WinLevelTurnTable::OnShow() {
    Window::OnShow();
    offers = MemberOffersOnSale();
    if (offers.empty()) return Close();
    view->Content->offers->SetItemCount(static_cast<int>(offers.size()));
}

void WinLevelTurnTable::RenderOffer(int index, toolkit::Component& row) {
    auto* item = dynamic_cast<fui_TurntableItem*>(&row);
    if (item == nullptr) return;
    const MemberOffer& offer = offers.at(index);
    item->Icon->SetUrl(offer.opens == MemberOffer::Window::InflateRed ? "ui://LevelTurnTable/packet_offer"
                                                                      : "ui://A_Common/crown");
    item->title->SetText(offer.title);
    item->detail->SetText(offer.detail);
    item->kind->SetText(offer.terms.kind);
    item->cost->SetText(offer.terms.cost);
    // Set, not Add, as a row can be rendered again at a later showing. The handler keeps a copy of
    // the window kind, not a reference into `offers`, which the next showing replaces.
    item->OnClick().Set([this, opens = offer.opens] { Open(opens); });
}

void WinLevelTurnTable::Open(MemberOffer::Window offer) {
    Close();
    switch (offer) {
        case MemberOffer::Window::Sign:
            return Ui().Show<WinSign>();
        case MemberOffer::Window::InflateRed:
            return Ui().Show<WinInflateRed>();
        case MemberOffer::Window::Vip:
            return Ui().Show<WinVip>();
    }
}

}  // namespace tessaly
