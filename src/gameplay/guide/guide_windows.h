#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/engine/geometry.h"
#include "ui/bindings/fui_GameGuide.h"
#include "ui/bindings/fui_WinMask.h"
#include "ui/window.h"

namespace tessaly {

// The first level's guide. It points at three tiles in turn, and a touch anywhere taps the one pointed at. When it
// ends, the guide is done for good and the level screen takes touches.
class WinGameGuide final : public Window<fui_GameGuide> {
private:
    void OnInitialize() override;
    void OnShow() override;

    void OnPanelClick();
    void MoveToTargetBlock(int cell);
    void Report() const;
    [[nodiscard]] bool CheckGuideDone() const { return curGuideIndex >= guideList.size(); }
    void StopGuide();

    std::vector<int> guideList;
    size_t curGuideIndex = 0;
};

struct WinMaskContext {
    std::function<void()> Callback;
    // Of the hole.
    engine::Vec2 Size;
    engine::Vec2 Pos;
};

// Shades the screen except for a hole with a finger on it, and runs a callback on a touch.
class WinMask final : public Window<fui_WinMask, WinMaskContext> {
private:
    void OnInitialize() override;
    void OnShow() override;
    void OnClick();
};

}  // namespace tessaly
