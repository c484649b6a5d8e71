#pragma once

#include <array>
#include <optional>
#include <vector>

#include "gameplay/rules/jewelry_box_data.h"
#include "gameplay/rules/map_setting.h"
#include "gameplay/rules/runtime_game_data.h"
#include "platform/base/random.h"

// What the three props do to a board.

namespace tessaly {

// The indexes of the server's prop counters.
enum PropIndex : int { kMoveOutProp = 0, kClearProp = 1, kShuffleProp = 2, kReviveProp = 3 };
inline constexpr int kPropCount = 4;

// Empties the bar into `ExtraBlock` and answers its tiles. A type with three waiting tiles gives up one triple, if it
// still has an undealt one. The caller offers what remains to the ready boxes.
std::vector<Tile> MoveOutBar(RuntimeGameData& board);

// A type that the clear prop can finish: that of an empty ready box with three tiles on the grid, or else the first
// type to reach three tiles, in cell order, that has an undealt triple.
[[nodiscard]] std::optional<int> FindCanClear(const RuntimeGameData& board);

struct ClearedTriple {
    int type = kNoType;
    std::array<Tile, kTriple> tiles;
    std::array<int, kTriple> cells{};
    // The box that the tiles have filled, marked as reported: the caller reports the triple at once, and the box's
    // completion does not. Null when an undealt triple was consumed instead.
    JewelryBox* box = nullptr;
};

// Takes three tiles of one type off the grid, lit or buried. An empty box comes before `targetType`, and a
// `targetType` that can no longer be finished gives way to one that can. With no such type nothing changes.
std::optional<ClearedTriple> ClearTriple(RuntimeGameData& board, int targetType);

// Reorders at random, except that the first element always ends last.
template <class T>
[[nodiscard]] std::vector<T> DisorderItems(const std::vector<T>& items, Random& random) {
    std::vector<T> result;
    result.reserve(items.size());
    for (const T& item : items) {
        const int index = random.Range(0, static_cast<int>(result.size()));
        result.insert(result.begin() + index, item);
    }
    return result;
}

// Moves the tiles of the grid to each other's places. A place keeps its layer, its rotation and its light.
void ShuffleBoard(RuntimeGameData& board, Random& random);

}  // namespace tessaly
