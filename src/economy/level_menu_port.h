#pragma once

#include <functional>

#include "game/ports/level_economy_ports.h"

namespace tessaly {

// What the buttons around the board lead to.
class LevelMenuPort final : public ILevelMenuPort {
public:
    void RequestMainCashInfo(std::function<void()> done) override;
    // True for as long as a day is due, however often the player has looked at the window.
    [[nodiscard]] bool CheckCanSign() override;
    void ShowSignIn() override;
    void ShowTasks() override;
    void ShowSettings() override;
    void ShowDebugPanel() override;
    void BindWeChat() override;
};

}  // namespace tessaly
