/*
 * Decides which tiles are lit and keeps that up to date as tiles leave the grid. LightBoard works
 * out the whole grid once, and UpdateVisibleItem afterwards looks only at the cells around a
 * removed tile. Both go through LightIfUncovered, but only the removal reports newly lit types to
 * the boxes.
 */
#include "gameplay/rules/covering.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "gameplay/rules/map_setting.h"
#include "gameplay/rules/runtime_game_data.h"

namespace tessaly {
namespace {

// Answers whether the cell has just become lit.
bool LightIfUncovered(RuntimeGameData& board, int cell) {
    const std::vector<Tile>& stack = board.blockArray[cell].ItemList;
    if (stack.empty() || board.VisibleDic.Contains(cell)) return false;
    // Only strictly higher layers cover, so tiles of equal layer leave each other lit.
    if (IsOcclude(stack.back().Layer, RowOf(cell), ColumnOf(cell), kCoverRange, board)) return false;
    board.VisibleDic.Set(cell, true);
    return true;
}

}  // namespace

bool IsOcclude(int layer, int row, int column, const RuntimeGameData& board) {
    for (const Tile& tile : board.blockArray[CellAt(row, column)].ItemList) {
        if (tile.Layer > layer) return true;
    }
    return false;
}

bool IsOcclude(int layer, int row, int column, int itemRange, const RuntimeGameData& board) {
    const int lastRow = std::min(row + itemRange, MapSetting::rowLength - 1);
    const int lastColumn = std::min(column + itemRange, MapSetting::columnLength - 1);
    // The range is a square clipped to the grid: row 2 with range 7 starts at row 0.
    for (int r = std::max(row - itemRange, 0); r <= lastRow; ++r) {
        for (int c = std::max(column - itemRange, 0); c <= lastColumn; ++c) {
            if (IsOcclude(layer, r, c, board)) return true;
        }
    }
    return false;
}

void LightBoard(RuntimeGameData& board) {
    // Cells still marked would be skipped by LightIfUncovered.
    board.VisibleDic = {};
    for (int cell = 0; cell < kCellCount; ++cell) LightIfUncovered(board, cell);
}

Tile UpdateVisibleItem(RuntimeGameData& board, int cell, int layerIndex) {
    std::vector<Tile>& stack = board.blockArray[cell].ItemList;
    const Tile tile = stack.at(layerIndex);
    // Has to be tested before the erase shrinks the stack. Taking a buried tile leaves the top one
    // as it was.
    if (layerIndex == std::ssize(stack) - 1) board.VisibleDic.Set(cell, false);
    stack.erase(stack.begin() + layerIndex);

    ForEachCellAround(cell, kCoverRange, [&board](int near) {
        if (LightIfUncovered(board, near))
            board.JewelryBoxData.AddShowType(board.blockArray[near].ItemList.back().Type);
    });
    return tile;
}

}  // namespace tessaly
