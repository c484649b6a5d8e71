/*
 * Empties the board record and answers questions about it by scanning the bar and the grid afresh,
 * so no separate totals have to be kept in step here.
 */
#include "gameplay/rules/runtime_game_data.h"

#include <algorithm>

namespace tessaly {

void RuntimeGameData::ClearBlock() {
    for (RuntimeBlockData& block : blockArray) block.ItemList.clear();
    // The lights are left as they are; Reset clears them as well.
    selectedArea = {};
}

void RuntimeGameData::Reset() {
    ClearBlock();
    VisibleDic = {};
    ExtraBlock = {};
    JewelryBoxData.Reset();
}

int RuntimeGameData::AnimationCount() const {
    return static_cast<int>(
        std::ranges::count_if(selectedArea, [](const auto& slot) { return slot && slot->PlayingAnimation; }));
}

int RuntimeGameData::GetSelectedCount() const {
    return static_cast<int>(std::ranges::count_if(selectedArea, [](const auto& slot) { return slot.has_value(); }));
}

int RuntimeGameData::GetInsertIndex() const {
    const auto free = std::ranges::find_if(selectedArea, [](const auto& slot) { return !slot; });
    return free == selectedArea.end() ? -1 : static_cast<int>(free - selectedArea.begin());
}

TypeCounts RuntimeGameData::CountTilesOnGrid() const {
    TypeCounts counts{};
    for (const RuntimeBlockData& block : blockArray) {
        // Throws on a type outside the table, so an unchecked board must have its tile types
        // verified before it is counted.
        for (const Tile& tile : block.ItemList) ++counts.at(tile.Type);
    }
    return counts;
}

}  // namespace tessaly
