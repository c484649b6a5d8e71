#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/draw_list.h"
#include "platform/engine/font.h"
#include "platform/engine/geometry.h"
#include "platform/engine/image.h"
#include "platform/engine/render_types.h"
#include "platform/engine/texture.h"

namespace tessaly::engine {

class Renderer;

// A part of a frame that has no sharp edge, such as turning rays or a glow. It is drawn into a picture of its own at a
// share of the screen's resolution and shown with one scaled draw; what it shows is the same at a glance. Its picture
// is drawn anew when what it holds has changed, at most once in each step of the game's clock at its rate: a change
// inside it waits for the next step, and the screen is asked to draw again then. A move or a resize of the layer as a
// whole is shown at once. Where it holds nothing its picture is known to be clear, so that a frame in which it is drawn
// anew changes only where it shows something. Kept by whatever draws it, from frame to frame.
class SoftLayer {
public:
    explicit SoftLayer(float updatesPerSecond = kDefaultRate, float resolution = kHalf)
        : resolution(resolution), rate(updatesPerSecond) {}
    SoftLayer(const SoftLayer&) = delete;
    SoftLayer& operator=(const SoftLayer&) = delete;
    ~SoftLayer() = default;

    static constexpr float kHalf = 0.5F;
    static constexpr float kDefaultRate = 5;
    // How often its picture has been drawn, and into how many textures.
    [[nodiscard]] int Drawings() const { return drawings; }
    [[nodiscard]] int TexturesMade() const { return texturesMade; }

private:
    friend class Painter;

    float resolution;
    float rate;  // Pictures a second, at most.
    DrawList content;
    std::uint64_t digest = 0;
    PixelRect area;  // On the screen, in pixels.
    PixelRect drawnArea;
    double drawnAt = 0;  // On the game's clock.
    std::unique_ptr<Texture> picture;
    Image ink;  // Of the texture's size: not clear only where the content may paint.
    int drawings = 0;
    int texturesMade = 0;
};

// A corner of a mesh. `texel` is in pixels of the texture.
struct Vertex {
    Vec2 position;
    Vec2 texel;
    Color color;
};

// Draws one frame, back to front. Everything passes through the current transform, tint, blend mode and clip, and
// neighbouring calls that share a texture are sent as one batch. Once warm it does not allocate. A texture must live
// until the frame is drawn. The pixels of textures that are not yet loaded are decoded side by side: from the first
// batch that needs such a texture, the batches wait in order for the end of the frame.
class Painter {
    struct State {
        Affine transform;
        Color tint;
        BlendMode blend = BlendMode::Normal;
        PixelRect clip;
        float contentScale = 1;
    };

public:
    // Puts the transform, tint, blend mode and clip back when it goes out of scope.
    class Scope {
    public:
        explicit Scope(Painter& owner) : painter(owner), saved(owner.state) {}
        ~Scope() { painter.state = saved; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Painter& painter;
        State saved;
    };

    // Soft layers' pictures are drawn by `renderer`, which draws the frame too.
    Painter(DrawList& frame, Font& font, Renderer& renderer);

    // Scales from a layer's own units to pixels. Unlike a plain transform it also sets the size at which text is
    // rendered, so text is crisp at rest and is not rendered anew for each step of a zoom.
    void ScaleContent(float pixelsPerUnit);
    void Transform(const Affine& local) { state.transform = state.transform * local; }
    void Translate(Vec2 offset) { Transform(Affine::Translation(offset)); }
    void Tint(Color color) { state.tint = state.tint * color; }
    void Fade(float alpha) { state.tint.a *= alpha; }
    void SetBlendMode(BlendMode mode) { state.blend = mode; }
    // Narrows the clip to the upright box around `area`.
    void Clip(const Rect& area);

    [[nodiscard]] const Affine& CurrentTransform() const { return state.transform; }
    // False when nothing drawn inside `area` could show.
    [[nodiscard]] bool IsVisible(const Rect& area) const;

