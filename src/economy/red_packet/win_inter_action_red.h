#pragma once

#include "economy/red_packet/red_packet_window.h"
#include "protocol/money.h"
#include "ui/bindings/fui_WinInterActionRed.h"

namespace tessaly {

struct WinInterActionRedData {
    Money redCoin;
    int wxCoin = 0;
};

// The diamonds behind the level screen's ad button. Both of its buttons claim them, and neither plays a video.
class WinInterActionRed final : public RedPacketWindow<fui_WinInterActionRed, WinInterActionRedData> {
private:
    void OnInitialize() override;
    void OnShow() override;
    void Claim();
};

}  // namespace tessaly
