#include "platform/engine/frame_changes.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "platform/engine/draw_list.h"
#include "platform/engine/geometry.h"
#include "platform/engine/image.h"
#include "platform/engine/render_types.h"
#include "platform/engine/renderer.h"

namespace tessaly::engine {
namespace {

constexpr int kCellSize = 32;
// Each area costs a pass over the frame.
constexpr std::size_t kMostAreas = 16;
// Finding the best two to join costs the square of their number.
constexpr std::size_t kMostWeighedAreas = 2 * kMostAreas;
// Weighing each with its neighbours costs their number times the number of joins.
constexpr std::size_t kMostNeighbourlyAreas = 8 * kMostAreas;

std::int64_t PixelsIn(const PixelRect& area) {
    return std::int64_t{area.width} * area.height;
}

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

// False for a coordinate past any screen or texture, and for one that is not a number.
bool IsNear(float value) {
    return value > -kFar && value < kFar;
}

// Where a cell's pixels are painted over wholly, its digest starts again from this.
constexpr std::uint64_t kHidden = 0x2545F4914F6CDD1D;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// The box around some points, in whole units: from the floor of the lowest to the floor of the highest. None when one
// of them is past any screen or texture, or not a number.
struct Box {
    int left;
    int top;
    int right;
    int bottom;
};

template <class Map>
std::optional<Box> BoxOf(std::span<const Vec2> points, Map map) {
    Vec2 low{kFar, kFar};
    Vec2 high{-kFar, -kFar};
    for (const Vec2 point : points) {
        const Vec2 mapped = map(point);
        low = {std::min(low.x, mapped.x), std::min(low.y, mapped.y)};
        high = {std::max(high.x, mapped.x), std::max(high.y, mapped.y)};
    }
    if (!IsNear(low.x) || !IsNear(high.x) || !IsNear(low.y) || !IsNear(high.y)) return std::nullopt;
    const auto whole = [](float value) { return static_cast<int>(std::floor(value)); };
    return Box{whole(low.x), whole(low.y), whole(high.x), whole(high.y)};
}

// How the texture of a triangle lies on the screen: the map between its pixels and its texels.
class TexelMap {
public:
    // None for a triangle without area on the screen.
    static std::optional<TexelMap> Of(const Batch& batch, std::size_t first, Vec2 texels) {
        const auto corner = [&](std::size_t i) -> const ScreenVertex& {
            return batch.vertices[batch.indices[first + i]];
        };
        TexelMap map;
        map.texels = texels;
        map.origin = corner(0).position;
        map.along = corner(1).position - corner(0).position;
        map.across = corner(2).position - corner(0).position;
        map.area = Cross(map.along, map.across);
        map.uvAtOrigin = corner(0).uv;
        map.uvAlong = corner(1).uv - corner(0).uv;
        map.uvAcross = corner(2).uv - corner(0).uv;
        map.uvArea = Cross(map.uvAlong, map.uvAcross);
        // In this order the comparison also refuses an area that is not a number.
        if (!(std::abs(map.area) > 1e-3F)) return std::nullopt;
        return map;
    }

    // Whether texels lead back to pixels too: not for a triangle that samples a line or a point of its texture.
    [[nodiscard]] bool IsInvertible() const { return std::abs(uvArea) > 1e-12F; }

    [[nodiscard]] Vec2 TexelAt(Vec2 point) const {
        const Vec2 offset = point - origin;
        const float s = Cross(offset, across) / area;
        const float t = Cross(along, offset) / area;
        return {(uvAtOrigin.x + s * uvAlong.x + t * uvAcross.x) * texels.x,
                (uvAtOrigin.y + s * uvAlong.y + t * uvAcross.y) * texels.y};
    }

    // Only where it is invertible.
    [[nodiscard]] Vec2 PointAt(Vec2 texel) const {
        const Vec2 offset = Vec2{texel.x / texels.x, texel.y / texels.y} - uvAtOrigin;
        const float s = Cross(offset, uvAcross) / uvArea;
        const float t = Cross(uvAlong, offset) / uvArea;
        return {origin.x + s * along.x + t * across.x, origin.y + s * along.y + t * across.y};
    }

private:
    Vec2 texels;
    Vec2 origin;
    Vec2 along;
    Vec2 across;
    float area = 0;
    Vec2 uvAtOrigin;
    Vec2 uvAlong;
    Vec2 uvAcross;
    float uvArea = 0;
};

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
        if (!IsNear(left) || !IsNear(right) || !IsNear(top) || !IsNear(bottom) || left >= right || top >= bottom) {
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
            cover.opacity = &batch.texture->Alpha();
            cover.map = TexelMap::Of(batch, first, cover.opacity->Size());
        }
        return cover;
    }

