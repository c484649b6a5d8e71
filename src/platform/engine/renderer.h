#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "platform/engine/geometry.h"
#include "platform/engine/image.h"
#include "platform/engine/render_types.h"

struct SDL_Window;

namespace tessaly::engine {

// Which blocks of a texture's texels are wholly opaque and which wholly clear, so that the screen can tell what a still
// picture hides and where a picture paints nothing.
class AlphaBlocks {
public:
    AlphaBlocks() = default;
    // Of premultiplied pixels.
    explicit AlphaBlocks(const Image& pixels);

    // Whether every texel in the rectangle is opaque, or clear. Texels past the edges stand for the edges' own, as a
    // renderer samples them. False for a texture whose pixels are not known.
    [[nodiscard]] bool IsOpaque(const PixelRect& texels) const { return AllIn(opaque, texels); }
    [[nodiscard]] bool IsClear(const PixelRect& texels) const { return AllIn(clear, texels); }
    // In texels.
    [[nodiscard]] Vec2 Size() const { return {static_cast<float>(columns), static_cast<float>(rows)}; }
    // The blocks of texels that are not wholly clear, and the box around them.
    [[nodiscard]] const PixelRect& Ink() const { return ink; }

private:
    static constexpr int kBlock = 8;

    // A bit for each block, row by row, each row in whole words.
    using Bits = std::vector<std::uint64_t>;

    [[nodiscard]] bool AllIn(const Bits& bits, const PixelRect& texels) const;

    int columns = 0;
    int rows = 0;
    int blockColumns = 0;
    int wordsInRow = 0;
    Bits opaque;
    Bits clear;
    PixelRect ink;
};

// A texture's pixels, where its renderer keeps them.
class TextureStorage {
public:
    virtual ~TextureStorage() = default;
    virtual void Update(const Image& patch, int x, int y) = 0;

    // Differs from that of every other texture of the process, and changes with the pixels: what a frame drew with it
    // looks the same as before only while this is the same.
    [[nodiscard]] std::uint64_t Version() const { return version; }
    // Forgets which of them were opaque or clear, too.
    void NotePixelsChanged() {
        version = NewVersion();
        alpha = {};
    }

    [[nodiscard]] const AlphaBlocks& Alpha() const { return alpha; }
    void SetAlpha(AlphaBlocks blocks) { alpha = std::move(blocks); }

private:
    static std::uint64_t NewVersion() {
        static std::atomic<std::uint64_t> last = 0;
        return ++last;
    }

    std::uint64_t version = NewVersion();
    AlphaBlocks alpha;
};

// Triangles that share a texture, which may be null, a blend mode and a clip.
struct Batch {
    const TextureStorage* texture = nullptr;
    BlendMode blend = BlendMode::Normal;
    PixelRect clip;
    std::span<const ScreenVertex> vertices;
    std::span<const int> indices;
};

enum class Sampling { Exact, Smooth };

// What puts triangles on a surface. All its colours are premultiplied, so that filtering leaves no dark fringe, and
// all its positions count from the viewport's corner.
class Renderer {
public:
    virtual ~Renderer() = default;

    [[nodiscard]] virtual std::unique_ptr<TextureStorage> CreateTexture(Image image) = 0;
    // A texture that can be drawn into, its pixels undefined until then. An exact one is only ever copied pixel for
    // pixel; a smooth one is filtered where it is scaled, and what is drawn into it keeps its coverage in its alpha,
    // so that it can be laid over a scene as the drawing itself would have been.
    [[nodiscard]] virtual std::unique_ptr<TextureStorage> CreateTarget(int width, int height, Sampling sampling) = 0;
    // Sends the drawing that follows into a texture made by `CreateTarget`, or back to the surface with null. In a
    // texture, positions and clips count from its corner.
    virtual void SetTarget(TextureStorage* target) = 0;

    // Fills the whole surface, also outside the viewport.
    virtual void BeginFrame(const PixelRect& viewport, Pixel background) = 0;
    virtual void Draw(const Batch& batch) = 0;
    // The viewport's pixels, before the frame is presented.
    [[nodiscard]] virtual Image ReadPixels() = 0;
    virtual void Present() = 0;
    // True when the surface still holds the frame that was presented. The next one may then be drawn over a part of it,
    // without `BeginFrame`.
    [[nodiscard]] virtual bool KeepsFrame() const = 0;
};

// Null when the machine has no accelerated renderer.
[[nodiscard]] std::unique_ptr<Renderer> CreateGpuRenderer(SDL_Window* window);
// Draws in memory, and presents to the window if there is one.
[[nodiscard]] std::unique_ptr<Renderer> CreateSoftwareRenderer(SDL_Window* window);

// The current engine's renderer.
[[nodiscard]] Renderer& MainRenderer();

}  // namespace tessaly::engine
