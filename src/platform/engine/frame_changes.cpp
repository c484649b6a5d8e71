#include "platform/engine/frame_changes.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>

#include "platform/engine/draw_list.h"
#include "platform/engine/render_types.h"
#include "platform/engine/renderer.h"

namespace tessaly::engine {
namespace {

constexpr int kCellSize = 32;
// Each area costs a pass over the frame.
constexpr std::size_t kMostAreas = 8;

int CellsIn(int pixels) {
    return (pixels + kCellSize - 1) / kCellSize;
}

std::uint64_t Mix(std::uint64_t digest, std::uint64_t value) {
    constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
    digest = (digest ^ value) * kGoldenRatio + 1;
    return digest ^ digest >> 32U;
}

std::uint64_t DigestOfState(const Batch& batch) {
    auto digest = Mix(batch.texture ? batch.texture->Version() : 0, 0);
    const auto [x, y, width, height] = batch.clip;
    for (const int value : {static_cast<int>(batch.blend), x, y, width, height}) digest = Mix(digest, value);
    return digest;
}

std::uint64_t Mix(std::uint64_t digest, const ScreenVertex& vertex) {
    digest = Mix(digest, std::bit_cast<std::uint64_t>(vertex.position));
    digest = Mix(digest, std::bit_cast<std::uint64_t>(vertex.uv));
    return Mix(digest, std::bit_cast<std::uint32_t>(vertex.color));
}

}  // namespace

std::span<const PixelRect> FrameChanges::Compare(const DrawList& frame, int width, int height) {
    columns = CellsIn(width);
    cells.swap(cellsBefore);
    cells.assign(static_cast<std::size_t>(columns) * CellsIn(height), 0);
    cellsBefore.resize(cells.size());
    Digest(frame);

    areas.clear();
    for (int i = 0; i < std::ssize(cells); ++i) {
        if (cells[i] == cellsBefore[i]) continue;
        const PixelRect cell{i % columns * kCellSize, i / columns * kCellSize, kCellSize, kCellSize};
        AddArea(cell.Intersection({0, 0, width, height}));
    }
    return areas;
}

void FrameChanges::Digest(const DrawList& frame) {
    leading.swap(leadingBefore);
    leading.clear();
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < frame.Count(); ++i) {
        const Batch batch = frame[i];
        const std::uint64_t state = DigestOfState(batch);
        sum = Mix(sum, state);
        for (std::size_t first = 0; first < batch.indices.size(); first += 3) {
            std::uint64_t triangle = state;
            for (const int index : batch.indices.subspan(first, 3)) triangle = Mix(triangle, batch.vertices[index]);
            sum = Mix(sum, triangle);
            const PixelRect reach = ReachOf(batch, first);
            if (reach.IsEmpty()) continue;
            for (int row = reach.y / kCellSize; row < CellsIn(reach.Bottom()); ++row) {
                for (int column = reach.x / kCellSize; column < CellsIn(reach.Right()); ++column) {
                    std::uint64_t& cell = cells[row * columns + column];
                    cell = Mix(cell, triangle);
                }
            }
        }
        leading.push_back(Mix(sum, batch.indices.size()));
    }
    const auto [same, sameBefore] = std::ranges::mismatch(leading, leadingBefore);
    unchangedBatches = static_cast<std::size_t>(same - leading.begin());
}

// The cell swallows the areas that it touches, and then those that it has grown to touch.
void FrameChanges::AddArea(const PixelRect& cell) {
    PixelRect grown = cell;
    const auto touches = [&](const PixelRect& area) {
        return area.x <= grown.Right() && grown.x <= area.Right() && area.y <= grown.Bottom() &&
               grown.y <= area.Bottom();
    };
    while (true) {
        auto other = std::ranges::find_if(areas, touches);
        if (other == areas.end() && areas.size() == kMostAreas) other = std::prev(areas.end());
        if (other == areas.end()) return areas.push_back(grown);
        grown = grown.Union(*other);
        areas.erase(other);
    }
}

}  // namespace tessaly::engine
