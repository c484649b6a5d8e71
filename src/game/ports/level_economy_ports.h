#pragma once

#include <functional>
#include <optional>

#include "protocol/money.h"

// What a level needs of the economy. Gameplay calls these, and the economy implements them.
namespace tessaly {

struct InterBtnHomeReceiveData;
struct MatchClearReceiveData;

// What the cash-out window is opened with. The ratios are percentages.
struct CashOutOffer {
    Money currentRedCoin;
    int vipRatio = 0;
    int noVipRatio = 0;
    // -1: no cash-out is open to the player now. 0: the member route is a payment. 1: it is a signing.
    int signType = -1;
};

class IMemberRightsPort {
public:
    virtual ~IMemberRightsPort() = default;

    // Just before each clear is reported. It may open windows.
    virtual void OnClear() = 0;
    // A new board is about to be built.
    virtual void OnRestartOrStart() = 0;

    // The share of the balance, in percent, that a cash-out pays this player at the present level, if the server has
    // named it.
    [[nodiscard]] virtual std::optional<float> CurrentCashOutRate() = 0;
    // False when the player is no member and no membership is on sale.
    [[nodiscard]] virtual bool HasVipPage() = 0;

    virtual void ShowCashOut(const CashOutOffer& offer) = 0;
    virtual void ShowVip() = 0;
    virtual void ShowLevelTurnTable() = 0;
};

class IRedPacketPort {
public:
    virtual ~IRedPacketPort() = default;

    // A clear's reward is offered as a red packet, and has not been credited.
    virtual void ShowEliminateRed(const MatchClearReceiveData& reply) = 0;
    // The two red packets of a settlement.
    virtual void ShowAppleRed(Money redCoin) = 0;
    virtual void ShowAppleRed2(Money redCoin) = 0;

    // Asks what the level screen's interstitial button would pay. `done` gets null on a failure.
    virtual void RequestInterBtnHome(std::function<void(const InterBtnHomeReceiveData*)> done) = 0;
    virtual void ShowInterActionRed(Money redCoin, int wxCoin) = 0;
};

// The rest of what the level screen shows and leads to.
class ILevelMenuPort {
public:
    virtual ~ILevelMenuPort() = default;

    // Refreshes the cash page. `done` runs after the reply, whatever its outcome.
    virtual void RequestMainCashInfo(std::function<void()> done) = 0;

    [[nodiscard]] virtual bool CheckCanSign() = 0;
    virtual void ShowSignIn() = 0;
    virtual void ShowTasks() = 0;
    virtual void ShowSettings() = 0;
    virtual void ShowDebugPanel() = 0;
    // Starts binding a WeChat account.
    virtual void BindWeChat() = 0;
};

}  // namespace tessaly
