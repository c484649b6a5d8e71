#include "bot/sight.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "gameplay/rules/jewelry_box_data.h"
#include "gameplay/rules/map_setting.h"
#include "gameplay/rules/runtime_game_data.h"

namespace tessaly::bot {
namespace {

constexpr int kTileSide = kCoverRange + 1;
// A gem can be told from a quarter of its tile.
constexpr int kSquaresToTell = kTileSide * kTileSide / 4;

// The table as grid squares, one bit each, that tiles are laid onto from the top down.
class Canvas {
public:
    // Answers how many of the tile's squares no earlier tile hides.
    int Lay(int cell) {
        const std::uint64_t strip = ((std::uint64_t{1} << kTileSide) - 1) << ColumnOf(cell);
        int showing = 0;
        for (std::uint64_t& row : std::span(rows).subspan(RowOf(cell), kTileSide)) {
            showing += std::popcount(strip & ~row);
            row |= strip;
        }
        return showing;
    }

private:
    static_assert(MapSetting::columnLength + kCoverRange <= 64);
    std::array<std::uint64_t, MapSetting::rowLength + kCoverRange> rows{};
};

std::vector<SeenTile> TilesInSight(const RuntimeGameData& board) {
    std::vector<SeenTile> tops;
    for (int cell = 0; const RuntimeBlockData& block : board.blockArray) {
        if (!block.ItemList.empty()) {
            const Tile& top = block.ItemList.back();
            tops.push_back({cell, top.Type, top.Layer, board.VisibleDic.Contains(cell)});
        }
        ++cell;
    }
    std::ranges::stable_sort(tops, std::greater{}, &SeenTile::layer);

    Canvas canvas;
    std::vector<SeenTile> seen;
    for (const SeenTile& tile : tops) {
        if (canvas.Lay(tile.cell) >= kSquaresToTell || tile.lit) seen.push_back(tile);
    }
    return seen;
}

}  // namespace

Sight Look(const RuntimeGameData& board) {
    Sight sight{.tiles = TilesInSight(board)};
    for (const auto& slot : board.selectedArea) ++(slot ? sight.inBar[slot->Item.Type] : sight.freeSlots);
    for (const JewelryBox& box : board.JewelryBoxData.GetBoxes()) {
        if (box.IsOpen()) sight.room[box.Type] += box.Room();
        if (box.Locked) ++sight.lockedBoxes;
    }
    return sight;
}

}  // namespace tessaly::bot
