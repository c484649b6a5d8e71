/*
 * Checks a board in three passes and answers with the first fault found: tiles, then boxes, then
 * the balance between them. The order matters, because the balance uses tile types as table
 * indexes and relies on the earlier passes for their range.
 */
#include "gameplay/rules/soundness.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "gameplay/rules/jewelry_box_data.h"
#include "gameplay/rules/map_setting.h"
#include "gameplay/rules/runtime_game_data.h"

namespace tessaly {
namespace {

using Fault = std::optional<std::string>;

Fault FindTileFault(const RuntimeGameData& board) {
    for (int cell = 0; cell < kCellCount; ++cell) {
        int below = 0;
        for (const Tile& tile : board.blockArray[cell].ItemList) {
            if (!IsTileType(tile.Type)) return fmt::format("cell {} holds a tile of type {}", cell, tile.Type);
            // Layers may repeat but not fall on the way up: 2, 5, 5 passes, while 5, 2 fails at
            // the 2.
            if (!IsLayer(tile.Layer) || tile.Layer < below) {
                return fmt::format("cell {} holds a misplaced tile of layer {}", cell, tile.Layer);
            }
            below = tile.Layer;
        }
    }
    for (const auto& slot : board.selectedArea) {
        if (slot && !IsTileType(slot->Item.Type))
            return fmt::format("the bar holds a tile of type {}", slot->Item.Type);
    }
    if (std::ranges::min(board.ExtraBlock) < 0) return "a count of moved-out tiles is negative";
    return std::nullopt;
}

Fault FindBoxFault(const JewelryBoxData& data) {
    for (int pos = 0; pos < kBoxCount; ++pos) {
        const JewelryBox& box = data.GetBoxByPos(pos);
        // An open box has a valid type and 0 to 3 tiles; one that is not open must have neither
        // type nor tiles.
        const bool sound = box.IsOpen() ? IsTileType(box.Type) && box.Count >= 0 && box.Count <= kTriple
                                        : box.Type == kNoType && box.Count == 0;
        if (!sound || (data.Groups() && box.PosIndex != pos)) return fmt::format("box {} is in no valid state", pos);
    }
    if (data.Cursor() < -1) return "the deal's cursor is out of range";
    if (!data.HasGemGroup()) return std::nullopt;

    // Types must rise strictly, which rules out duplicates as well. Starting from -1 lets type 0
    // come first.
    int previous = kNoType;
    for (const auto& [type, count] : *data.Groups()) {
        if (!IsTileType(type) || type <= previous || count < 1)
            return fmt::format("the triples of type {} are invalid", type);
        previous = type;
    }
    if (std::ranges::none_of(data.GetBoxes(), &JewelryBox::IsOpen)) return "triples are left but no box is open";
    return std::nullopt;
}

// Say a type has 4 tiles on the grid, 1 in the bar and none moved out, which makes 5. With 1
// undealt triple and a box with room for 2, there are 3 + 2 = 5 places, and the type is in
// balance. The sums are 64 bits wide because the counts may come from a save, and three times a
// large count would overflow an int.
Fault FindImbalance(const RuntimeGameData& board) {
    TypeCounts inPlay = board.CountTilesOnGrid();
    for (const auto& slot : board.selectedArea) {
        if (slot) ++inPlay[slot->Item.Type];
    }
    for (int type = 0; type < MapSetting::itemTypeLength; ++type) {
        const std::int64_t tiles = std::int64_t{inPlay[type]} + board.ExtraBlock[type];
        std::int64_t places = std::int64_t{kTriple} * board.JewelryBoxData.Undealt(type);
        for (const JewelryBox& box : board.JewelryBoxData.GetBoxes()) {
            // Boxes that are not open have the type -1 by now, so they match no type here.
            if (box.Type == type) places += box.Room();
        }
        if (tiles != places) return fmt::format("type {} has {} tiles for {} places", type, tiles, places);
    }
    return std::nullopt;
}

}  // namespace

Fault FindBoardFault(const RuntimeGameData& board) {
    if (auto fault = FindTileFault(board)) return fault;
    if (auto fault = FindBoxFault(board.JewelryBoxData)) return fault;
    return FindImbalance(board);
}

}  // namespace tessaly