    [[nodiscard]] const PixelRect& Painted() const { return painted; }

    // Whether it paints every pixel of `pixels`, which must lie in `Painted`, with an opaque one.
    [[nodiscard]] bool Hides(const PixelRect& pixels) const {
        if (opacity == nullptr) return true;
        if (!map) return false;
        // The centres of the pixels, and the texels that they sample, with their filter's neighbours and one to spare
        // on each side.
        const float left = static_cast<float>(pixels.x) + 0.5F;
        const float top = static_cast<float>(pixels.y) + 0.5F;
        const float right = static_cast<float>(pixels.Right()) - 0.5F;
        const float bottom = static_cast<float>(pixels.Bottom()) - 0.5F;
        const Vec2 centres[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
        const auto texels = BoxOf(centres, [this](Vec2 point) { return map->TexelAt(point) - Vec2{0.5F, 0.5F}; });
        if (!texels) return false;
        return opacity->IsOpaque(
            {texels->left - 1, texels->top - 1, texels->right + 4 - texels->left, texels->bottom + 4 - texels->top});
    }

private:
    PixelRect painted;
    const AlphaBlocks* opacity = nullptr;
    std::optional<TexelMap> map;
};

namespace {

// A triangle reaches many cells with its corners, and paints in fewer: not outside the part of its texture that is not
// clear, not in the cells that it does not touch, and not where every texel that it samples is clear. A moment's turn
// of a round picture changes no cell outside its circle.
class Footprint {
public:
    // None for a triangle that is counted in every cell that it reaches: a small one, one of no texture or of a
    // texture whose texels are not known, one that paints over what lies under it, and one that has no area.
    static std::optional<Footprint> Of(const Batch& batch, std::size_t first, const PixelRect& reach) {
        constexpr int kLeastCells = 4;
        if (reach.width * reach.height < kLeastCells * kCellSize * kCellSize) return std::nullopt;
        if (batch.texture == nullptr || batch.blend == BlendMode::Replace) return std::nullopt;
        const AlphaBlocks& alpha = batch.texture->Alpha();
        if (alpha.Size().x <= 0) return std::nullopt;
        auto map = TexelMap::Of(batch, first, alpha.Size());
        if (!map || !map->IsInvertible()) return std::nullopt;
        const auto corner = [&](std::size_t i) { return batch.vertices[batch.indices[first + i]].position; };
        Footprint footprint;
        footprint.alpha = &alpha;
        footprint.map = *map;
        for (std::size_t i = 0; i < 3; ++i) footprint.corners[i] = corner(i);
        return footprint;
    }

