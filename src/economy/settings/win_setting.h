#pragma once

#include "ui/bindings/fui_Setting.h"
#include "ui/window.h"

namespace tessaly {

// The player's identity, the audio switches and the host's account pages. Five quick taps on the title reveal the
// operator's figures for the rest of the run.
class WinSetting final : public Window<fui_Setting> {
private:
    void OnInitialize() override;
    void OnShow() override;
    void OnClose() override;

    void RefreshUI();
    void RefreshSwitches();
    void OnClickMusic();
    void OnClickSound();
    void OnGM();

    int gmCount = 0;
    int gmTimer = -1;
};

}  // namespace tessaly
