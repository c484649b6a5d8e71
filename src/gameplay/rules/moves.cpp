/*
 * Carries out moves on the board record in one go: a tile leaves the grid or the bar and is
 * counted in a box, or a tapped tile is parked in the bar when no box takes it. Tiles that were
 * moved out of the bar exist as counts per type, and OpenBox draws them into a box of that type.
 * Whatever leaves one place is added to another, so the tile balance of the board holds after each
 * move.
 */
#include "gameplay/rules/moves.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "gameplay/rules/covering.h"
#include "gameplay/rules/jewelry_box_data.h"
#include "gameplay/rules/map_setting.h"
#include "gameplay/rules/runtime_game_data.h"
#include "platform/base/random.h"

namespace tessaly {

std::optional<TileMove> TapTile(RuntimeGameData& board, int cell) {
    // A full bar refuses the tap even when a box could take the tile. It also means that
    // GetInsertIndex below has a free slot to find.
    if (!IsCell(cell) || !board.VisibleDic.Contains(cell) || board.IsBarFull()) return std::nullopt;

    const int top = static_cast<int>(board.blockArray[cell].ItemList.size()) - 1;
    TileMove move{UpdateVisibleItem(board, cell, top)};
    move.box = board.JewelryBoxData.AddClearCountByType(move.tile.Type).Box;
    if (!move.box) {
        move.slot = board.GetInsertIndex();
        board.selectedArea[move.slot] = SelectedItemData{move.tile};
    }
    return move;
}

std::optional<TileMove> ReleaseParkedTile(RuntimeGameData& board, int slot) {
    auto& parked = board.selectedArea.at(slot);
    if (!parked || parked->PlayingAnimation) return std::nullopt;

    // Counting the tile into a box is both the test and the move, so the slot is emptied only once
    // a box has taken it.
    const TileMove move{parked->Item, board.JewelryBoxData.AddClearCountByType(parked->Item.Type).Box};
    if (!move.box) return std::nullopt;
    parked.reset();
    return move;
}

int OpenBox(RuntimeGameData& board, JewelryBox& box) {
    box.Ready = true;
    if (!box.IsOpen()) return 0;
    // With 5 tiles waiting and room for 2, the box takes 2 and 3 go on waiting.
    const int taken = std::min(board.ExtraBlock[box.Type], box.Room());
    board.ExtraBlock[box.Type] -= taken;
    box.Count += taken;
    return taken;
}

JewelryBox* UnlockBoxForRevive(RuntimeGameData& board, Random& random) {
    JewelryBoxData& boxes = board.JewelryBoxData;
    const auto leftmost = std::ranges::find_if(board.selectedArea, [](const auto& slot) { return slot.has_value(); });
    const int wanted = leftmost == board.selectedArea.end() ? kNoType : (*leftmost)->Item.Type;
    if (wanted != kNoType && boxes.Undealt(wanted) == 0) return boxes.UnlockNewBox(random);

    JewelryBox* box = boxes.FindBoxByPredicate([](const JewelryBox& candidate) { return candidate.Locked; });
    if (!box) return nullptr;
    JewelryBoxData::UnlockBox(*box, false);
    boxes.GenerateBoxData(*box, wanted);
    return box;
}

bool CanFill(const RuntimeGameData& board) {
    return std::ranges::any_of(board.selectedArea, [&board](const auto& slot) {
        return slot && board.JewelryBoxData.CanClear(slot->Item.Type);
    });
}

bool IsDead(const RuntimeGameData& board) {
    // Moved-out tiles fill a box that is still to open.
    const auto clearsSoon = [&board](const JewelryBox& box) {
        // A box that is already full has room 0 and passes with no tile waiting; one with room 2
        // needs 2.
        return box.IsOpen() && board.ExtraBlock[box.Type] >= box.Room();
    };
    return board.IsBarFull() && !CanFill(board) && std::ranges::none_of(board.JewelryBoxData.GetBoxes(), clearsSoon);
}

std::vector<int> ResumeBoard(RuntimeGameData& board, Random& random) {
    for (auto& slot : board.selectedArea) {
        if (slot) slot->PlayingAnimation = false;
    }
    std::vector<int> unreported;
    for (JewelryBox& box : board.JewelryBoxData.GetBoxes()) {
        if (box.Locked) continue;
        box.AnimationCount = 0;
        if (box.Completed()) {
            // Read before the deal renews the box. The type pushed below is the one after the
            // deal.
            const bool reported = box.Reported;
            board.JewelryBoxData.GenerateBoxData(box, random);
            if (!reported) unreported.push_back(box.Type);
        }
        OpenBox(board, box);
    }
    return unreported;
}

}  // namespace tessaly
