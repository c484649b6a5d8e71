#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/image.h"
#include "platform/engine/render_types.h"
#include "platform/engine/renderer.h"

namespace tessaly::engine {

// A picture of the first batches of a frame over a part of the screen, drawn once, so that a part of the frame can
// be drawn again without them.
struct Backdrop {
    const TextureStorage* texture = nullptr;
    // Where the picture lies on the screen. It fills the texture's top left corner, texel for pixel.
    PixelRect area;
    int textureWidth = 0;
    int textureHeight = 0;
    std::size_t batches = 0;
};

// The batches of one frame, kept until the screen knows which parts of it must be drawn. Once warm it does not
// allocate.
class DrawList {
public:
    void Clear();
    void Add(const Batch& batch);

    [[nodiscard]] std::size_t Count() const { return entries.size(); }
    // Valid until the list changes.
    [[nodiscard]] Batch operator[](std::size_t index) const;
    [[nodiscard]] bool Uses(const TextureStorage& texture) const;

    void Draw(Renderer& renderer) const;
    // Draws the frame anew inside `area`, from the background up, and leaves the rest of the surface as it is. With a
    // backdrop, which must hold `area` and have been drawn from the same first batches, it stands for them. The batches
    // before `firstShown` are hidden in all of `area`, and so is the background when it is above 0.
    void Redraw(Renderer& renderer, const PixelRect& area, Pixel background, const Backdrop* backdrop = nullptr,
                std::size_t firstShown = 0);
    // Draws the background and the first `count` batches of the part `area` of the screen into the renderer's
    // target, whose corner is that of the area.
    void DrawPart(Renderer& renderer, std::size_t count, const PixelRect& area, Pixel background);

private:
    struct Entry {
        const TextureStorage* texture;
        BlendMode blend;
        PixelRect clip;
        std::size_t firstVertex;
        std::size_t vertexCount;
        std::size_t firstIndex;
        std::size_t indexCount;
    };

    std::vector<Entry> entries;
    std::vector<ScreenVertex> vertices;
    std::vector<int> indices;
    std::vector<int> chosen;
    std::vector<ScreenVertex> moved;
};

// The pixels inside the batch's clip that the triangle at `firstIndex` may touch.
[[nodiscard]] PixelRect ReachOf(const Batch& batch, std::size_t firstIndex);

}  // namespace tessaly::engine
