#pragma once

#include <vector>

#include "layout/sources.h"
#include "platform/toolkit/layout/description.h"

namespace tessaly::layout_tools {

// Each picture has this many pixels to itself on every side, so that filtering never mixes in a neighbour.
inline constexpr int kAtlasMargin = 2;

struct AtlasPlan {
    int width = 0;
    int height = 0;
    std::vector<layout::Picture> pictures;
};

// Gives every picture of the package that does not stand alone its region, from their sizes alone. Throws when they do
// not fit one texture.
[[nodiscard]] AtlasPlan PlanAtlas(const PackageSource& package);

}  // namespace tessaly::layout_tools
