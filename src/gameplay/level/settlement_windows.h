#pragma once

#include "ui/bindings/fui_WinNewPassLevel.h"
#include "ui/bindings/fui_WinNewPlayerWelfare.h"
#include "ui/window.h"

namespace tessaly {

// Congratulates on a won level.
class WinPassLevel final : public Window<fui_WinNewPassLevel> {
private:
    void OnInitialize() override;
    void OnShow() override;
};

// Explains the play to a new player, and later the rewards. Its button counts down for two seconds before it can be
// pressed.
class WinNewPlayerWelfare final : public Window<fui_WinNewPlayerWelfare> {
private:
    void OnInitialize() override;
    void OnShow() override;
    void ShowSecondsLeft(int seconds);
    void CountDown();
};

}  // namespace tessaly
