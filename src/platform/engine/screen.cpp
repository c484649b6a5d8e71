#include "platform/engine/screen.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/clock.h"
#include "platform/engine/color.h"
#include "platform/engine/draw_list.h"
#include "platform/engine/geometry.h"
#include "platform/engine/guarded.h"
#include "platform/engine/image.h"
#include "platform/engine/input.h"
#include "platform/engine/painter.h"
#include "platform/engine/render_types.h"
#include "platform/engine/renderer.h"
#include "platform/engine/sdl.h"

namespace tessaly::engine {
namespace {

// A driver may replace a window's surface a frame after it reports the new size.
constexpr int kFramesAfterResize = 2;
// A backdrop reaches this far around the part that changed, so that a decoration that swings a little further does
// not make it again.
constexpr int kBackdropMargin = 64;
// A backdrop pays only for a decoration that moves at its own rate: one that no frame has used for a few of its
// intervals is let go, and frames further apart do not make one.
constexpr float kBackdropSeconds = 4.0F / Screen::kDecorationFrameRate;
constexpr float kMostSecondsBetweenFrames = 2.0F / Screen::kDecorationFrameRate;
// A change over much of the screen that goes on for frames, such as a fade or a mask, with the same scene under it
// in each, has that scene drawn once into a backdrop, from its third frame on.
constexpr int kSteadyFramesBeforeBackdrop = 2;
constexpr std::int64_t kShareOfScreenForBackdrop = 2;  // One half.
// A software graphics driver compiles its code for each kind of drawing on its first use, at up to 30 ms each: for the
// surface that it draws into, the blend, and the kind of picture that it draws from. The second frame that is
// presented pays for all of them, on the loading screen, rather than the frames in play that first use them.
constexpr std::int64_t kFrameThatWarmsUpTargets = 1;

bool Holds(const PixelRect& outer, const PixelRect& inner) {
    return outer.Intersection(inner) == inner;
}

PixelRect ToPixels(const Rect& area) {
    return {static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
            static_cast<int>(area.height)};
}

Pixel ToPixel(Color color) {
    const auto channel = [](float value) { return static_cast<std::uint8_t>(std::lround(value * 255)); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

}  // namespace

Screen::Screen(Renderer& renderer, Font& font)
    : renderer(renderer), font(font), painter(std::make_unique<Painter>(frame, font, renderer)) {}

Screen::~Screen() = default;

// Visits the layers that exist now, until the visitor answers true. `visiting` is a stack of such rounds.
template <class Visitor>
void Screen::Visit(Direction direction, Visitor visitor) {
    const std::size_t begin = visiting.size();
    for (const Entry& entry : layers) visiting.push_back(entry.layer);
    if (direction == Direction::TopDown) std::reverse(visiting.end() - std::ssize(layers), visiting.end());

    bool done = false;
    for (std::size_t i = begin; i < visiting.size() && !done; ++i) {
        if (ScreenLayer* layer = visiting[i]) Guarded("a screen layer", [&] { done = visitor(*layer); });
    }
    visiting.resize(begin);
}

void Screen::SetBackground(Color color) {
    background = color;
    wholeFramesDue = std::max(wholeFramesDue, 1);
    Invalidate();
}

void Screen::AddLayer(ScreenLayer& layer, int order) {
    std::erase_if(layers, [&](const Entry& entry) { return entry.layer == &layer; });
    layers.insert(std::ranges::upper_bound(layers, order, {}, &Entry::order), {&layer, order});
    Invalidate();
}

void Screen::RemoveLayer(ScreenLayer& layer) {
    std::erase_if(layers, [&](const Entry& entry) { return entry.layer == &layer; });
    std::ranges::replace(visiting, &layer, nullptr);
    Invalidate();
}

void Screen::StartTextInput(const Rect& area) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    SDL_Rect field = ToSdl(ToPixels(Rect::At(area.Position() + viewport.Position(), area.Size())));
    SDL_SetTextInputRect(&field);
    SDL_StartTextInput();
}

void Screen::StopTextInput() {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_StopTextInput();
}

void Screen::SendPointer(const PointerEvent& event) {
    pointer = event.position;
    if (event.phase == PointerPhase::Down) pressed = true;
    if (event.phase == PointerPhase::Up || event.phase == PointerPhase::Cancel) pressed = false;
    Visit(Direction::TopDown, [&](ScreenLayer& layer) { return layer.OnPointer(event); });
}

void Screen::SendText(std::string_view text) {
    Visit(Direction::TopDown, [&](ScreenLayer& layer) { return layer.OnText(text); });
}

void Screen::SendKey(Key key) {
    Visit(Direction::TopDown, [&](ScreenLayer& layer) { return layer.OnKey(key); });
}

void Screen::Tap(Vec2 position) {
    SendPointer({PointerPhase::Down, position});
    SendPointer({PointerPhase::Up, position});
}

void Screen::CancelPress() {
    if (pressed) SendPointer({PointerPhase::Cancel, pointer});
}

void Screen::Advance(float deltaTime) {
    secondsSinceDrawn += deltaTime;
    if (backdrop.texture) {
        backdrop.secondsUnused += deltaTime;
        if (backdrop.secondsUnused > kBackdropSeconds) backdrop = {};
    }
    textures.Advance(deltaTime);
    Visit(Direction::BottomUp, [&](ScreenLayer& layer) {
        layer.Advance(deltaTime);
        return false;
    });
}

void Screen::SetViewport(const Rect& area) {
    const bool isResized = area.Size() != viewport.Size();
    viewport = area;
    wholeFramesDue = kFramesAfterResize;
    Invalidate();
    if (!isResized) return;
    Visit(Direction::BottomUp, [&](ScreenLayer& layer) {
        layer.OnResize(area.Size());
        return false;
    });
}

void Screen::Record() {
    font.TrimCache();
    frame.Clear();
    painter->ForgetSoftContents();
    painter->SetClock(Time().GameTime());
    Visit(Direction::BottomUp, [&](ScreenLayer& layer) {
        painter->Begin(ToPixels(viewport));
        layer.Draw(*painter);
        return false;
    });
    painter->Flush();
    textures.NoteShown(frame);
    for (const DrawList* content : painter->SoftContents()) textures.NoteAlsoShown(*content);
    ++framesDrawn;
}

void Screen::DrawWhole() {
    renderer.BeginFrame(ToPixels(viewport), ToPixel(background));
    frame.Draw(renderer);
}

void Screen::DrawIfInvalid() {
    constexpr float kDecorationInterval = 1.0F / kDecorationFrameRate;
    // Frames are not quite even, so the one that comes nearest to the interval draws.
    constexpr float kEarliness = 0.5F / 60;
    const bool decorationDue = invalidSoon && secondsSinceDrawn + kEarliness >= kDecorationInterval;
    const bool isDue = Time().GameTime() >= dueAt;
    const bool onlyDecoration = (decorationDue || isDue) && !invalid && secondsSinceDrawn <= kMostSecondsBetweenFrames;
    if (decorationDue || isDue) invalid = true;
    if (!invalid) return;
    invalid = invalidSoon = false;
    dueAt = kNever;
    secondsSinceDrawn = 0;
    Record();
    const PixelRect whole = ToPixels(viewport);
    const auto areas = changes.Compare(frame, whole.width, whole.height);
    const bool mustDrawAll = wholeFramesDue > 0;
    // The screen may have changed its size.
    if (mustDrawAll) backdrop = {};
    // Decorations that move at different rates change their batches in different frames; what lies under all of them
    // is the lesser part of two frames that stays the same.
    const std::size_t unchanged = changes.UnchangedBatches();
    const std::size_t before = std::exchange(unchangedBefore, unchanged);
    const std::size_t stillBatches = std::min(unchanged, before);
    const bool isStillAsBefore = stillBatches == std::exchange(stillBefore, stillBatches);
    const bool isSteady = unchanged == before || isStillAsBefore;
    steadyFrames = isSteady ? steadyFrames + 1 : 0;
    if (!mustDrawAll && areas.empty()) return;

    PixelRect bounds = areas.empty() ? whole : areas.front();
    for (const PixelRect& area : areas) bounds = bounds.Union(area);
    const bool isWide = std::int64_t{bounds.width} * bounds.height * kShareOfScreenForBackdrop >=
                        std::int64_t{whole.width} * whole.height;
    const bool mayMake = isSteady && (onlyDecoration || (isWide && steadyFrames >= kSteadyFramesBeforeBackdrop));
    // A whole frame is drawn in one part only over a backdrop.
    const Backdrop* under =
        mustDrawAll || !renderer.KeepsFrame() ? nullptr : BackdropFor(bounds, mayMake, stillBatches);
    if (mustDrawAll || !renderer.KeepsFrame() || (bounds == whole && !under)) {
        DrawWhole();
        wholeFramesDue = std::max(0, wholeFramesDue - 1);
        pixelsPresented += std::int64_t{whole.width} * whole.height;
    } else {
        for (const PixelRect& area : areas) {
            frame.Redraw(renderer, area, ToPixel(background), under, changes.FirstShownIn(area));
            pixelsPresented += std::int64_t{area.width} * area.height;
        }
    }
    if (framesPresented == kFrameThatWarmsUpTargets && renderer.KeepsFrame()) WarmUpTargets();
    renderer.Present();
    ++framesPresented;
}

void Screen::WarmUpTargets() {
    const PixelRect whole = ToPixels(viewport);
    // A side of a power of two for a screen's side of one, as the backdrops will have.
    const auto sideLike = [](int screenSide) {
        return std::has_single_bit(static_cast<unsigned>(screenSide)) ? kWarmUpSide + 1 : kWarmUpSide;
    };
    const PixelRect corner =
        PixelRect{0, 0, sideLike(whole.width), sideLike(whole.height)}.Intersection({0, 0, whole.width, whole.height});
    if (frame.Count() == 0 || corner.IsEmpty()) return;
    const PixelRect inTarget{0, 0, corner.width, corner.height};  // The whole of a target of the corner's size.

    // Pictures of each kind that the driver tells apart: with neither, one or both sides a power of two. The pictures
    // and skeletons blend in these two ways alone.
    std::vector<std::unique_ptr<TextureStorage>> specks;
    for (const auto& [width, height] : {std::pair{3, 3}, {4, 3}, {3, 4}, {4, 4}}) {
        specks.push_back(renderer.CreateTexture(Image(width, height, Pixel{255, 255, 255, 255})));
    }
    constexpr BlendMode kBlends[] = {BlendMode::Normal, BlendMode::Add};
    const ScreenVertex corners[] = {
        {{0, 0}, {}, {0, 0}}, {{1, 0}, {}, {1, 0}}, {{1, 1}, {}, {1, 1}}, {{0, 1}, {}, {0, 1}}};
    constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};
    const auto drawEveryKind = [&](const PixelRect& area) {
        for (const BlendMode blend : kBlends) {
            renderer.Draw({.blend = blend, .clip = area, .vertices = corners, .indices = kTriangles});
            for (const auto& speck : specks) {
                renderer.Draw(
                    {.texture = speck.get(), .blend = blend, .clip = area, .vertices = corners, .indices = kTriangles});
            }
        }
    };

