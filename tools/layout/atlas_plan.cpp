/*
 * Finds a place for each picture in an atlas of the smallest area among the widths tried.
 * PlanAtlas sorts the pictures by height and has Arrange lay out a fresh copy of them at each
 * width, then keeps the best plan. Pictures marked as alone stay in the plan without a place.
 */
#include "layout/atlas_plan.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "layout/sources.h"
#include "platform/toolkit/layout/description.h"

namespace tessaly::layout_tools {
namespace {

// This bounds both sides, so 4096 / 128 = 32 widths are tried.
constexpr int kLargestSide = 4096;
constexpr int kWidthStep = 128;

struct Space {
    int x, y, width, height;
};

// Puts each picture into the topmost free space that holds it, and splits the rest of that space in two.
std::optional<AtlasPlan> Arrange(std::vector<layout::Picture> pictures, int width) {
    AtlasPlan plan{width, 0, std::move(pictures)};
    std::vector<Space> free{{0, 0, width, kLargestSide}};
    for (layout::Picture& picture : plan.pictures) {
        if (picture.alone) continue;
        const int across = picture.region[2] + 2 * kAtlasMargin;
        const int down = picture.region[3] + 2 * kAtlasMargin;
        const auto found =
            std::ranges::find_if(free, [&](const Space& s) { return s.width >= across && s.height >= down; });
        if (found == free.end()) return std::nullopt;
        // A copy, because the found entry is overwritten below and the push_back may move the
        // whole list.
        const Space space = *found;
        picture.region[0] = space.x + kAtlasMargin;
        picture.region[1] = space.y + kAtlasMargin;
        plan.height = std::max(plan.height, space.y + down);
        *found = {space.x + across, space.y, space.width - across, down};
        // A piece of 100 by 50 in a space of 256 by 4096 leaves 156 by 50 to its right and 256 by
        // 4046 below it.
        free.push_back({space.x, space.y + down, space.width, space.height - down});
        // Keeps the list ordered from the top, which is what makes the first fit the topmost one.
        std::ranges::stable_sort(free, {}, &Space::y);
    }
    return plan;
}

}  // namespace

AtlasPlan PlanAtlas(const PackageSource& package) {
    std::vector<layout::Picture> pictures;
    pictures.reserve(package.pictures.size());
    for (const auto& [name, source] : package.pictures) pictures.push_back(source.picture);
    // With the tallest first, the strip beside a placed picture is high enough for each later one.
    std::ranges::stable_sort(pictures, std::greater{},
                             [](const layout::Picture& picture) { return picture.region[3]; });

    std::optional<AtlasPlan> best;
    for (int width = kWidthStep; width <= kLargestSide; width += kWidthStep) {
        auto plan = Arrange(pictures, width);
        // Only a strictly smaller area replaces the best, so the narrower atlas wins a tie.
        if (plan && (!best || plan->width * plan->height < best->width * best->height)) best = std::move(plan);
    }
    if (!best) throw Error("the pictures of " + package.name + " do not fit one atlas: lower some data-scale");
    return *best;
}

}  // namespace tessaly::layout_tools
