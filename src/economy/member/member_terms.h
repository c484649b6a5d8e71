#pragma once

#include <optional>
#include <string>

namespace tessaly {

// The two ways to become a member. The numbers are the server's.
enum class MemberRoute {
    Pay = 0,   // One payment for a number of days.
    Sign = 1,  // A subscription that renews by itself.
};

// What a route costs and how it ends, in the words that the player is shown.
struct MemberTerms {
    std::string price;  // With its period.
    std::string renewal;
    std::string cancel;
    std::string action;  // The caption of the button that places the order.

    // From the remote configuration's "member_terms". Nothing when those leave anything open about this route, and
    // then the route must not be offered.
    [[nodiscard]] static std::optional<MemberTerms> Of(MemberRoute route);
};

}  // namespace tessaly
