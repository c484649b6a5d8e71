#pragma once

#include <functional>
#include <optional>

#include "platform/engine/geometry.h"
#include "protocol/money.h"

// What the player's state and the ads need of the economy.
namespace tessaly {

class ICashPort {
public:
    virtual ~ICashPort() = default;

    // Asks the server for the balances and the cash page again.
    virtual void RefreshCashPage() = 0;
    // The server reports that it has now paid a pending cash-out of this amount.
    virtual void OnCashOutPaid(Money amount) = 0;
};

// A credit on its way to the counters: what was added, and the balances that it led to.
struct ShowFlyRewardData {
    Money AddMoney;
    Money TargetMoney;
    int AddWXCoin = 0;
    int TargetWXCoin = 0;
    std::function<void()> Callback;  // Runs when the flight is over.
    // Where the icons set out, on the screen. Otherwise at its centre.
    std::optional<engine::Vec2> MoneyStartGlobalPos;
    std::optional<engine::Vec2> GoldStartGlobalPos;
};

class IRewardFlyPort {
public:
    virtual ~IRewardFlyPort() = default;

    virtual void Fly(ShowFlyRewardData data) = 0;
};

class IMemberOfferPort {
public:
    virtual ~IMemberOfferPort() = default;

    // Whether the member-rights window is on screen. No interstitial may cover it.
    [[nodiscard]] virtual bool IsOfferOpen() const = 0;
};

}  // namespace tessaly
