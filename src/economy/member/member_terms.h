#pragma once

#include <optional>
#include <string>

#include "protocol/money.h"

namespace tessaly {

// The two ways to become a member. The numbers are the server's.
enum class MemberRoute {
    Pay = 0,   // One payment for a number of days.
    Sign = 1,  // A subscription that renews by itself.
};

// What a route costs and how it ends, in the words that the player is shown.
struct MemberTerms {
    Money amount;
    std::string period;  // "30天" for a payment, "月" for a subscription.
    std::string cost;    // The amount with its period: "29.90元/月".
    std::string kind;    // "一次性" or "自动续费".
    std::string price;   // The line that names the cost.
    std::string renewal;
    std::string cancel;  // Only a subscription's, which is its own text; a payment has nothing to cancel.
    std::string lapse;   // Only a payment's: that it ends by itself.
    std::string action;  // The caption of the button that places the order.

    // From the remote configuration's "member_terms", where each route has its own keys: "pay_price" and "pay_days",
    // and "sign_price", "sign_period" and "sign_cancel". Nothing when those leave anything open about this route,
    // and then the route must not be offered.
    [[nodiscard]] static std::optional<MemberTerms> Of(MemberRoute route);
};

}  // namespace tessaly
