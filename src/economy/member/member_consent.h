#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "economy/member/member_terms.h"
#include "platform/base/lifetime.h"
#include "platform/toolkit/component.h"
#include "platform/toolkit/element.h"
#include "platform/toolkit/text_field.h"

namespace tessaly {

// The one way from a window to a charge. It shows the terms beside the window's button, keeps the tick, and places an
// order only for terms that it has shown and that the player has ticked. One tick is good for one order.
//
// A one-off payment shows no way to cancel and no renewal agreement, for it has nothing to renew. The button looks
// disabled until the tick is set, and a tap on it before then is answered in the note beside the tick.
class MemberConsent {
public:
    // For a tap that has to wait for an order.
    static constexpr char kPendingText[] = "正在处理中，请稍候";

    struct Controls {
        toolkit::Component* terms;
        toolkit::Component* tick;
        toolkit::Component* button;
        toolkit::Element* memberLink;
        toolkit::Element* renewalLink;
        toolkit::TextField* note;
    };

    // Takes the clicks of the tick and the links. Those of the button are left to the window.
    void Attach(const Controls& windowControls);

    // At every showing: clears the tick, and writes the terms and the button's caption. False when the route has no
    // terms, and then the window must make no offer.
    bool Present(MemberRoute route);
    // Ends the offer. An order that still waits for the account to be bound is not placed.
    void Withdraw();

    // Without the tick it only writes `untickedText` into the note. Otherwise it orders and tells the player the
    // outcome. Then
    // `done` hears whether the server confirmed it, even if the window has closed meanwhile.
    void Order(const char* untickedText, std::function<void(bool confirmed)> done);

    // Whether an order of this showing waits for its outcome.
    [[nodiscard]] bool Pending() const { return pending; }

private:
    [[nodiscard]] bool Ticked() const;
    void SetTicked(bool ticked) const;
    void SetNote(std::string_view text) const;

    Controls controls{};
    std::optional<MemberRoute> offered;
    bool pending = false;
    Lifetime showing;
};

}  // namespace tessaly
