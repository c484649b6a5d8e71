#pragma once

#include "gameplay/screen/game_scene_level_star.h"
#include "gameplay/screen/interstitial_button.h"
#include "gameplay/screen/prop_buttons.h"
#include "ui/bindings/fui_GameScene.h"
#include "ui/window.h"

namespace tessaly {

struct HeartBeatReceiveData;

struct ShowGameSceneData {
    int Level = 0;
    int LevelCount = 0;
};

// The level screen, shown anew for each level. The board on it is `GameMediator`'s. What is here is the frame around
// it: the counters, the progress bar, the buttons, and the board's entrance with the popups that follow it.
class GameScene final : public SceneWindow<fui_GameScene, ShowGameSceneData> {
private:
    void OnInitialize() override;
    void AddEvent() override;
    void OnShow() override;

    void AddMenuButtons();
    void StartLevel(int level);
    void OnBlockStartInit();
    void OnBlockInitDone();
    void OnBoardAppeared();

    void UpdateCashMain();
    void UpdateLevelMessage();
    void UpdateHeadComp();
    void UpdateVipState();
    void UpdateRate();
    void OnHeartData(const HeartBeatReceiveData& reply);

    GameSceneLevelStar levelStar;
    PropButtons propButtons;
    InterstitialButton interstitialButton;
};

}  // namespace tessaly
