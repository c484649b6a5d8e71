/*
 * Changes the board through the rules first and then lets the tiles on the table catch up. MoveOut
 * is driven by the events of a spine animation, RandomClear by tiles landing in a box, and
 * StartRefresh by Update, which must keep being called while an effect runs. `cleaning` and
 * `running` tell Update what to advance, and make CanUseClear and CanUseShuffle refuse a second
 * effect of the same kind.
 */
#include "gameplay/props/prop_effects.h"

#include <optional>
#include <utility>
#include <vector>

#include "framework/core/log_util.h"
#include "framework/timers/time_manager.h"
#include "gameplay/board/block_item.h"
#include "gameplay/board/effects.h"
#include "gameplay/board/table.h"
#include "gameplay/rules/map_setting.h"
#include "gameplay/rules/moves.h"
#include "gameplay/rules/props.h"
#include "gameplay/rules/runtime_game_data.h"
#include "gameplay/screen/screen_lock.h"
#include "platform/base/lifetime.h"
#include "platform/engine/engine.h"
#include "ui/animation_defines.h"
#include "ui/bindings/fui_GameScene.h"
#include "ui/ui_spine_container.h"

namespace tessaly {
namespace {

// How long the extra box is seen full before it closes.
constexpr float kFullZonePause = 0.2F;
// A shuffled tile waits for up to so many frames.
constexpr float kLongestShuffleDelay = 62.5F;

}  // namespace

// `cleanSpine` and `extraZone` are built from `scene`, so `scene` has to stay declared before them
// in the class.
PropEffects::PropEffects(fui_GameScene& sceneView, RuntimeGameData& played, Table& playedOn)
    : scene(sceneView),
      board(played),
      table(playedOn),
      cleanSpine(CreateGameEffect(*scene.CleanEffect, SpineAnimationDefine::FX_CLEAN)),
      extraZone(*scene.ExtraClearZone) {
    Reset();
}

bool PropEffects::CanUseMoveOut() const {
    return table.Initialized() && table.IsIdle() && !board.Passed();
}

// There is one extra box, so a new clear has to wait until `cleaning` is down again.
std::optional<int> PropEffects::CanUseClear() const {
    if (!CanUseMoveOut() || cleaning || !board.JewelryBoxData.HasGemGroup()) return std::nullopt;
    return FindCanClear(board);
}

bool PropEffects::CanUseShuffle() const {
    return table.Initialized() && !running && !board.Passed();
}

void PropEffects::MoveOut(Action completed) {
    LockLevelScreen(true);
    // The rules have moved these tiles already, but their views are still on the table. They are
    // remembered here until the animation lets ReleaseMovedTiles give them back.
    for (const Tile& tile : MoveOutBar(board)) movedOut.push_back(tile);

    const Lifetime& thisBoard = table.BoardLifetime();
    scene.CleanEffect->SetVisible(true);
    cleanSpine.PlaySpine("animation");
    cleanSpine.OnEventOnce("disappear", thisBoard.Guard([this](const TrackEntry&) { ReleaseMovedTiles(); }));
    cleanSpine.OnCompletedOnce(thisBoard.Guard([this, completed = std::move(completed)](const TrackEntry&) {
        // Covers an animation that ends without its "disappear" event. After that event `movedOut`
        // is empty, and this call does nothing.
        ReleaseMovedTiles();
        scene.CleanEffect->SetVisible(false);
        table.CheckExtraBlock();
        LockLevelScreen(false);
        if (completed) completed();
    }));
}

void PropEffects::RandomClear(int targetType) {
    const std::optional<ClearedTriple> cleared = ClearTriple(board, targetType);
    if (!cleared) return LogUtil::LogError("随机清除错误");

    // Without a box for the triple on the table, an extra one is set up. Only this route locks the
    // screen and raises `cleaning`, because Update has to see the extra box closed. Assigning a
    // new box also drops the count left by the last clear.
    if (!cleared->box) {
        LockLevelScreen(true);
        cleaning = true;
        extraBox = {.Type = cleared->type, .Locked = false};
        extraZone.UpdateJewelryBox(extraBox);
    }
    for (int i = 0; i < kTriple; ++i) {
        if (cleared->box) {
            table.SendToBox(cleared->tiles[i], *cleared->box, i);
        } else {
            SetRandomClearAnimation(cleared->tiles[i], i);
        }
        table.Tiles().RelightAround(cleared->cells[i]);
    }
    // The triple is reported now, and the box's completion reports nothing more.
    if (cleared->box) table.ReportClear(cleared->type);
}

bool PropEffects::StartRefresh() {
    if (!CanUseShuffle()) return false;
    LockLevelScreen(true);
    running = true;
    ShuffleBoard(board, engine::Rng());
    // The board is shuffled by now, so `cell` and `index` are each tile's new place, while its
    // view still stands at the old one.
    for (int cell = 0; cell < kCellCount; ++cell) {
        for (int index = 0; const Tile& tile : board.blockArray[cell].ItemList) {
            BlockItem& item = table.Tiles().ItemOf(tile);
            item.SetColor(kLitColor);
            item.Touchable(false);
            flyRefreshes.push_back({cell, index++, engine::Rng().Range(0.0F, kLongestShuffleDelay)});
        }
    }
    return true;
}

bool PropEffects::OpenBoxForRevive() {
    table.CheckDeadAgain();
    JewelryBox* box = UnlockBoxForRevive(board, engine::Rng());
    if (box) table.OnJewelryBoxGenerate(*box);
    return box != nullptr;
}

void PropEffects::Update() {
    if (running) updateRefreshFrame();
    if (cleaning && extraZone.AdvanceCompletion()) FinishClear(extraBox.Type);
}

void PropEffects::Reset() {
    movedOut.clear();
    flyRefreshes.clear();
    cleaning = running = false;
    scene.CleanEffect->SetVisible(false);
    scene.ExtraClearZone->SetVisible(false);
}

void PropEffects::ReleaseMovedTiles() {
    for (const Tile& tile : movedOut) table.Tiles().Release(tile);
    movedOut.clear();
}

void PropEffects::SetRandomClearAnimation(const Tile& tile, int index) {
    table.InFlight().ToBox(tile, extraZone.GetTargetPos(index), index, {this, &PropEffects::OnLandedInZone});
}

void PropEffects::OnLandedInZone(const Tile& tile, int /*index*/) {
    table.Tiles().Release(tile);
    ++extraBox.Count;
    // The earlier landings only raise the count. The one that fills the box draws it full and
    // starts the pause before it closes.
    if (!extraBox.Completed()) return;
    extraZone.UpdateJewelryBox(extraBox);
    TimeManager::Start(kFullZonePause, table.BoardLifetime().Guard([this] { extraZone.OnJewelryBoxCompleted(); }));
}

void PropEffects::FinishClear(int type) {
    scene.ExtraClearZone->SetVisible(false);
    LockLevelScreen(false);
    cleaning = false;
    // Reported last, so that whatever the report sets off finds the screen unlocked and the clear
    // over.
    table.ReportClear(type);
}

void PropEffects::updateRefreshFrame() {
    // The list is found empty on the update after the last tile was placed, and only then is the
    // screen unlocked.
    if (flyRefreshes.empty()) {
        running = false;
        return LockLevelScreen(false);
    }
    for (FlyRefreshData& waiting : flyRefreshes) {
        // A delay of 0.4 places the tile on the first update, as 0.4 - 1 is below 0. A delay of 2
        // goes to 1, 0 and -1, and places it on the third.
        if (--waiting.delayTime < 0) table.Tiles().Place(waiting.cell, waiting.stackIndex);
    }
    // The same test as above picks the tiles just placed, so each is placed once.
    std::erase_if(flyRefreshes, [](const FlyRefreshData& waiting) { return waiting.delayTime < 0; });
}

}  // namespace tessaly
