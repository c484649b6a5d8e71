#pragma once

#include <optional>

#include "game/ports/economy_ports.h"
#include "game/ports/level_economy_ports.h"

namespace tessaly {

// The member-rights service and its windows, as the levels and the ads see them.
class MemberPort final : public IMemberRightsPort, public IMemberOfferPort {
public:
    void OnClear() override;
    void OnRestartOrStart() override;
    [[nodiscard]] std::optional<float> CurrentCashOutRate() override;
    [[nodiscard]] bool HasVipPage() override;
    void ShowCashOut(const CashOutOffer& offer) override;
    void ShowVip() override;
    void ShowLevelTurnTable() override;

    [[nodiscard]] bool IsOfferOpen() const override;
};

}  // namespace tessaly
