/*
 * Applies the props to the board record while keeping tiles and places in balance. Clearing looks
 * for a box first and for an undealt triple second; FindCanClear previews that choice and
 * ClearTriple carries it out, both through the same two searches. Moving out turns bar tiles into
 * counts per type, and shuffling swaps what the tiles are without touching the stacks.
 */
#include "gameplay/rules/props.h"

#include <cstddef>
#include <iterator>
#include <optional>
#include <ranges>
#include <vector>

#include "gameplay/rules/covering.h"
#include "gameplay/rules/jewelry_box_data.h"
#include "gameplay/rules/map_setting.h"
#include "gameplay/rules/runtime_game_data.h"
#include "platform/base/random.h"

namespace tessaly {
namespace {

// The position of the first empty ready box that the grid can fill.
std::optional<int> FindFillableBox(const RuntimeGameData& board, const TypeCounts& onGrid) {
    for (const JewelryBox& box : board.JewelryBoxData.GetBoxes()) {
        if (box.Ready && box.Room() == kTriple && onGrid[box.Type] >= kTriple) return box.PosIndex;
    }
    return std::nullopt;
}

std::optional<int> FindUndealtTriple(const RuntimeGameData& board) {
    // Each type is tested once, when its third tile is met. If the tiles come as 4, 7, 4, 7, 7,
    // type 7 is the answer, provided that it has an undealt triple.
    TypeCounts met{};
    for (const RuntimeBlockData& block : board.blockArray) {
        for (const Tile& tile : std::views::reverse(block.ItemList)) {
            if (++met[tile.Type] == kTriple && board.JewelryBoxData.Undealt(tile.Type) > 0) return tile.Type;
        }
    }
    return std::nullopt;
}

// From the last cell backwards, and in a cell from the bottom up.
void TakeTiles(RuntimeGameData& board, ClearedTriple& cleared) {
    int taken = 0;
    for (int cell = kCellCount - 1; cell >= 0; --cell) {
        const std::vector<Tile>& stack = board.blockArray[cell].ItemList;
        // The index stays put after a removal because the next tile slides into it: for type 4,
        // the stack 4, 4, 9 gives up index 0 twice. The caller must have made sure that the grid
        // holds three tiles of the type, or the arrays stay partly filled.
        for (int index = 0; index < std::ssize(stack);) {
            if (stack[index].Type != cleared.type) {
                ++index;
                continue;
            }
            cleared.cells[taken] = cell;
            cleared.tiles[taken] = UpdateVisibleItem(board, cell, index);
            if (++taken == kTriple) return;
        }
    }
}

}  // namespace

std::vector<Tile> MoveOutBar(RuntimeGameData& board) {
    std::vector<Tile> moved;
    for (auto& slot : board.selectedArea) {
        if (!slot) continue;
        moved.push_back(slot->Item);
        ++board.ExtraBlock[slot->Item.Type];
        slot.reset();
    }
    // Three tiles and one undealt triple leave together, so both sides of the balance drop by 3. A
    // type with 2 tiles waiting and 2 more from the bar has 4, and keeps 1.
    for (int type = 0; type < MapSetting::itemTypeLength; ++type) {
        if (board.ExtraBlock[type] < kTriple || board.JewelryBoxData.Undealt(type) == 0) continue;
        board.JewelryBoxData.MinusGem(type, 1);
        board.ExtraBlock[type] -= kTriple;
    }
    return moved;
}

std::optional<int> FindCanClear(const RuntimeGameData& board) {
    const auto box = FindFillableBox(board, board.CountTilesOnGrid());
    return box ? board.JewelryBoxData.GetBoxByPos(*box).Type : FindUndealtTriple(board);
}

std::optional<ClearedTriple> ClearTriple(RuntimeGameData& board, int targetType) {
    JewelryBoxData& boxes = board.JewelryBoxData;
    const TypeCounts onGrid = board.CountTilesOnGrid();

    ClearedTriple cleared;
    if (const auto pos = FindFillableBox(board, onGrid)) {
        cleared.box = &boxes.GetBoxByPos(*pos);
        cleared.box->Count = kTriple;
        // Keeps ResumeBoard from handing out this box as an unreported clear if the board is saved
        // before the box is dealt anew.
        cleared.box->Reported = true;
        cleared.type = cleared.box->Type;
    } else {
        const bool targetHolds = boxes.Undealt(targetType) > 0 && onGrid[targetType] >= kTriple;
        const std::optional<int> type = targetHolds ? targetType : FindUndealtTriple(board);
        if (!type) return std::nullopt;
        boxes.ClearGemGroupByType(*type);
        cleared.type = *type;
    }
    TakeTiles(board, cleared);
    return cleared;
}

// The copies are needed because writing through a place would overwrite a tile that has yet to be
// moved. The pointers stay valid since no stack grows or shrinks. As DisorderItems puts the first
// element last, the first place receives the last tile collected.
void ShuffleBoard(RuntimeGameData& board, Random& random) {
    std::vector<Tile> tiles;
    std::vector<Tile*> places;
    for (RuntimeBlockData& block : board.blockArray) {
        for (Tile& tile : block.ItemList) {
            tiles.push_back(tile);
            places.push_back(&tile);
        }
    }
    places = DisorderItems(places, random);
    for (size_t i = 0; i < tiles.size(); ++i) {
        places[i]->Type = tiles[i].Type;
        places[i]->Id = tiles[i].Id;
    }
}

}  // namespace tessaly
