// The painter's smooth shapes. Each is a convex outline with a band, one pixel wide, that fades to nothing.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/geometry.h"
#include "platform/engine/image.h"
#include "platform/engine/painter.h"

namespace tessaly::engine {
namespace {

// Shapes are traced into the shared `outline` in screen pixels, so transforms are already applied
// and edge widths no longer depend on scale. The outline is then cleaned, and rings of vertices
// are laid along it and joined by bands of triangles in the open batch. Each call overwrites
// `outline`, so a trace must be followed at once by its fill or stroke. The fading band reaches
// half a pixel to either side of the true edge, which is where it is half as strong.
constexpr float kHalfPixel = 0.5F;

// Points to the inside of a clockwise outline.
Vec2 NormalOf(Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    return Vec2{-along.y, along.x} / along.Length();
}

// Leaves the outline clockwise and without repeated points. False when it has no area.
bool Normalize(std::vector<Vec2>& points) {
    // Points this close, in pixels, would give NormalOf a length near zero to divide by.
    const auto coincide = [](Vec2 a, Vec2 b) { return (a - b).Length() < 0.01F; };
    points.erase(std::unique(points.begin(), points.end(), coincide), points.end());
    if (points.size() > 1 && coincide(points.front(), points.back())) points.pop_back();

    float area = 0;
    // Sums twice the signed area as a fan from the first point. With y pointing down, clockwise
    // comes out positive.
    for (std::size_t i = 2; i < points.size(); ++i) {
        const Vec2 a = points[i - 1] - points[0];
        const Vec2 b = points[i] - points[0];
        area += a.x * b.y - a.y * b.x;
    }
    // A mirroring transform or a caller's point order can turn the outline round, and the insets
    // would then point outwards.
    if (area < 0) std::ranges::reverse(points);
    // Also false for infinite or NaN coordinates, and for fewer than three points, whose sum stays
    // zero.
    return std::isnormal(area);
}

}  // namespace

void Painter::FillRoundedRect(const Rect& area, float radius, Color color) {
    radius = std::min({radius, area.width / 2, area.height / 2});
    TraceRoundedRect(area, {radius, radius});
    FillOutline(color);
}

void Painter::StrokeRoundedRect(const Rect& area, float radius, float thickness, Color color) {
    // A corner tighter than the stroke would fold the inner edge over itself.
    radius = std::min({radius > 0 ? std::max(radius, thickness) : 0, area.width / 2, area.height / 2});
    TraceRoundedRect(area, {radius, radius});
    StrokeOutline(thickness, color);
}

void Painter::FillEllipse(const Rect& area, Color color) {
    TraceRoundedRect(area, area.Size() / 2);
    FillOutline(color);
}

void Painter::StrokeEllipse(const Rect& area, float thickness, Color color) {
    TraceRoundedRect(area, area.Size() / 2);
    StrokeOutline(thickness, color);
}

void Painter::FillPolygon(std::span<const Vec2> points, Color color) {
    outline.clear();
    for (const Vec2 point : points) outline.push_back(state.transform.Apply(point));
    FillOutline(color);
}

// The ends are cut flat at `from` and `to`. Equal points have no direction to take a normal from.
void Painter::DrawLine(Vec2 from, Vec2 to, float thickness, Color color) {
    if (from == to) return;
    const Vec2 side = NormalOf(from, to) * (thickness / 2);
    FillPolygon(std::array{from - side, to - side, to + side, from + side}, color);
}

void Painter::TraceRoundedRect(const Rect& area, Vec2 radii) {
    outline.clear();
    if (area.IsEmpty()) return;
    radii = {std::max(radii.x, 0.0F), std::max(radii.y, 0.0F)};
    constexpr float kMostSegments = 32;
    const float radiusPixels = std::max(radii.x, radii.y) * PixelsPerUnit();
    // Segments grow with the square root of the radius: 16 pixels give 4 * 1.5 + 1 = 7 for each
    // corner. A zero radius gives one, whose coinciding points Normalize merges.
    const int segments = static_cast<int>(std::min(kMostSegments, std::sqrt(radiusPixels) * 1.5F)) + 1;
    const Rect inner{area.x + radii.x, area.y + radii.y, area.width - 2 * radii.x, area.height - 2 * radii.y};

    float startAngle = 0;
    // Bottom right, bottom left, top left, top right: the order in which a growing angle sweeps
    // the quarters when y points down. For an ellipse all four centres coincide.
    for (const Vec2 center : {inner.Position() + inner.Size(), Vec2{inner.x, inner.Bottom()}, inner.Position(),
                              Vec2{inner.Right(), inner.y}}) {
        for (int i = 0; i <= segments; ++i) {
            const float angle = startAngle + kPi / 2 * static_cast<float>(i) / static_cast<float>(segments);
            outline.push_back(state.transform.Apply(center + Vec2{std::cos(angle), std::sin(angle)} * radii));
        }
        startAngle += kPi / 2;
    }
}

void Painter::FillOutline(Color color) {
    const Pixel shade = Shade(color);
    // Normalize must run before `count` is taken, as it may drop points.
    if (shade.a == 0 || !Normalize(outline)) return;
    const int count = static_cast<int>(outline.size());
    const int outer = OpenBatch(nullptr);
    const int inner = outer + count;
    AddRing(outline, -kHalfPixel, {});
    AddRing(outline, kHalfPixel, shade);
    AddBand(outer, inner, count);
    // A fan from the first inner vertex, which covers the shape properly only if it is convex.
    for (int i = 2; i < count; ++i) indices.insert(indices.end(), {inner, inner + i - 1, inner + i});
}

void Painter::StrokeOutline(float thickness, Color color) {
    // A stroke thinner than a pixel is drawn fainter instead.
    const float pixels = thickness * PixelsPerUnit();
    const Pixel shade = Shade(color.WithAlpha(color.a * std::min(pixels, 1.0F)));
    if (shade.a == 0 || !Normalize(outline)) return;
    // A width of 3 puts the rings at insets -0.5, 0.5, 2.5 and 3.5. At the least width, 1, the two
    // middle rings coincide and only the fading bands show.
    const float width = std::max(pixels, 1.0F);
    const int count = static_cast<int>(outline.size());
    const int first = OpenBatch(nullptr);
    AddRing(outline, -kHalfPixel, {});
    AddRing(outline, kHalfPixel, shade);
    AddRing(outline, width - kHalfPixel, shade);
    AddRing(outline, width + kHalfPixel, {});
    for (int band = 0; band < 3; ++band) AddBand(first + band * count, first + (band + 1) * count, count);
}

void Painter::AddRing(std::span<const Vec2> points, float inset, Pixel color) {
    constexpr float kSharpestCorner = 0.1F;
    const std::size_t count = points.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = NormalOf(points[(i + count - 1) % count], points[i]);
        const Vec2 after = NormalOf(points[i], points[(i + 1) % count]);
        // Moves both adjoining edges by the same distance: at a right angle the sum is divided by
        // 1, so the corner shifts by `inset` along each normal. The floor keeps a needle-sharp
        // corner within about 4.5 times the inset.
        const Vec2 mitre = (before + after) / std::max(1 + before.x * after.x + before.y * after.y, kSharpestCorner);
        vertices.push_back({points[i] + mitre * inset, color, {}});
    }
}

// Both rings need `count` vertices in the same order. The last side wraps round: with rings at 0
// and 4 and a count of 4, it is 3, 0, 4 and 3, 4, 7.
void Painter::AddBand(int outer, int inner, int count) {
    for (int i = 0; i < count; ++i) {
        const int next = (i + 1) % count;
        indices.insert(indices.end(), {outer + i, outer + next, inner + next, outer + i, inner + next, inner + i});
    }
}

}  // namespace tessaly::engine
