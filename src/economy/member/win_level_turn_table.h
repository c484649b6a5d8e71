#pragma once

#include <string>
#include <vector>

#include "economy/member/member_terms.h"
#include "platform/toolkit/component.h"
#include "ui/bindings/fui_WinLevelTable.h"
#include "ui/window.h"

namespace tessaly {

// A membership offer as the turntable lists it.
struct MemberOffer {
    enum class Window { Sign, InflateRed, Vip };

    Window opens;
    std::string title;
    std::string detail;
    MemberTerms terms;
};

// The offers on sale, in the order listed: one for each window that sells a membership and whose route has terms.
[[nodiscard]] std::vector<MemberOffer> MemberOffersOnSale();

// The turntable, so named for its place in the game: a list of the membership offers on sale, one row each with its
// price, period and kind, and a tap on a row opens that offer. Nothing spins or is picked. Without an offer on sale
// it closes at once.
class WinLevelTurnTable final : public Window<fui_WinLevelTable> {
private:
    void OnInitialize() override;
    void OnShow() override;

    void RenderOffer(int index, toolkit::Component& row);
    void Open(MemberOffer::Window offer);

    std::vector<MemberOffer> offers;
};

}  // namespace tessaly
