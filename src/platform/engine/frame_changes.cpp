#include "platform/engine/frame_changes.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <span>
#include <utility>

#include "platform/engine/draw_list.h"
#include "platform/engine/render_types.h"
#include "platform/engine/renderer.h"

namespace tessaly::engine {
namespace {

constexpr int kCellSize = 32;
// Each area costs a pass over the frame.
constexpr std::size_t kMostAreas = 16;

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

// Past any screen or texture.
constexpr float kFar = 1 << 24;

// Where a cell's pixels are painted over wholly, its digest starts again from this.
constexpr std::uint64_t kHidden = 0x2545F4914F6CDD1D;

}  // namespace

// Two triangles of a batch that form an upright rectangle of an opaque colour or of texels, drawn so that nothing under
// them shows through where the texels are opaque.
class FrameChanges::Cover {
public:
    // None when the two triangles from `first` are no such rectangle.
    static std::optional<Cover> Of(const Batch& batch, std::size_t first) {
        if (batch.blend != BlendMode::Normal && batch.blend != BlendMode::Replace) return std::nullopt;
        if (first + 6 > batch.indices.size()) return std::nullopt;
        const auto index = [&](std::size_t i) { return batch.indices[first + i]; };
        if (index(3) != index(0) || index(4) != index(2)) return std::nullopt;
        const ScreenVertex& a = batch.vertices[index(0)];
        const ScreenVertex& b = batch.vertices[index(1)];
        const ScreenVertex& c = batch.vertices[index(2)];
        const ScreenVertex& d = batch.vertices[index(5)];
        const bool isUpright = a.position.y == b.position.y && b.position.x == c.position.x &&
                               c.position.y == d.position.y && d.position.x == a.position.x;
        const bool isUprightInTexture = a.uv.y == b.uv.y && b.uv.x == c.uv.x && c.uv.y == d.uv.y && d.uv.x == a.uv.x;
        const bool isOpaque = a.color.a == 255 && b.color.a == 255 && c.color.a == 255 && d.color.a == 255;
        if (!isUpright || !isUprightInTexture || !isOpaque) return std::nullopt;
        const float left = std::min(a.position.x, c.position.x);
        const float right = std::max(a.position.x, c.position.x);
        const float top = std::min(a.position.y, c.position.y);
        const float bottom = std::max(a.position.y, c.position.y);
        // In this order the comparisons also tame a coordinate that is not a number.
        if (!(left > -kFar && right < kFar && top > -kFar && bottom < kFar && left < right && top < bottom)) {
            return std::nullopt;
        }
        // A pixel is painted when its centre lies inside.
        const int x = static_cast<int>(std::ceil(left));
        const int y = static_cast<int>(std::ceil(top));
        Cover cover;
        cover.painted =
            PixelRect{x, y, static_cast<int>(std::floor(right)) - x, static_cast<int>(std::floor(bottom)) - y}
                .Intersection(batch.clip);
        if (cover.painted.IsEmpty()) return std::nullopt;
        if (batch.texture != nullptr) {
            cover.opacity = &batch.texture->Opacity();
            const Vec2 size = cover.opacity->Size();
            cover.u = {a.position.x, (b.uv.x - a.uv.x) / (b.position.x - a.position.x), a.uv.x, size.x};
            cover.v = {a.position.y, (d.uv.y - a.uv.y) / (d.position.y - a.position.y), a.uv.y, size.y};
        }
        return cover;
    }

    [[nodiscard]] const PixelRect& Painted() const { return painted; }

    // Whether it paints every pixel of `pixels`, which must lie in `Painted`, with an opaque one.
    [[nodiscard]] bool Hides(const PixelRect& pixels) const {
        if (opacity == nullptr) return true;
        const auto [left, right] = u.TexelsOf(pixels.x, pixels.Right());
        const auto [top, bottom] = v.TexelsOf(pixels.y, pixels.Bottom());
        return opacity->Covers({left, top, right - left, bottom - top});
    }

private:
    // From pixels to texels along one side.
    struct Axis {
        float origin = 0;
        float uvPerPixel = 0;
        float uvAtOrigin = 0;
        float texels = 0;

        // The texels that the centres of the pixels from `first` to `end` sample, with their filter's neighbours and
        // one to spare on each side.
        [[nodiscard]] std::pair<int, int> TexelsOf(int first, int end) const {
            const auto at = [&](float pixel) { return (uvAtOrigin + (pixel - origin) * uvPerPixel) * texels - 0.5F; };
            const float one = at(static_cast<float>(first) + 0.5F);
            const float other = at(static_cast<float>(end) - 0.5F);
            const float low = std::floor(std::min(one, other)) - 1;
            const float high = std::floor(std::max(one, other)) + 3;
            if (!(low > -kFar && high < kFar)) return {0, 0};
            return {static_cast<int>(low), static_cast<int>(high)};
        }
    };

    PixelRect painted;
    const OpaqueBlocks* opacity = nullptr;
    Axis u;
    Axis v;
};

std::span<const PixelRect> FrameChanges::Compare(const DrawList& frame, int width, int height) {
    columns = CellsIn(width);
    rows = CellsIn(height);
    screen = {0, 0, width, height};
    cells.swap(cellsBefore);
    cells.assign(static_cast<std::size_t>(columns) * CellsIn(height), 0);
    cellsBefore.resize(cells.size());
    Digest(frame);

    // Runs of changed cells in a row, each added to the area that ends just above it with nearly the same columns, so
    // that a ring of changes around a still picture stays four bands rather than one box.
    strips.clear();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns;) {
            const auto changed = [&](int at) { return cells[row * columns + at] != cellsBefore[row * columns + at]; };
            if (!changed(column)) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < columns && changed(column)) ++column;
            const PixelRect run =
                PixelRect{first * kCellSize, row * kCellSize, (column - first) * kCellSize, kCellSize}.Intersection(
                    screen);
            const auto above = std::ranges::find_if(strips, [&](const PixelRect& strip) {
                return strip.Bottom() == run.y && std::abs(strip.x - run.x) <= kCellSize &&
                       std::abs(strip.Right() - run.Right()) <= kCellSize;
            });
            if (above == strips.end()) {
                strips.push_back(run);
            } else {
                *above = above->Union(run);
            }
        }
    }
    areas.clear();
    if (strips.size() <= kMostAreas) {
        areas = strips;
    } else {
        for (const PixelRect& strip : strips) AddArea(strip);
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
            if (const auto cover = Cover::Of(batch, first)) Hide(*cover);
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

// Starts the digests of the cells that the cover hides wholly again, for nothing drawn before shows there.
void FrameChanges::Hide(const Cover& cover) {
    const PixelRect area = cover.Painted().Intersection(screen);
    if (area.IsEmpty()) return;
    // A cell at the screen's right or bottom edge may be cut short by it.
    const auto first = [](int from) { return (from + kCellSize - 1) / kCellSize; };
    const auto end = [](int to, int edge, int cells) { return to >= edge ? cells : to / kCellSize; };
    for (int row = first(area.y); row < end(area.Bottom(), screen.height, rows); ++row) {
        for (int column = first(area.x); column < end(area.Right(), screen.width, columns); ++column) {
            const PixelRect cell =
                PixelRect{column * kCellSize, row * kCellSize, kCellSize, kCellSize}.Intersection(screen);
            if (cover.Hides(cell)) cells[row * columns + column] = kHidden;
        }
    }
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
