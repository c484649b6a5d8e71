#pragma once

#include "gameplay/screen/game_scene_level_star.h"
#include "ui/bindings/fui_WinGameRelife.h"
#include "ui/bindings/fui_WinGameRelifeSuccess.h"
#include "ui/window.h"

namespace tessaly {

struct ShowGameReLifeData {
    int RemainingCount = 0;
};

// Offers the revive on a dead board, for a rewarded video or for diamonds. It always ends with the revive applied or
// with the level started again. The purchase is the game mediator's, which revives the board before it asks.
class WinGameReLife final : public Window<fui_WinGameRelife, ShowGameReLifeData> {
public:
    static constexpr int DiamCount = 80;

private:
    void OnInitialize() override;
    void OnShow() override;
    void OnClose() override;

    void OnVideoClick();
    void DiamondClick();
    void OnGiveUpClick();
    void OnCloseClick();

    GlobalRankPart globalRankPart;
};

// A short flourish for a revive, which closes by itself.
class WinGameRelifeSuccess final : public Window<fui_WinGameRelifeSuccess> {
private:
    void OnInitialize() override { SetShowMask(false); }
    void OnShow() override;
};

}  // namespace tessaly
