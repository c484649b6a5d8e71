/*
 * Stores a frame's batches in shared vertex and index arrays, and replays them whole, limited to
 * an area, or shifted into a smaller target. Add appends a batch's data and records its offsets,
 * and operator[] turns an entry back into a Batch that points into the arrays. Redraw and DrawPart
 * build altered geometry in the scratch buffers `chosen` and `moved`. Each batch overwrites these,
 * so the renderer must be done with the spans when its Draw returns.
 */
#include "platform/engine/draw_list.h"

#include <algorithm>
#include <cstddef>

#include "platform/engine/geometry.h"
#include "platform/engine/image.h"
#include "platform/engine/render_types.h"
#include "platform/engine/renderer.h"

namespace tessaly::engine {
namespace {

// Two triangles that share a diagonal cover the area. The vertex alpha is a fixed 255, so the
// alpha of `color` has no effect.
void Fill(Renderer& renderer, const PixelRect& area, Pixel color) {
    const auto corner = [color](int x, int y) {
        return ScreenVertex{{static_cast<float>(x), static_cast<float>(y)}, {color.r, color.g, color.b, 255}, {}};
    };
    const ScreenVertex corners[] = {corner(area.x, area.y), corner(area.Right(), area.y),
                                    corner(area.Right(), area.Bottom()), corner(area.x, area.Bottom())};
    constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};
    renderer.Draw({.clip = area, .vertices = corners, .indices = kTriangles});
}

// Copies the part `area` of the screen from the backdrop, whose texels meet the pixels one to one.
void Copy(Renderer& renderer, const PixelRect& area, const Backdrop& backdrop) {
    // Texture coordinates are fractions of the whole texture, not of the picture in it: pixel x =
    // 110 with area.x = 10 and a texture 256 wide gives 100 / 256.
    const auto width = static_cast<float>(backdrop.textureWidth);
    const auto height = static_cast<float>(backdrop.textureHeight);
    const auto corner = [&](int x, int y) {
        const Vec2 uv{static_cast<float>(x - backdrop.area.x) / width,
                      static_cast<float>(y - backdrop.area.y) / height};
        return ScreenVertex{{static_cast<float>(x), static_cast<float>(y)}, {255, 255, 255, 255}, uv};
    };
    const ScreenVertex corners[] = {corner(area.x, area.y), corner(area.Right(), area.y),
                                    corner(area.Right(), area.Bottom()), corner(area.x, area.Bottom())};
    constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};
    renderer.Draw({.texture = backdrop.texture,
                   .blend = BlendMode::Replace,
                   .clip = area,
                   .vertices = corners,
                   .indices = kTriangles});
}

}  // namespace

void DrawList::Clear() {
    // clear leaves the capacity in place, which is what spares a warm list from allocating.
    entries.clear();
    vertices.clear();
    indices.clear();
}

void DrawList::Add(const Batch& batch) {
    // The offsets are the array sizes before the append, so the entry must be recorded first.
    // Indices stay relative to the batch's own vertices: two batches of 4 can both use 0 to 3,
    // since operator[] gives each its own slice.
    entries.push_back({batch.texture, batch.blend, batch.clip, vertices.size(), batch.vertices.size(), indices.size(),
                       batch.indices.size()});
    vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
    indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
}

Batch DrawList::operator[](std::size_t index) const {
    const Entry& entry = entries[index];
    return {entry.texture, entry.blend, entry.clip, std::span(vertices).subspan(entry.firstVertex, entry.vertexCount),
            std::span(indices).subspan(entry.firstIndex, entry.indexCount)};
}

bool DrawList::Uses(const TextureStorage& texture) const {
    return std::ranges::find(entries, &texture, &Entry::texture) != entries.end();
}

void DrawList::Draw(Renderer& renderer) const {
    for (std::size_t i = 0; i < Count(); ++i) renderer.Draw((*this)[i]);
}

