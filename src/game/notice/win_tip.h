#pragma once

#include <functional>
#include <string>

#include "ui/bindings/fui_winTip.h"
#include "ui/window.h"

namespace tessaly {

struct WinTipData {
    std::string tips;                   // May hold markup.
    std::function<void()> CloseAction;  // Runs once, however the dialog is closed.
};

// The plain dialog: a text and a button. Shown without data it keeps its last text.
class WinTip final : public Window<fui_winTip, WinTipData> {
public:
    // Shows the dialog. Unlike a plain show, it also takes the place of a tip that is on screen.
    static void Tell(WinTipData tip);

private:
    void OnInitialize() override;
    void OnShow() override;
    void OnClose() override;
    void Present(WinTipData tip);

    std::function<void()> closeAction;
};

}  // namespace tessaly
