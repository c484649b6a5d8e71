#pragma once

#include <cstdint>

#include "gameplay/rules/map_data.h"
#include "level_maker/shapes.h"

namespace tessaly::levels {

struct Design {
    BaseMapData map;
    // How often the bot wins it without help.
    double winRate = 0;
};

// Makes the map of one of `levelCount` levels. Tiles and gems grow with the level. Many ways of spreading the gems
// through the pile are tried, and the one is kept whose win rate comes nearest to a falling curve.
[[nodiscard]] Design DesignLevel(const Shape& shape, int level, int levelCount, std::uint64_t seed);

}  // namespace tessaly::levels