void DrawList::Redraw(Renderer& renderer, const PixelRect& area, Pixel background, const Backdrop* backdrop,
                      std::size_t firstShown) {
    // With a backdrop of 5 batches and `firstShown` 3, the copy stands for batches 0 to 4 and
    // drawing goes on at 5. With `firstShown` 7 the backdrop is left out, as all that it shows is
    // hidden, and drawing starts at 7.
    std::size_t first = firstShown;
    // A backdrop is one copy, however many batches it stands for.
    if (backdrop && backdrop->batches > firstShown) {
        Copy(renderer, area, *backdrop);
        first = backdrop->batches;
    } else if (firstShown == 0) {
        Fill(renderer, area, background);
    }
    for (std::size_t i = first; i < Count(); ++i) {
        Batch batch = (*this)[i];
        batch.clip = batch.clip.Intersection(area);
        chosen.clear();
        // Triangles that cannot touch the clipped area are dropped. The others keep their order,
        // so overlaps come out as in the whole frame.
        for (std::size_t first = 0; first < batch.indices.size(); first += 3) {
            if (ReachOf(batch, first).IsEmpty()) continue;
            const auto triangle = batch.indices.subspan(first, 3);
            chosen.insert(chosen.end(), triangle.begin(), triangle.end());
        }
        batch.indices = chosen;
        if (!chosen.empty()) renderer.Draw(batch);
    }
}

void DrawList::DrawPart(Renderer& renderer, std::size_t count, const PixelRect& area, Pixel background) {
    const PixelRect own{0, 0, area.width, area.height};
    // With the area's corner at (100, 50), the screen point (130, 60) lands at (30, 10) in the
    // target. The clip moves by the same amount.
    const Vec2 shift{static_cast<float>(area.x), static_cast<float>(area.y)};
    Fill(renderer, own, background);
    for (std::size_t i = 0; i < std::min(count, Count()); ++i) {
        Batch batch = (*this)[i];
        const PixelRect clip = batch.clip.Intersection(area);
        if (clip.IsEmpty()) continue;
        batch.clip = {clip.x - area.x, clip.y - area.y, clip.width, clip.height};
        // The list must keep its screen positions for later draws, so a copy is shifted.
        moved.assign(batch.vertices.begin(), batch.vertices.end());
        for (ScreenVertex& vertex : moved) vertex.position = vertex.position - shift;
        batch.vertices = moved;
        renderer.Draw(batch);
    }
}

// The result is the triangle's bounding box cut to the clip, so it can hold pixels that the
// triangle itself misses.
PixelRect ReachOf(const Batch& batch, std::size_t firstIndex) {
    const auto corner = [&](std::size_t i) { return batch.vertices[batch.indices[firstIndex + i]].position; };
    const Vec2 a = corner(0);
    const Vec2 b = corner(1);
    const Vec2 c = corner(2);
    // In this order the comparisons also tame a coordinate that is not a number.
    const auto within = [](float value, int least, int most) {
        // std::max returns its first argument, `least`, when the value is NaN. The limits come
        // before the cast because casting a float beyond the range of int is undefined.
        return static_cast<int>(std::min(static_cast<float>(most), std::max(static_cast<float>(least), value)));
    };
    const PixelRect& clip = batch.clip;
    const int left = within(std::min({a.x, b.x, c.x}), clip.x, clip.Right());
    const int top = within(std::min({a.y, b.y, c.y}), clip.y, clip.Bottom());
    // Adding 1 before the fraction is cut off takes in the pixel that holds the far edge: corners
    // from x = 10.2 to 12.5 give left 10 and right 13, which is pixels 10 to 12.
    const int right = within(std::max({a.x, b.x, c.x}) + 1, clip.x, clip.Right());
    const int bottom = within(std::max({a.y, b.y, c.y}) + 1, clip.y, clip.Bottom());
    // A triangle beside the clip has both edges pushed to the same side: x from 200 to 210 against
    // a clip from 0 to 100 gives left and right 100, so the width is 0.
    return {left, top, right - left, bottom - top};
}

}  // namespace tessaly::engine