    // Into the screen, where the corner is drawn anew below.
    drawEveryKind(corner);
    // Into a backdrop, and from it.
    const std::unique_ptr<TextureStorage> target = renderer.CreateTarget(corner.width, corner.height, Sampling::Exact);
    renderer.SetTarget(target.get());
    drawEveryKind(inTarget);
    frame.DrawPart(renderer, frame.Count(), corner, ToPixel(background));
    renderer.SetTarget(nullptr);
    const Backdrop all{.texture = target.get(),
                       .area = corner,
                       .textureWidth = corner.width,
                       .textureHeight = corner.height,
                       .batches = frame.Count()};
    frame.Redraw(renderer, corner, ToPixel(background), &all);
    // And drawn anew, as a frame of play draws what changed.
    frame.Redraw(renderer, corner, ToPixel(background));

    // Into a soft light's picture, which is cleared first and blends in ways of its own.
    const std::unique_ptr<TextureStorage> smooth = renderer.CreateTarget(corner.width, corner.height, Sampling::Smooth);
    renderer.SetTarget(smooth.get());
    renderer.Draw({.blend = BlendMode::Replace, .clip = inTarget, .vertices = corners, .indices = kTriangles});
    drawEveryKind(inTarget);
    renderer.SetTarget(nullptr);
}

// Only a frame with the same batches under its change as the frame before makes one: a decoration's, or a wide one
// that has gone on for some frames.
const Backdrop* Screen::BackdropFor(const PixelRect& bounds, bool mayMake, std::size_t count) {
    const bool isCurrent = backdrop.drawn.texture && backdrop.drawn.batches <= frame.Count() &&
                           changes.DigestOfFirst(backdrop.drawn.batches) == backdrop.digest;
    if (!isCurrent) backdrop.drawn = {};
    if (isCurrent && Holds(backdrop.drawn.area, bounds)) {
        backdrop.secondsUnused = 0;
        return &backdrop.drawn;
    }
    if (!mayMake || count == 0) return nullptr;

    const PixelRect whole = ToPixels(viewport);
    PixelRect area = PixelRect{bounds.x - kBackdropMargin, bounds.y - kBackdropMargin,
                               bounds.width + 2 * kBackdropMargin, bounds.height + 2 * kBackdropMargin}
                         .Intersection({0, 0, whole.width, whole.height});
    if (isCurrent && backdrop.drawn.batches == count) area = area.Union(backdrop.drawn.area);
    if (!backdrop.texture || backdrop.width != whole.width || backdrop.height != whole.height) {
        backdrop.texture = renderer.CreateTarget(whole.width, whole.height, Sampling::Exact);
        backdrop.width = whole.width;
        backdrop.height = whole.height;
    }
    renderer.SetTarget(backdrop.texture.get());
    frame.DrawPart(renderer, count, area, ToPixel(background));
    renderer.SetTarget(nullptr);
    backdrop.drawn = {backdrop.texture.get(), area, whole.width, whole.height, count};
    backdrop.digest = changes.DigestOfFirst(count);
    backdrop.secondsUnused = 0;
    return &backdrop.drawn;
}

Image Screen::Capture() {
    Record();
    DrawWhole();
    wholeFramesDue = std::max(wholeFramesDue, 1);
    return renderer.ReadPixels();
}

}  // namespace tessaly::engine
