#pragma once

#include "game/ports/economy_ports.h"
#include "protocol/money.h"

namespace tessaly {

// The cash-out service, as the player's state and the ads see it.
class CashPort final : public ICashPort {
public:
    void RefreshCashPage() override;
    void OnCashOutPaid(Money amount) override;
};

}  // namespace tessaly
