#pragma once

#include <optional>
#include <string>

#include "gameplay/rules/runtime_game_data.h"

namespace tessaly {

// Why the board could not be played to its end, or nothing. Every rule keeps a sound board sound.
//
// At the heart of it, for every type:
//
//     tiles on the grid + in the bar + moved out = 3 × undealt triples + free places in the open boxes
[[nodiscard]] std::optional<std::string> FindBoardFault(const RuntimeGameData& board);

}  // namespace tessaly
