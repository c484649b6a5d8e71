#pragma once

#include "ui/bindings/fui_WinGameProp.h"
#include "ui/window.h"

namespace tessaly {

struct ShowGamePropData {
    // The prop's index.
    int Type = 0;
};

// Offers one prop for a rewarded video or for diamonds.
class WinGameProp final : public Window<fui_WinGameProp, ShowGamePropData> {
public:
    static constexpr int DiamCount = 50;

private:
    void OnInitialize() override;
    void OnShow() override;
    void OnClose() override;

    void RefreshUI();
    void OnVideoClick();
    void OnDiamondClick();
};

}  // namespace tessaly
