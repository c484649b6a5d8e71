#pragma once

#include <algorithm>

#include "gameplay/rules/map_setting.h"
#include "gameplay/rules/runtime_game_data.h"

// The covering rule. A tile is lit, and may be tapped, while it is the top of its cell and no tile of a higher layer
// lies within seven cells of it. Tiles only ever leave the grid, so a lit tile stays lit.

namespace tessaly {

// Whether the cell holds a tile above `layer`, anywhere in its stack.
[[nodiscard]] bool IsOcclude(int layer, int row, int column, const RuntimeGameData& board);
// The same for every cell within `itemRange` of the given one.
[[nodiscard]] bool IsOcclude(int layer, int row, int column, int itemRange, const RuntimeGameData& board);

// Lights every uncovered top tile of a board whose tiles have just been laid out.
void LightBoard(RuntimeGameData& board);

// Takes the tile at `layerIndex` of the cell's stack off the grid, and lights what that uncovers.
Tile UpdateVisibleItem(RuntimeGameData& board, int cell, int layerIndex);

// Calls `visit(cell)` for the cells within `range` of a cell, itself included, in index order.
template <class Visit>
void ForEachCellAround(int cell, int range, Visit visit) {
    const int lastRow = std::min(RowOf(cell) + range, MapSetting::rowLength - 1);
    const int firstColumn = std::max(ColumnOf(cell) - range, 0);
    const int lastColumn = std::min(ColumnOf(cell) + range, MapSetting::columnLength - 1);
    for (int row = std::max(RowOf(cell) - range, 0); row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) visit(CellAt(row, column));
    }
}

}  // namespace tessaly
