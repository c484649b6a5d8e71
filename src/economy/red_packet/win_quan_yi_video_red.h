#pragma once

#include "economy/red_packet/red_packet_window.h"
#include "protocol/cash_replies.h"
#include "ui/bindings/fui_WinQuanYiRed.h"

namespace tessaly {

// The red packet of the first levels. Its card shows what the video pays, and its plain button what that button pays,
// as the server names them.
// Closing it is the plain claim. It stays open after a video that fails or is skipped, and a video that ends after the
// plain claim claims nothing.
class WinQuanYiVideoRed final : public RedPacketWindow<fui_WinQuanYiRed> {
private:
    void OnInitialize() override;
    void OnShow() override;
    void ShowAmounts(const MainCashGetVideoValueReceiveData* amounts);
    void OnClickNormal();
    void OnClickVideo();
};

}  // namespace tessaly
