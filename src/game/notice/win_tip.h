#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ui/bindings/fui_winTip.h"
#include "ui/window.h"

namespace tessaly {

struct WinTipData {
    std::string tips;                   // May hold markup.
    std::function<void()> CloseAction;  // Runs once, however the dialog is closed.
    bool restart = false;               // Closing it quits the game.
};

// The plain dialog: a text and a button. A new tip takes the place of the one on screen, action and all; shown without
// data it keeps its last text.
class WinTip final : public Window<fui_winTip, std::optional<WinTipData>> {
public:
    // Shows nothing while a restart is asked for: that tip stays until its closing quits.
    static void Tell(WinTipData tip);
    // For a failure that only a restart mends. The host shows the reason too, and closing the tip quits the game. The
    // first reason stands: asked again, before or after the tip has opened, it shows nothing more.
    static void AskForRestart(const std::string& reason);

private:
    void OnInitialize() override;
    void OnShow() override;
    void OnClose() override;
    void OnDataReplaced() override { ShowText(); }
    void ShowText();
};

}  // namespace tessaly
