#pragma once

#include "sdk/rule/ad_revenue_port.h"

namespace tessaly {

// Carries the SDK's impression reports to the game server.
class AdRevenueReporter final : public IAdRevenueReporter {
public:
    [[nodiscard]] bool HasLoginKey() const override;
    void Report(const RequestGameAdInfoData& request, Accepted accepted) override;
    [[nodiscard]] int VideoCount() const override;
};

}  // namespace tessaly
