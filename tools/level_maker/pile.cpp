/*
 * Turns an outline into a list of tiles with grid positions and layers. Both kinds of pile begin
 * with the whole outline as layer 0 and then put tiles on top. The outline needs at least one
 * tile, since a new layer takes its number from the last tile of the pile.
 */
#include "level_maker/pile.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>
#include <vector>

#include "gameplay/rules/board_builder.h"
#include "gameplay/rules/map_data.h"
#include "gameplay/rules/map_setting.h"
#include "level_maker/shapes.h"

namespace tessaly::levels {
namespace {

constexpr int kTileSide = kCoverRange + 1;
constexpr int kHalfTile = kTileSide / 2;
constexpr size_t kSmallestLayer = 4;
constexpr int kMiddleRow = MapSetting::rowLength / 2;
constexpr int kMiddleColumn = MapSetting::columnLength / 2;

// Half tiles down and to the right.
struct Shift {
    int down = 0;
    int right = 0;
};

// The crown's layers lie in turn between four tiles of the base, on its tiles, and between two.
constexpr std::array<Shift, 4> kCrownShifts{{{1, 1}, {0, 0}, {0, 1}, {1, 0}}};

// A shifted tile straddles two or four cells of the outline and is kept only where all of them are
// filled. Has is false past the far edges, so no tile sticks out.
std::vector<BlockData> LayerOf(const Shape& shape, int layer, Shift shift = {}) {
    const auto [down, right] = shift;
    const int top = kMiddleRow - (shape.Height() - 1 - down) * kHalfTile;
    const int left = kMiddleColumn - (shape.Width() - 1 - right) * kHalfTile;

    std::vector<BlockData> blocks;
    for (int row = 0; row < shape.Height(); ++row) {
        for (int column = 0; column < shape.Width(); ++column) {
            if (shape.Has(row, column) && shape.Has(row + down, column) && shape.Has(row, column + right) &&
                shape.Has(row + down, column + right)) {
                blocks.push_back({top + row * kTileSide, left + column * kTileSide, layer});
            }
        }
    }
    return blocks;
}

// Nearest the middle first, and mirror images side by side.
void SortFromTheMiddle(std::vector<BlockData>& blocks) {
    // Distance alone would let other rows in between a mirrored pair: 1 down and 2 aside is as far
    // as 2 down and 1 aside. The row as second key keeps the pair together.
    std::ranges::stable_sort(blocks, {}, [](const BlockData& block) {
        const int down = block.Row - kMiddleRow;
        const int aside = block.Column - kMiddleColumn;
        return std::pair(down * down + aside * aside, down);
    });
}

}  // namespace

std::vector<BlockData> PileUp(const Shape& shape, int tiles, int crown) {
    std::vector<BlockData> pile = LayerOf(shape, 0);
    const auto addLayer = [&](Shift shift, size_t most) {
        std::vector<BlockData> blocks = LayerOf(shape, pile.back().Layer + 1, shift);
        SortFromTheMiddle(blocks);
        blocks.resize(std::min(blocks.size(), most));
        pile.insert(pile.end(), blocks.begin(), blocks.end());
    };
    while (std::ssize(pile) < tiles - crown) addLayer({}, tiles - crown - pile.size());

    size_t most = pile.size();
    for (size_t step = 0; std::ssize(pile) < tiles; ++step) {
        const size_t before = pile.size();
        addLayer(kCrownShifts[step % kCrownShifts.size()], std::min(most, tiles - before));
        // After a layer of 30 the next may have 20, then 13, 8, 5 and 4. The floor keeps the limit
        // above zero when a shift fits nowhere. The unshifted layer in each round of four still
        // adds a tile then, so the loop ends.
        most = std::max(kSmallestLayer, (pile.size() - before) * 2 / 3);
    }
    return pile;
}

std::vector<BlockData> GuidePile(const Shape& shape) {
    std::vector<BlockData> pile = LayerOf(shape, 0);
    for (int i = 0; i < kTriple; ++i) {
        const BlockData marked{kMiddleRow - kHalfTile, kMiddleColumn + (i - 1) * (kTileSide + kHalfTile), 1};
        // A short list takes the tiles at its end, still in order: with 5 tiles and a first place
        // of 10 they would go to 5, 6 and 7.
        pile.insert(pile.begin() + std::min<long>(kFirstGuideTile + i, std::ssize(pile)), marked);
    }
    return pile;
}

}  // namespace tessaly::levels
