/*
 * Implements the interface through which a level shows red packets and asks for a reward, so that
 * the level need not include the windows or their manager.
 */
#pragma once

#include <functional>

#include "game/ports/level_economy_ports.h"
#include "protocol/money.h"

namespace tessaly {

// The red packets, as a level reaches them.
class RedPacketPort final : public IRedPacketPort {
public:
    void ShowEliminateRed(const MatchClearReceiveData& reply) override;
    void ShowAppleRed(Money redCoin) override;
    void ShowAppleRed2(Money redCoin) override;
    void RequestInterBtnHome(std::function<void(const InterBtnHomeReceiveData*)> done) override;
    void ShowInterActionRed(Money redCoin, int wxCoin) override;
};

}  // namespace tessaly
