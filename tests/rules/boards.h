/*
 * Builds boards and boxes by hand for the rule tests, so that a test can state a position in one
 * line. Tiles are laid and then lit by the real lighting code; boxes are put together apart and
 * assigned to the board by the test, and parked tiles come last. The maps, by contrast, are read
 * from disk.
 */
#pragma once

#include <initializer_list>
#include <map>
#include <vector>

#include "gameplay/rules/covering.h"
#include "gameplay/rules/jewelry_box_data.h"
#include "gameplay/rules/map_data.h"
#include "gameplay/rules/map_setting.h"
#include "gameplay/rules/runtime_game_data.h"
#include "platform/base/file.h"
#include "platform/base/record.h"

namespace tessaly {

struct LaidTile {
    int row;
    int column;
    int layer = 0;
    int type = 0;
};

// Ids count up in the order listed, and tiles of one cell are stacked in that order, so list the
// lowest layer first.
inline RuntimeGameData BoardOf(const std::vector<LaidTile>& tiles) {
    RuntimeGameData board;
    int id = 0;
    for (const auto& [row, column, layer, type] : tiles) {
        board.blockArray[CellAt(row, column)].ItemList.push_back({type, layer, 0, id++});
    }
    LightBoard(board);
    return board;
}

// Lit tiles of these types, in cells 0, 1, 2 and so on.
inline RuntimeGameData RowOfTypes(std::initializer_list<int> types) {
    std::vector<LaidTile> tiles;
    // The size before the push is the column: the third type lands in cell 2. Sharing layer 0, the
    // tiles do not cover each other.
    for (const int type : types) tiles.push_back({0, static_cast<int>(tiles.size()), 0, type});
    return BoardOf(tiles);
}

struct OpenedBox {
    int type;
    int count = 0;
    bool ready = true;
};

// The given boxes are open and the rest locked.
inline JewelryBoxData BoxesOf(const std::vector<OpenedBox>& open, const std::map<int, int>& undealt,
                              const std::vector<int>& shown = {}, int cursor = -1) {
    // Starts from the default boxes, so positions past the given ones keep their default state.
    JewelryBoxData::Boxes boxes = JewelryBoxData().GetBoxes();
    for (int pos = 0; const auto& [type, count, ready] : open) {
        boxes[pos] = {.PosIndex = pos, .Type = type, .Count = count, .Ready = ready, .Locked = false};
        ++pos;
    }
    std::vector<GemGroupData> groups;
    groups.reserve(undealt.size());
    // The numbers are undealt triples, not tiles, and the groups come out in ascending order of
    // type.
    for (const auto& [type, count] : undealt) groups.push_back({type, count});
    return {boxes, groups, shown, cursor};
}

inline void Park(RuntimeGameData& board, std::initializer_list<int> types) {
    // The slot is looked up anew for each tile, since the one before has just taken a slot.
    for (const int type : types) board.selectedArea.at(board.GetInsertIndex()) = SelectedItemData{{type, 0}};
}

inline std::vector<BaseMapData> ShippedMaps() {
    return FromJsonText<std::vector<BaseMapData>>(
        ReadFile(ExecutableFolder() + "/../share/tessaly/resources/Config/MapDataNormal.json"));
}

}  // namespace tessaly
