#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gameplay/rules/map_data.h"
#include "gameplay/rules/runtime_game_data.h"
#include "platform/base/random.h"

namespace tessaly {

inline constexpr int kGuideLevel = 1;
// The guide's three tiles stand at these places of the first map's tile list, and have this type.
inline constexpr int kFirstGuideTile = 15;
inline constexpr int kGuideType = 1;

// Which of `mapCount` maps a level plays: levels past the table replay the last one.
[[nodiscard]] int MapIndexOf(int level, int mapCount);

// Why no finishable board can be built from the map for that level, or nothing.
[[nodiscard]] std::optional<std::string> FindMapFault(const BaseMapData& map, int level);

// The tile types of a board, in the order of the map's tiles, from the number of triples of each type.
//
// The sequence is a run of segments, each shuffled by itself, so the tiles of a triple stay near each other in the map.
// The first three present types come last, on top of the pile, and a type lends triples to the segments of later,
// rarer types. With three types or fewer nothing is shuffled.
[[nodiscard]] std::vector<int> MixTypes(const std::vector<int>& triples, Random& random);

// The cells of the guide's tiles, which only a sound map of the guide level has.
[[nodiscard]] std::vector<int> GuideCells(const BaseMapData& map, int level);

// Replaces the board by a new one, lit and with its first two boxes dealt. The map must be free of faults. Answers the
// map's `GuideCells`.
std::vector<int> BuildBoard(RuntimeGameData& board, const BaseMapData& map, int level, Random& random);

}  // namespace tessaly
