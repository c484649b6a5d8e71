#pragma once

#include "economy/red_packet/red_bag_mgr.h"
#include "economy/red_packet/red_packet_window.h"
#include "protocol/level_replies.h"
#include "ui/bindings/fui_WinEliminateRed.h"

namespace tessaly {

// The red packet of a clear, shown with that clear's reply. It is claimed plainly, which closing it does too, or after
// a video, and only by the first of the two. An opening that is forced to the video has no plain button, and closing
// it claims nothing.
class WinEliminateRed final : public RedPacketWindow<fui_WinEliminateRed, MatchClearReceiveData> {
private:
    void OnInitialize() override;
    void OnShow() override;

    void ShowRoutes(const MatchClearReceiveData& reply);
    void OnClickClose();
    void OnClickNormal();
    void OnClickVideo();
    void OnVideoReported(bool success);
    void Claim(ClearRedType type);

    bool isForce = false;
    bool hasVideo = false;
};

}  // namespace tessaly
