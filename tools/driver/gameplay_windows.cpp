// The level screen and its pop-ups, with their sample data.

#include "driver/catalog.h"
#include "game/state/game_mgr.h"
#include "gameplay/guide/guide_windows.h"
#include "gameplay/level/settlement_windows.h"
#include "gameplay/props/win_game_prop.h"
#include "gameplay/props/win_game_relife.h"
#include "gameplay/rules/props.h"
#include "gameplay/screen/game_scene.h"

namespace tessaly::driver {

WindowTable GameplayWindows() {
    return {
        Entry<GameScene>([] { return ShowGameSceneData{GameMgr::Instance().RemoteData().Level()}; }),
        // It stays open only on the guide level's board.
        Entry<WinGameGuide>(),
        Entry<WinMask>([] {
            return WinMaskContext{.Size = {200, 200}, .Pos = {260, 600}};
        }),
        Entry<WinGameProp>([] { return ShowGamePropData{kClearProp}; }),
        Entry<WinGameReLife>(),
        Entry<WinGameRelifeSuccess>(),
        Entry<WinPassLevel>(),
        Entry<WinNewPlayerWelfare>(),
    };
}

}  // namespace tessaly::driver
