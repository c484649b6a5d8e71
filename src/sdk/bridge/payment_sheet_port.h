#pragma once

#include <functional>
#include <string>

#include "protocol/money.h"

namespace tessaly {

// What a payment sheet names before a charge.
struct Charge {
    std::string product;
    Money price;
    std::string period;  // How long one payment lasts: "30天", "月".
    bool renews = false;
    bool playMoney = false;  // Nothing is charged: the server deals in play money.
};

// Where the off-device bridge has the player confirm a charge, as a phone's payment app does. Only a confirmation
// that the player gave in it leads to a charge. With nothing plugged in, nothing is charged.
class IPaymentSheetPort {
public:
    virtual ~IPaymentSheetPort() = default;

    // `answer` hears once whether the player confirmed, or nothing if the game ends first.
    virtual void Confirm(const Charge& charge, std::function<void(bool confirmed)> answer) = 0;
};

}  // namespace tessaly
