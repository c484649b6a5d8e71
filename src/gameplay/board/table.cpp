/*
 * Ties the rules to the views, frame by frame. A tap or a tile released from the bar changes the
 * board's data at once and then starts a flight; the landing lowers the box's AnimationCount and
 * asks for a match check. CheckMatch gives a full box its next data and starts its closing, and
 * when that has ended OnJewelryBoxGenerate shows the new box. Nothing moves until Show has run.
 */
#include "gameplay/board/table.h"

#include <algorithm>
#include <any>
#include <optional>
#include <utility>

#include "framework/timers/time_manager.h"
#include "game/util/audio_define.h"
#include "gameplay/board/box_views.h"
#include "gameplay/board/table_listener.h"
#include "gameplay/rules/jewelry_box_data.h"
#include "gameplay/rules/map_setting.h"
#include "gameplay/rules/moves.h"
#include "gameplay/rules/runtime_game_data.h"
#include "platform/engine/engine.h"
#include "platform/toolkit/click.h"
#include "ui/bindings/fui_GameScene.h"

namespace tessaly {
namespace {

// How long a box that moved-out tiles have filled is seen full.
constexpr float kFilledBoxPause = 0.2F;

}  // namespace

Table::Table(fui_GameScene& scene, RuntimeGameData& played, ITableListener& told)
    : board(played),
      listener(told),
      tiles(scene, played, {this, &Table::OnItemClick}),
      boxes(BindBoxViews(scene)),
      flights(scene, tiles) {
    for (const BoxView& box : boxes) box.Comp().OnClick().Add({this, &Table::OnBoxClick});
}

void Table::Show() {
    tiles.Show();
    InitializeBoxState();
    // A board may be shown with a box already full, for which no landing would ask for the check.
    needCheckMatch = std::ranges::any_of(board.JewelryBoxData.GetBoxes(), &JewelryBox::Completed);
    initialized = true;
}

void Table::InitializeBoxState() {
    for (const JewelryBox& box : board.JewelryBoxData.GetBoxes()) boxes.at(box.PosIndex).UpdateJewelryBox(box);
}

void Table::Clear() {
    // Voids the callbacks guarded by this lifetime, such as the pause after a filled box, so that
    // they cannot touch the next board.
    lifetime.Renew();
    flights.Clear();
    tiles.Clear();
    initialized = needCheckMatch = toldDead = false;
}

bool Table::MoveToSelectedArea(int cell) {
    const std::optional<TileMove> move = initialized ? TapTile(board, cell) : std::nullopt;
    if (!move) return false;
    SetMoveData(*move);
    tiles.RelightAround(cell);
    return true;
}

void Table::SetMoveData(const TileMove& move) {
    // The rules have already counted the tile, so the third one has Count 3 and goes to index 2.
    if (move.box) return SendToBox(move.tile, *move.box, move.box->Count - 1);
    board.selectedArea[move.slot]->PlayingAnimation = true;
    flights.ToSlot(move.tile, move.slot, {this, &Table::OnParked});
}

void Table::SendToBox(const Tile& tile, JewelryBox& box, int index) {
    // Raised before the flight starts: it keeps the tile out of the landed count and holds
    // CheckMatch off the box until the landing.
    ++box.AnimationCount;
    flights.ToBox(tile, boxes[box.PosIndex].GetTargetPos(index), box.PosIndex, {this, &Table::OnLandedInBox});
}

void Table::OnJewelryBoxGenerate(JewelryBox& box) {
    boxes[box.PosIndex].UpdateJewelryBox(box);
    TakeMovedOutTiles(box);
}

void Table::CheckExtraBlock() {
    for (JewelryBox& box : board.JewelryBoxData.GetBoxes()) {
        if (box.Ready) TakeMovedOutTiles(box);
    }
}

void Table::Update(float deltaTime) {
    if (!initialized) return;
    // Runs before the flights move, so a tile that lands in this frame is matched in the next.
    UpdateCheckMatch();
    flights.UpdateAnimation(deltaTime);
    tiles.Advance(deltaTime);
}

void Table::UpdateCheckMatch() {
    if (std::exchange(needCheckMatch, false)) CheckMatch();
    for (JewelryBox& box : board.JewelryBoxData.GetBoxes()) {
        if (boxes[box.PosIndex].AdvanceCompletion()) OnJewelryBoxGenerate(box);
    }
    // Boxes that have just reopened may take tiles from the bar, so this comes after the
    // completions and before the board is judged dead.
    UpdateSelectedItem();
    UpdateDead();
}

void Table::OnItemClick(toolkit::ClickEvent& click) {
    // The cast gives null when the view's data holds no int, and such a click is ignored.
    const int* cell = std::any_cast<int>(&click.sender.Data());
    if (cell && MoveToSelectedArea(*cell)) PlaySound(AudioDefine::Click);
}

void Table::OnBoxClick(toolkit::ClickEvent& click) {
    for (int pos = 0; pos < kBoxCount; ++pos) {
        const bool clicked = &boxes[pos].Comp() == &click.sender;
        if (clicked && initialized && board.JewelryBoxData.GetBoxByPos(pos).Locked) listener.OnLockedBoxClicked();
    }
}

void Table::OnParked(const Tile& /*tile*/, int slot) {
    board.selectedArea[slot].value().PlayingAnimation = false;
}

void Table::OnLandedInBox(const Tile& tile, int posIndex) {
    JewelryBox& box = board.JewelryBoxData.GetBoxByPos(posIndex);
    // Lowered before the box is redrawn, or the tile that has just landed would still be left out
    // of the picture.
    --box.AnimationCount;
    needCheckMatch = true;
    tiles.Release(tile);
    boxes[posIndex].OnJewelryBoxAddGem(box);
}

void Table::TakeMovedOutTiles(JewelryBox& box) {
    if (OpenBox(board, box) == 0) return;
    boxes[box.PosIndex].OnJewelryBoxAddGem(box);
    // Moved-out tiles do not fly, so no landing asks for the check; the timer does it instead.
    if (box.Completed()) TimeManager::Start(kFilledBoxPause, lifetime.Guard([this] { needCheckMatch = true; }));
}

void Table::CheckMatch() {
    for (JewelryBox& box : board.JewelryBoxData.GetBoxes()) {
        // A full box with a tile still in the air is passed over, and that tile's landing asks for
        // the check again.
        if (!box.Completed() || box.AnimationCount > 0) continue;
        // Read before GenerateBoxData replaces the box's data. The view goes on showing the old
        // box until its closing has ended.
        const bool reported = box.Reported;
        board.JewelryBoxData.GenerateBoxData(box, engine::Rng());
        boxes[box.PosIndex].OnJewelryBoxCompleted();
        if (reported) {
            listener.OnReportedClearDone();
            continue;
        }
        // The server is told the box's next type, not the one that was cleared.
        ReportClear(box.Type);
    }
}

void Table::UpdateSelectedItem() {
    for (int slot = 0; slot < MapSetting::selectedAreaLength; ++slot) {
        if (const auto move = ReleaseParkedTile(board, slot)) SetMoveData(*move);
    }
}

void Table::UpdateDead() {
    const bool dead = IsDead(board) && board.AnimationCount() == 0;
    // Only a change is told. After CheckDeadAgain has cleared toldDead, a board that is still dead
    // counts as a change and OnDead is called again.
    if (std::exchange(toldDead, dead) == dead) return;
    dead ? listener.OnDead() : listener.OnRelieved();
}

}  // namespace tessaly
