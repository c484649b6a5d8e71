#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/draw_list.h"
#include "platform/engine/frame_changes.h"
#include "platform/engine/geometry.h"
#include "platform/engine/image.h"
#include "platform/engine/input.h"
#include "platform/engine/render_types.h"
#include "platform/engine/renderer.h"
#include "platform/engine/texture_keeper.h"

namespace tessaly::engine {

class Font;
class Painter;

// Something that is drawn on the screen and may take input, such as the root of a user interface.
class ScreenLayer {
public:
    virtual ~ScreenLayer() = default;

    // Called in every frame, drawn or not, after the components' frame callbacks and the routines.
    virtual void Advance(float /*deltaTime*/) {}
    // The painter starts in pixels of the screen.
    virtual void Draw(Painter& painter) = 0;
    virtual void OnResize(Vec2 /*size*/) {}

    // Input goes to the layers from the top down, until one answers true.
    virtual bool OnPointer(const PointerEvent& /*event*/) { return false; }
    virtual bool OnText(std::string_view /*text*/) { return false; }
    virtual bool OnKey(Key /*key*/) { return false; }
};

// The surface that the player sees, and the stack of layers on it. It is drawn only after `Invalidate`, so whatever
// changes the picture must call that. The layers then draw everything, and the screen passes on only what differs from
// the last frame. While only a decoration moves, or a fade or a mask changes much of the screen over a still scene,
// what lies under it is drawn once into a backdrop, and each of its frames starts from a copy of that. What a layer
// throws is logged.
class Screen {
public:
    Screen(Renderer& renderer, Font& font);
    ~Screen();

    // In pixels. In a window that is not phone-shaped this is the upright part in its middle.
    [[nodiscard]] Vec2 Size() const { return viewport.Size(); }
    void SetBackground(Color color);

    // A higher order is drawn later. Layers may be added and removed from inside their callbacks.
    void AddLayer(ScreenLayer& layer, int order = 0);
    void RemoveLayer(ScreenLayer& layer);

    void Invalidate() { invalid = true; }
    // For a change that may wait a little to be seen, such as the next step of a looping decoration: it is drawn with
    // the next frame that draws, and within 1 / kDecorationFrameRate s at the latest.
    void InvalidateSoon() { invalidSoon = true; }
    // For a change that is to be seen at a time on the game's clock, such as the next step of a picture drawn at its
    // own rate: the frames before it need not be drawn for it.
    void InvalidateAt(double gameSeconds) { dueAt = std::min(dueAt, gameSeconds); }
    [[nodiscard]] bool IsInvalid() const { return invalid; }
    // Whether anything at all waits to be drawn.
    [[nodiscard]] bool HasChanges() const { return invalid || invalidSoon || dueAt < kNever; }
    [[nodiscard]] float SecondsSinceDrawn() const { return secondsSinceDrawn; }
    static constexpr int kDecorationFrameRate = 10;
    // The side of the targets that the second frame draws into, to have the driver ready for the first backdrop and
    // soft light. Small, for the driver compiles the same code for any size, and may keep the texture in its
    // framebuffer; but not a power of two, which it tells apart, unless that side of the screen is one.
    static constexpr int kWarmUpSide = 63;
    [[nodiscard]] std::int64_t FramesDrawn() const { return framesDrawn; }
    // Of the frames that differed from the one before and were passed on: how many, and how many pixels they drew.
    [[nodiscard]] std::int64_t FramesPresented() const { return framesPresented; }
    [[nodiscard]] std::int64_t PixelsPresented() const { return pixelsPresented; }
    [[nodiscard]] bool HoldsBackdrop() const { return backdrop.drawn.texture != nullptr; }

    // Turns the system's text entry on for a field at `area`, in pixels, or off.
    void StartTextInput(const Rect& area);
    void StopTextInput();

    // Input, from the window or from a script; delivered before the call returns.
    void SendPointer(const PointerEvent& event);
    void SendText(std::string_view text);
    void SendKey(Key key);
    // A press and a release.
    void Tap(Vec2 position);

    // Draws the layers as they are now and answers the picture.
    [[nodiscard]] Image Capture();

    // The engine's frame loop calls these.
    void Advance(float deltaTime);
    void DrawIfInvalid();
    void SetViewport(const Rect& area);
    [[nodiscard]] const Rect& Viewport() const { return viewport; }
    void CancelPress();
    [[nodiscard]] TextureKeeper& Textures() { return textures; }

private:
    struct Entry {
        ScreenLayer* layer;
        int order;
    };
    enum class Direction { BottomUp, TopDown };

    // Its texture outlives the picture in it: every backdrop has the screen's size, because a graphics driver may
    // keep what it made for each size of target for as long as the renderer lives.
    struct HeldBackdrop {
        std::unique_ptr<TextureStorage> texture;
        Backdrop drawn;  // Of no texture while it holds no picture.
        int width = 0;
        int height = 0;
        std::uint64_t digest = 0;
        float secondsUnused = 0;
    };

    template <class Visitor>
    void Visit(Direction direction, Visitor visitor);
    void Record();
    void DrawWhole();
    // Draws every kind of drawing once into a corner of the screen and into targets, and the corner of the frame into a
    // target, copied back over itself, and anew: no pixel changes.
    void WarmUpTargets();
    // The backdrop for a partial frame that changes `bounds`, if there is one that fits or one may be made of the
    // first `count` batches, which must be the same as in the frame before.
    const Backdrop* BackdropFor(const PixelRect& bounds, bool mayMake, std::size_t count);

    Renderer& renderer;
    Font& font;
    DrawList frame;
    FrameChanges changes;
    TextureKeeper textures;
    std::unique_ptr<Painter> painter;
    std::vector<Entry> layers;
    std::vector<ScreenLayer*> visiting;
    HeldBackdrop backdrop;
    std::size_t unchangedBefore = 0;
    std::size_t stillBefore = 0;
    Rect viewport;
    Color background = kBlack;
    Vec2 pointer;
    bool pressed = false;
    bool invalid = true;
    bool invalidSoon = false;
    static constexpr double kNever = std::numeric_limits<double>::infinity();
    double dueAt = kNever;
    float secondsSinceDrawn = 0;
    int wholeFramesDue = 1;
    int steadyFrames = 0;  // How many frames in a row have had the same batches under what changed.
    std::int64_t framesDrawn = 0;
    std::int64_t framesPresented = 0;
    std::int64_t pixelsPresented = 0;
};

// The current engine's screen.
[[nodiscard]] Screen& MainScreen();

// Asks for the screen to be drawn again. Cheap, and harmless when no engine exists.
void Invalidate();
// The same, for a change that may wait a little: see Screen::InvalidateSoon.
void InvalidateSoon();
// The same, for a change that is due at a time on the game's clock: see Screen::InvalidateAt.
void InvalidateAt(double gameSeconds);

}  // namespace tessaly::engine
