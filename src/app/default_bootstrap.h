#pragma once

#include <memory>
#include <vector>

#include "app/app_launch.h"
#include "framework/core/system.h"

namespace tessaly {

// Registers the framework's systems, which exist from the start. The game's flow adds its own later.
class DefaultBootstrap final : public ComponentBootstrap {
public:
    void Bootstrap() override { InitializeModule(); }

private:
    static void InitializeModule();
    [[nodiscard]] static std::vector<std::unique_ptr<ISystem>> GetSystems();
};

}  // namespace tessaly
