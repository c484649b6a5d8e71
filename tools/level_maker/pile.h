#pragma once

#include <vector>

#include "gameplay/rules/map_data.h"
#include "level_maker/shapes.h"

namespace tessaly::levels {

// Heaps `tiles` tiles onto the shape, centred on the grid, and lists them layer by layer. The base is the whole shape,
// in straight stacks. Up to `crown` tiles lie on it in ever smaller layers, each shifted by half a tile and inside the
// outline. The tiles of one layer never overlap, so a lit tile is always seen whole.
[[nodiscard]] std::vector<BlockData> PileUp(const Shape& shape, int tiles, int crown);

// The shape as one layer, with the guide's three tiles in a row on top of it.
[[nodiscard]] std::vector<BlockData> GuidePile(const Shape& shape);

}  // namespace tessaly::levels
