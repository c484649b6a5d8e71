#pragma once

#include <optional>
#include <vector>

#include "gameplay/rules/jewelry_box_data.h"
#include "gameplay/rules/runtime_game_data.h"
#include "platform/base/random.h"

// How tiles get from the grid into the bar and the boxes, and how boxes open.

namespace tessaly {

// Where a tile has gone: into a box, where it is already counted, or else into a slot of the bar.
struct TileMove {
    Tile tile;
    JewelryBox* box = nullptr;
    int slot = -1;
};

// Sends the lit tile of a cell to a ready box of its type, or to the lowest free slot. Nothing happens when the cell
// has no lit tile or the bar is full.
std::optional<TileMove> TapTile(RuntimeGameData& board, int cell);

// Sends the tile parked in a slot on to a ready box, if one has room for it.
std::optional<TileMove> ReleaseParkedTile(RuntimeGameData& board, int slot);

// Makes a dealt box ready, and puts in the moved-out tiles that wait for its type. Answers how many it took.
int OpenBox(RuntimeGameData& board, JewelryBox& box);

// Unlocks and deals the first locked box, with the type of the leftmost tile of the bar where a triple of that is left.
// Null when no box is locked. The caller opens it.
JewelryBox* UnlockBoxForRevive(RuntimeGameData& board, Random& random);

// Whether an open box has room for a tile of the bar.
[[nodiscard]] bool CanFill(const RuntimeGameData& board);

// The bar is full, nothing in it fits, and no full box is about to take a new type.
[[nodiscard]] bool IsDead(const RuntimeGameData& board);

// Brings a board to rest that was saved at any moment of play: flights have landed, full boxes are dealt anew, and
// every open box is ready and has taken its moved-out tiles (which may fill it again). Answers the new types of the
// boxes that were found full and whose clears have not been reported yet.
std::vector<int> ResumeBoard(RuntimeGameData& board, Random& random);

}  // namespace tessaly
