#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/render_types.h"

namespace tessaly::engine {

class DrawList;
class Image;

// Makes each block of 8 by 8 pixels of `ink` clear where `content`, drawn into a picture of that size, paints nothing,
// and not clear where it may paint, so that AlphaBlocks of `ink` tell the picture's clear parts. A triangle is taken to
// paint where its texture is not clear, or everywhere in its reach if it has no known texture.
void MarkInk(const DrawList& content, Image& ink);

// Finds the areas in which a frame differs from the one before. The screen is cut into cells, and each cell keeps a
// digest of the triangles that reach into it, so nothing that draws has to say what it changed.
class FrameChanges {
public:
    // Takes `frame` as the new one. The areas are valid until the next call. A texture is known by its version, so
    // where one with new pixels is drawn, the frame has changed.
    [[nodiscard]] std::span<const PixelRect> Compare(const DrawList& frame, int width, int height);
    // How many batches at the start of the frame are the same as those of the frame before.
    [[nodiscard]] std::size_t UnchangedBatches() const { return unchangedBatches; }
    // A digest of the frame's first `count` batches, which must be at least one.
    [[nodiscard]] std::uint64_t DigestOfFirst(std::size_t count) const { return leading[count - 1]; }
    // The first batch of the last frame compared that may show in `area`: those before it are hidden there by an
    // opaque picture or colour above them.
    [[nodiscard]] std::size_t FirstShownIn(const PixelRect& area) const;

private:
    class Cover;

    void Digest(const DrawList& frame);
    // Of the cells that changed, with those under a still cover in strips of their own.
    void FindStrips();
    void Hide(const Cover& cover, std::size_t batch);

    int columns = 0;
    int rows = 0;
    PixelRect screen;
    std::vector<std::uint64_t> cells;
    std::vector<std::uint64_t> cellsBefore;
    std::vector<PixelRect> strips;
    std::vector<bool> stripsDeep;  // Of each strip, whether a still cover hides all that changed under it.
    // Of each cell, the last batch that hides all under it there, or 0.
    std::vector<std::size_t> hiddenBelow;
    std::vector<PixelRect> areas;
    std::vector<bool> areasDeep;
    // Of each batch, a digest of it and of all before it.
    std::vector<std::uint64_t> leading;
    std::vector<std::uint64_t> leadingBefore;
    std::size_t unchangedBatches = 0;
};

}  // namespace tessaly::engine
