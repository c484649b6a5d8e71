#pragma once

#include <vector>

#include "gameplay/rules/map_data.h"
#include "level_maker/shapes.h"

namespace tessaly::levels {

// Heaps `tiles` tiles onto the shape, centred on the grid, and lists them layer by layer. The bottom layer is the whole
// shape. Each further layer is shifted by half a tile and stays inside the outline, and the tiles of one layer never
// overlap, so a lit tile is always seen whole. `tiles` must be at least the shape's own.
[[nodiscard]] std::vector<BlockData> PileUp(const Shape& shape, int tiles);

// The shape as one layer, with the guide's three tiles in a row on top of it.
[[nodiscard]] std::vector<BlockData> GuidePile(const Shape& shape);

}  // namespace tessaly::levels