    // `source` is in pixels of the texture. A negative width or height of `target` mirrors the picture.
    void DrawSprite(const Texture& texture, const Rect& source, const Rect& target, Color color = kWhite);
    // Stretches the middle and keeps the corners. `border` is in pixels of the texture, which has `texelsPerUnit` of
    // them to a unit. The corners shrink when the target is too small for them.
    void DrawNineSlice(const Texture& texture, const Rect& source, const Insets& border, const Rect& target,
                       Color color = kWhite, float texelsPerUnit = 1);
    // Three indices make a triangle. Without a texture the corners' colours alone are drawn. Edges are not smoothed.
    void DrawMesh(const Texture* texture, std::span<const Vertex> corners, std::span<const int> triangles);

    void FillRect(const Rect& area, Color color);
    void FillVerticalGradient(const Rect& area, Color top, Color bottom);
    // These have smooth edges. A stroke lies inside its area; a polygon must be convex.
    void FillRoundedRect(const Rect& area, float radius, Color color);
    void StrokeRoundedRect(const Rect& area, float radius, float thickness, Color color);
    void FillEllipse(const Rect& area, Color color);
    void StrokeEllipse(const Rect& area, float thickness, Color color);
    void FillPolygon(std::span<const Vec2> points, Color color);
    void DrawLine(Vec2 from, Vec2 to, float thickness, Color color);

    // What is drawn between these goes into the layer, which then stands for it in the frame, over `area` in the
    // current units. Layers do not nest: inside one, or where the layer would show nothing, BeginSoft answers false,
    // and what follows is drawn as usual, without EndSoft.
    [[nodiscard]] bool BeginSoft(SoftLayer& layer, const Rect& area);
    void EndSoft();
    // The contents of the layers of this frame, whose textures show as much as the frame's own.
    [[nodiscard]] const std::vector<const DrawList*>& SoftContents() const { return softContents; }
    void ForgetSoftContents() { softContents.clear(); }
    // The game's time of the frame that is drawn, in seconds, for the layers' rates.
    void SetClock(double seconds) { clock = seconds; }

    // Draws one line of UTF-8 text, with its shadow and outline, from `pen` on the baseline. Answers its width.
    float DrawText(std::string_view text, Vec2 pen, const TextStyle& style);

    // The screen brackets each frame with these.
    void Begin(const PixelRect& viewport);
    void Flush();

private:
    struct Waiting {
        const Texture* texture;
        BlendMode blend;
        PixelRect clip;
        std::size_t vertexEnd;
        std::size_t indexEnd;
    };

    // Sends the open batch to the frame, or to the waiting ones.
    void SendBatch();
    [[nodiscard]] Pixel Shade(Color color) const;
    [[nodiscard]] float PixelsPerUnit() const;
    // Makes the open batch one for this texture and the current state; answers the index of its next vertex.
    int OpenBatch(const Texture* texture);
    void AddQuad(const Texture* texture, const std::array<Vec2, 4>& corners, const Rect& uv, Pixel top, Pixel bottom);
    void AddBand(int outer, int inner, int count);
    void AddRing(std::span<const Vec2> points, float inset, Pixel color);
    void TraceRoundedRect(const Rect& area, Vec2 radii);
    void FillOutline(Color color);
    void StrokeOutline(float thickness, Color color);
    void DrawGlyphs(std::string_view text, Vec2 pen, const TextStyle& style, float spread, Color color);

    struct Soft {
        SoftLayer* layer;
        State saved;
    };

    void DrawLayer(SoftLayer& layer);

    DrawList* frame;
    DrawList& screenFrame;
    Font& font;
    Renderer& renderer;
    State state;
    std::optional<Soft> soft;
    double clock = 0;
    std::vector<const DrawList*> softContents;

    const Texture* batchTexture = nullptr;
    BlendMode batchBlend = BlendMode::Normal;
    PixelRect batchClip;
    std::vector<ScreenVertex> vertices;
    std::vector<int> indices;
    std::vector<Waiting> waiting;
    std::vector<ScreenVertex> waitingVertices;
    std::vector<int> waitingIndices;
    std::vector<Vec2> outline;  // The shape being drawn, in screen pixels.
};

}  // namespace tessaly::engine