    // The part of `reach` that holds what is not clear of the texture, with a filter's neighbours.
    [[nodiscard]] PixelRect Narrowed(const PixelRect& reach) const {
        const PixelRect ink = alpha->Ink();
        if (ink.IsEmpty()) return {};
        const Vec2 size = alpha->Size();
        // Past its edges a texture repeats the texels of the edge.
        const bool touchesEdge = ink.x == 0 || ink.y == 0 || static_cast<float>(ink.Right()) >= size.x ||
                                 static_cast<float>(ink.Bottom()) >= size.y;
        if (touchesEdge) return reach;
        constexpr float kSpare = 2;
        const float left = static_cast<float>(ink.x) - kSpare;
        const float top = static_cast<float>(ink.y) - kSpare;
        const float right = static_cast<float>(ink.Right()) + kSpare;
        const float bottom = static_cast<float>(ink.Bottom()) + kSpare;
        const Vec2 texels[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
        const auto box = BoxOf(texels, [this](Vec2 texel) { return map.PointAt(texel); });
        if (!box) return reach;
        const int x = box->left - 1;
        const int y = box->top - 1;
        // One past the floor of the highest stands for its ceiling.
        return reach.Intersection({x, y, box->right + 3 - x, box->bottom + 3 - y});
    }

    // Whether a pixel of `cell` may differ for this triangle.
    // Also for an upright picture, such as a layer's that shows a round glow: where its clear texels lie, it paints
    // nothing.
    [[nodiscard]] bool PaintsIn(const PixelRect& cell) const {
        // A pixel on the edge, and a filter's neighbours, are counted too.
        const float left = static_cast<float>(cell.x) - 1;
        const float top = static_cast<float>(cell.y) - 1;
        const float right = static_cast<float>(cell.Right()) + 1;
        const float bottom = static_cast<float>(cell.Bottom()) + 1;
        const Vec2 box[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
        for (std::size_t edge = 0; edge < 3; ++edge) {
            const Vec2 from = corners[edge];
            const Vec2 direction = corners[(edge + 1) % 3] - from;
            const float inside = Cross(direction, corners[(edge + 2) % 3] - from);
            const bool allOutside =
                std::ranges::all_of(box, [&](Vec2 point) { return Cross(direction, point - from) * inside < 0; });
            if (allOutside) return false;
        }
        const auto texels = BoxOf(box, [this](Vec2 point) { return map.TexelAt(point); });
        // A coordinate that is not a number paints.
        if (!texels) return true;
        const int u = texels->left - 2;
        const int v = texels->top - 2;
        return !alpha->IsClear({u, v, texels->right + 3 - u, texels->bottom + 3 - v});
    }

private:
    const AlphaBlocks* alpha = nullptr;
    TexelMap map;
    Vec2 corners[3];
};

}  // namespace

void MarkInk(const DrawList& content, Image& ink) {
    constexpr int kBlock = 8;
    const int width = ink.Width();
    const int height = ink.Height();
    const int blockColumns = (width + kBlock - 1) / kBlock;
    const int blockRows = (height + kBlock - 1) / kBlock;
    std::vector<std::uint8_t> painted(static_cast<std::size_t>(blockColumns) * blockRows, 0);
    const PixelRect picture{0, 0, width, height};
    for (std::size_t i = 0; i < content.Count(); ++i) {
        const Batch batch = content[i];
        for (std::size_t first = 0; first < batch.indices.size(); first += 3) {
            PixelRect reach = ReachOf(batch, first).Intersection(picture);
            if (reach.IsEmpty()) continue;
            const auto footprint = Footprint::Of(batch, first, reach);
            if (footprint) reach = footprint->Narrowed(reach);
            for (int row = reach.y / kBlock; row * kBlock < reach.Bottom(); ++row) {
                for (int column = reach.x / kBlock; column * kBlock < reach.Right(); ++column) {
                    std::uint8_t& block = painted[static_cast<std::size_t>(row) * blockColumns + column];
                    if (block != 0) continue;
                    if (!footprint || footprint->PaintsIn({column * kBlock, row * kBlock, kBlock, kBlock})) block = 1;
                }
            }
        }
    }
    // Premultiplied, a pixel that adds nothing is all zero; one that may is marked half seen through.
    constexpr Pixel kMayPaint{0, 0, 0, 128};
    for (int y = 0; y < height; ++y) {
        Pixel* row = &ink.At(0, y);
        const std::uint8_t* blocks = painted.data() + static_cast<std::size_t>(y / kBlock) * blockColumns;
        for (int x = 0; x < width; ++x) row[x] = blocks[x / kBlock] != 0 ? kMayPaint : Pixel{};
    }
}

std::span<const PixelRect> FrameChanges::Compare(const DrawList& frame, int width, int height) {
    columns = CellsIn(width);
    rows = CellsIn(height);
    screen = {0, 0, width, height};
    cells.swap(cellsBefore);
    cells.assign(static_cast<std::size_t>(columns) * CellsIn(height), 0);
    cellsBefore.resize(cells.size());
    hiddenBelow.assign(cells.size(), 0);
    Digest(frame);

    // Runs of changed cells in a row, each added to the area that ends just above it with nearly the same columns, so
    // that a ring of changes around a still picture stays four bands rather than one box. Where a still cover above
    // the first batch that changed hides all under it, its cells are kept apart from the rest, so that they are drawn
    // again from the cover up.
    FindStrips();
    areas = strips;
    areasDeep = stripsDeep;
    // Each area costs a pass over the frame. Two that waste the fewest pixels together become one, until there are
    // few enough: of many, only each with the few found after it are weighed, as those lie in its row or the next
    // rows. Where a deep area joins one that is not, it is drawn from further down, and that counts as waste too.
    const auto waste = [&](std::size_t i, std::size_t j) {
        std::int64_t pixels = PixelsIn(areas[i].Union(areas[j])) - PixelsIn(areas[i]) - PixelsIn(areas[j]);
        if (areasDeep[i] != areasDeep[j]) pixels += PixelsIn(areasDeep[i] ? areas[i] : areas[j]);
        return pixels;
    };
    const auto join = [&](std::size_t one, std::size_t other) {
        areas[one] = areas[one].Union(areas[other]);
        areasDeep[one] = areasDeep[one] && areasDeep[other];
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(other));
        areasDeep.erase(areasDeep.begin() + static_cast<std::ptrdiff_t>(other));
    };
    // Of very many, scattered all over, each first joins the next.
    while (areas.size() > kMostNeighbourlyAreas) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < areas.size(); i += 2) {
            const bool hasNext = i + 1 < areas.size();
            areas[kept] = hasNext ? areas[i].Union(areas[i + 1]) : areas[i];
            areasDeep[kept++] = areasDeep[i] && (!hasNext || areasDeep[i + 1]);
        }
        areas.resize(kept);
        areasDeep.resize(kept);
    }
    while (areas.size() > kMostAreas) {
        constexpr std::size_t kNeighbours = 6;
        const std::size_t weighed = areas.size() > kMostWeighedAreas ? kNeighbours : areas.size();
        std::size_t one = 0;
        std::size_t other = 1;
        std::int64_t leastWaste = std::numeric_limits<std::int64_t>::max();
        for (std::size_t i = 0; i + 1 < areas.size(); ++i) {
            for (std::size_t j = i + 1; j < std::min(areas.size(), i + 1 + weighed); ++j) {
                if (const std::int64_t pixels = waste(i, j); pixels < leastWaste) {
                    leastWaste = pixels;
                    one = i;
                    other = j;
                }
            }
        }
        join(one, other);
    }
    return areas;
}

