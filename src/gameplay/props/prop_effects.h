#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "gameplay/board/board_view.h"
#include "gameplay/board/box_views.h"
#include "gameplay/board/table.h"
#include "gameplay/rules/jewelry_box_data.h"
#include "gameplay/rules/runtime_game_data.h"

namespace tessaly {

// What the props and the revive do on the table once they have been paid for. Each changes the board at once and then
// shows it, with the level screen locked until it has.
class PropEffects {
public:
    using Action = std::function<void()>;

    PropEffects(fui_GameScene& sceneView, RuntimeGameData& played, Table& playedOn);

    [[nodiscard]] bool CanUseMoveOut() const;
    // The type that a clear would take, if one can be used now.
    [[nodiscard]] std::optional<int> CanUseClear() const;
    [[nodiscard]] bool CanUseShuffle() const;

    void MoveOut(Action completed);
    void RandomClear(int targetType);
    bool StartRefresh();
    // Opens a locked box for the bar's tiles. False when none is locked.
    bool OpenBoxForRevive();

    void Update();
    // Abandons the running effects, for a new board.
    void Reset();

private:
    // A tile that waits at its old place until its turn comes.
    struct FlyRefreshData {
        int cell;
        int stackIndex;
        float delayTime;
    };

    void ReleaseMovedTiles();
    void SetRandomClearAnimation(const Tile& tile, int index);
    void OnLandedInZone(const Tile& tile, int index);
    void FinishClear(int type);
    void updateRefreshFrame();

    fui_GameScene& scene;
    RuntimeGameData& board;
    Table& table;
    UISpineContainer& cleanSpine;
    BoxView extraZone;
    JewelryBox extraBox;
    std::vector<Tile> movedOut;
    std::vector<FlyRefreshData> flyRefreshes;
    bool cleaning = false;
    bool running = false;
};

}  // namespace tessaly
