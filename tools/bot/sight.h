#pragma once

#include <vector>

#include "gameplay/rules/runtime_game_data.h"

namespace tessaly::bot {

struct SeenTile {
    int cell = 0;
    int type = 0;
    int layer = 0;
    bool lit = false;
};

// What a player sees of a board: the lit tiles, the covered ones of which enough peeps out to tell the gem, the bar
// and the boxes. Buried tiles and the triples still to be dealt are not in it.
struct Sight {
    // From the highest layer down.
    std::vector<SeenTile> tiles;
    TypeCounts inBar{};
    // Free places in the open boxes.
    TypeCounts room{};
    int freeSlots = 0;
    int lockedBoxes = 0;
};

[[nodiscard]] Sight Look(const RuntimeGameData& board);

}  // namespace tessaly::bot
