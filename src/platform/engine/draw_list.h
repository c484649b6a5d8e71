#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/image.h"
#include "platform/engine/render_types.h"
#include "platform/engine/renderer.h"

namespace tessaly::engine {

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
    // Draws the frame anew inside `area`, from the background up, and leaves the rest of the surface as it is.
    void Redraw(Renderer& renderer, const PixelRect& area, Pixel background);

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
};

// The pixels inside the batch's clip that the triangle at `firstIndex` may touch.
[[nodiscard]] PixelRect ReachOf(const Batch& batch, std::size_t firstIndex);

}  // namespace tessaly::engine