void FrameChanges::FindStrips() {
    const auto isDeep = [&](int cell) { return hiddenBelow[cell] >= unchangedBatches; };
    strips.clear();
    stripsDeep.clear();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns;) {
            const auto changed = [&](int at) { return cells[row * columns + at] != cellsBefore[row * columns + at]; };
            if (!changed(column)) {
                ++column;
                continue;
            }
            const int first = column;
            const bool deep = isDeep(row * columns + first);
            while (column < columns && changed(column) && isDeep(row * columns + column) == deep) ++column;
            const PixelRect run =
                PixelRect{first * kCellSize, row * kCellSize, (column - first) * kCellSize, kCellSize}.Intersection(
                    screen);
            const auto continues = [&](std::size_t strip) {
                return strips[strip].Bottom() == run.y && std::abs(strips[strip].x - run.x) <= kCellSize &&
                       std::abs(strips[strip].Right() - run.Right()) <= kCellSize && stripsDeep[strip] == deep;
            };
            std::size_t above = 0;
            while (above < strips.size() && !continues(above)) ++above;
            if (above == strips.size()) {
                strips.push_back(run);
                stripsDeep.push_back(deep);
            } else {
                strips[above] = strips[above].Union(run);
            }
        }
    }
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
            if (const auto cover = Cover::Of(batch, first)) Hide(*cover, i);
            std::uint64_t triangle = state;
            for (const int index : batch.indices.subspan(first, 3)) triangle = Mix(triangle, batch.vertices[index]);
            sum = Mix(sum, triangle);
            PixelRect reach = ReachOf(batch, first);
            if (reach.IsEmpty()) continue;
            const auto footprint = Footprint::Of(batch, first, reach);
            if (footprint) reach = footprint->Narrowed(reach);
            for (int row = reach.y / kCellSize; row < CellsIn(reach.Bottom()); ++row) {
                for (int column = reach.x / kCellSize; column < CellsIn(reach.Right()); ++column) {
                    if (footprint && !footprint->PaintsIn({column * kCellSize, row * kCellSize, kCellSize, kCellSize}))
                        continue;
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
void FrameChanges::Hide(const Cover& cover, std::size_t batch) {
    const PixelRect area = cover.Painted().Intersection(screen);
    if (area.IsEmpty()) return;
    // A cell at the screen's right or bottom edge may be cut short by it.
    const auto first = [](int from) { return (from + kCellSize - 1) / kCellSize; };
    const auto end = [](int to, int edge, int cells) { return to >= edge ? cells : to / kCellSize; };
    // Most covers are opaque all over, and then one look at their texels serves every cell.
    const bool hidesAll = cover.Hides(area);
    for (int row = first(area.y); row < end(area.Bottom(), screen.height, rows); ++row) {
        for (int column = first(area.x); column < end(area.Right(), screen.width, columns); ++column) {
            const PixelRect cell =
                PixelRect{column * kCellSize, row * kCellSize, kCellSize, kCellSize}.Intersection(screen);
            if (!hidesAll && !cover.Hides(cell)) continue;
            cells[row * columns + column] = kHidden;
            hiddenBelow[row * columns + column] = batch;
        }
    }
}

std::size_t FrameChanges::FirstShownIn(const PixelRect& area) const {
    const PixelRect within = area.Intersection(screen);
    if (within.IsEmpty()) return 0;
    std::size_t first = std::numeric_limits<std::size_t>::max();
    for (int row = within.y / kCellSize; row < CellsIn(within.Bottom()); ++row) {
        for (int column = within.x / kCellSize; column < CellsIn(within.Right()); ++column) {
            first = std::min(first, hiddenBelow[row * columns + column]);
        }
    }
    return first;
}

}  // namespace tessaly::engine
