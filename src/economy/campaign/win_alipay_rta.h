#pragma once

#include "platform/toolkit/click.h"
#include "ui/bindings/fui_WinAlipayRTA.h"
#include "ui/window.h"

namespace tessaly {

// Offers the amount of the last campaign reply, and does not stay open without one. Only its claim button claims, and
// its close button declines; the rest of it takes no part. Nothing about it celebrates: no ribbons, coins or fanfare
// before the server has paid.
class WinAlipayRTA final : public Window<fui_WinAlipayRTA> {
private:
    void OnInitialize() override;
    void OnShow() override;
    void OnClose() override;

    void PlayAnimations();
    void OnClickClose(toolkit::ClickEvent& event);
    void OnClickClaim(toolkit::ClickEvent& event);
    void playAni2();
    void onCloseWin();
};

}  // namespace tessaly
