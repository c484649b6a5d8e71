/*
 * Turns sprites, meshes, fills and text into batches of triangles for a draw list. Drawing calls
 * map their corners by the state's transform, tint them and append them to one open batch, which
 * OpenBatch sends off when the texture, blend or clip changes. On the screen, a batch whose
 * texture is not ready waits, with those after it, until Flush, so Begin comes first and Flush
 * last. Between BeginSoft and EndSoft the batches go to a layer's own list, which DrawLayer
 * renders into a texture that is then drawn like a sprite.
 */
#include "platform/engine/painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <string_view>
#include <utility>

#include "platform/base/text.h"
#include "platform/engine/color.h"
#include "platform/engine/draw_list.h"
#include "platform/engine/font.h"
#include "platform/engine/frame_changes.h"
#include "platform/engine/geometry.h"
#include "platform/engine/image.h"
#include "platform/engine/render_types.h"
#include "platform/engine/renderer.h"
#include "platform/engine/screen.h"
#include "platform/engine/texture.h"

namespace tessaly::engine {
namespace {

// How far bold strokes grow on each side, as a share of the text's size.
constexpr float kBoldSpread = 0.016F;

Rect ToRect(const PixelRect& rect) {
    return {static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.width),
            static_cast<float>(rect.height)};
}

// In the order top left, top right, bottom right, bottom left, which AddQuad relies on. The other
// corners are the first one plus the mapped sides, so a turned or slanted area works too.
std::array<Vec2, 4> CornersOf(const Rect& area, const Affine& transform) {
    const Vec2 origin = transform.Apply(area.Position());
    const Vec2 across = Vec2{transform.a, transform.b} * area.width;
    const Vec2 down = Vec2{transform.c, transform.d} * area.height;
    return {origin, origin + across, origin + across + down, origin + down};
}

Rect UvOf(const Texture& texture, const Rect& source) {
    const Vec2 size = texture.Size();
    return {source.x / size.x, source.y / size.y, source.width / size.x, source.height / size.y};
}

// The four cuts along one axis of a nine-slice picture, whose ends shrink to fit.
std::array<float, 4> Cuts(float start, float length, float first, float last) {
    // Ends longer than the whole shrink together, and a negative length, which mirrors, turns
    // their sign. Length 10 from 0 with ends of 10 and 10 has a fit of 0.5 and cuts at 0, 5, 5,
    // 10; length -100 from 100 with ends of 10 and 20 cuts at 100, 90, 20, 0.
    const float fit = std::copysign(first + last > std::abs(length) ? length / (first + last) : 1, length);
    return {start, start + first * fit, start + length - last * fit, start + length};
}

Vec2 Rounded(Vec2 point) {
    return {std::round(point.x), std::round(point.y)};
}

// Text that is zoomed is rendered at the next power of two, so that an animation needs few sizes.
float RenderingZoom(float zoom) {
    constexpr float kSmallest = 0.25F;
    constexpr float kLargest = 4;
    constexpr float kToleratedStretch = 1.25F;
    // Between the limits, glyphs are stretched by at most 1.25: zoom 1.2 gives 0.96 and stays at
    // 1, while 1.5 gives 1.2 and goes up to 2. The logarithm needs a `zoom` above zero.
    return std::clamp(std::exp2(std::ceil(std::log2(zoom / kToleratedStretch))), kSmallest, kLargest);
}

// Of the batches: their textures and the versions of their pixels, their blend, clip, corners and triangles.
std::uint64_t DigestOf(const DrawList& list) {
    constexpr std::uint64_t kPrime = 1099511628211U;
    std::uint64_t digest = 14695981039346656037U;
    const auto add = [&](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) digest = (digest ^ bytes[i]) * kPrime;
    };
    for (std::size_t i = 0; i < list.Count(); ++i) {
        const Batch batch = list[i];
        // The version stands for the texture, so new pixels in the same texture change the digest.
        const std::uint64_t version = batch.texture ? batch.texture->Version() : 0;
        add(&version, sizeof version);
        add(&batch.blend, sizeof batch.blend);
        add(&batch.clip, sizeof batch.clip);
        add(batch.vertices.data(), batch.vertices.size_bytes());
        add(batch.indices.data(), batch.indices.size_bytes());
    }
    return digest;
}

}  // namespace

Painter::Painter(DrawList& frame, Font& font, Renderer& renderer)
    : frame(&frame), screenFrame(frame), font(font), renderer(renderer) {}

void Painter::Begin(const PixelRect& viewport) {
    // A layer that threw may have left a soft one open.
    if (soft) SendBatch();
    soft.reset();
    frame = &screenFrame;
    // The clip starts at 0, 0 because batches are placed from the viewport's corner, not the
    // window's.
    state = {.clip = {0, 0, viewport.width, viewport.height}};
}

// On the screen, once one batch waits, the later ones wait too, even with ready textures, because
// the order of batches decides what covers what.
void Painter::SendBatch() {
    if (!indices.empty() && !batchClip.IsEmpty()) {
        // A layer's picture is drawn when it ends, so its textures are waited for at once.
        if (soft || (waiting.empty() && (!batchTexture || batchTexture->IsReady()))) {
            frame->Add({batchTexture ? &batchTexture->Storage() : nullptr, batchBlend, batchClip, vertices, indices});
        } else {
            if (batchTexture) batchTexture->Prepare();
            waitingVertices.insert(waitingVertices.end(), vertices.begin(), vertices.end());
            waitingIndices.insert(waitingIndices.end(), indices.begin(), indices.end());
            // Ends are kept as counts, not as pointers, because the vectors still grow and may
            // move. Batches of 4 and 8 corners end at 4 and 12.
            waiting.push_back({batchTexture, batchBlend, batchClip, waitingVertices.size(), waitingIndices.size()});
        }
    }
    vertices.clear();
    indices.clear();
}

void Painter::Flush() {
    SendBatch();
    std::size_t vertexStart = 0;
    std::size_t indexStart = 0;
    for (const auto& [texture, blend, clip, vertexEnd, indexEnd] : waiting) {
        const std::span<const ScreenVertex> batchVertices(waitingVertices.data() + vertexStart,
                                                          vertexEnd - vertexStart);
        // Indices count from their own batch's first corner, so they need no shift although the
        // batches were joined.
        const std::span<const int> batchIndices(waitingIndices.data() + indexStart, indexEnd - indexStart);
        frame->Add({texture ? &texture->Storage() : nullptr, blend, clip, batchVertices, batchIndices});
        vertexStart = vertexEnd;
        indexStart = indexEnd;
    }
    waiting.clear();
    waitingVertices.clear();
    waitingIndices.clear();
}

void Painter::ScaleContent(float pixelsPerUnit) {
    Transform(Affine::Scaling({pixelsPerUnit, pixelsPerUnit}));
    // DrawGlyphs divides by this, so that the scale of the content does not count as a zoom of the
    // text.
    state.contentScale *= pixelsPerUnit;
}

// Can only narrow the clip. A turned area clips to the upright box around it.
void Painter::Clip(const Rect& area) {
    const Rect box = ToRect(state.clip).Intersection(state.transform.Bounds(area));
    if (box.IsEmpty()) {
        state.clip = {};
        return;
    }
    const auto round = [](float edge) { return static_cast<int>(std::lround(edge)); };
    // Edges are rounded, not sizes, so that areas sharing an edge meet without a gap: at 10.6, one
    // ends and the other starts at 11.
    state.clip = {round(box.x), round(box.y), round(box.Right()) - round(box.x), round(box.Bottom()) - round(box.y)};
}

bool Painter::IsVisible(const Rect& area) const {
    return state.tint.a > 0 && !ToRect(state.clip).Intersection(state.transform.Bounds(area)).IsEmpty();
}

// Multiplies the colour by its alpha, as the blends expect. Red at alpha 0.5 has an `alpha` of
// 127.5 and becomes (128, 0, 0, 128). Alpha is limited first, so no channel can exceed it.
Pixel Painter::Shade(Color color) const {
    color = color * state.tint;
    const float alpha = std::clamp(color.a, 0.0F, 1.0F) * 255;
    const auto channel = [alpha](float value) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and on the hot path.
        return static_cast<std::uint8_t>(std::clamp(value, 0.0F, 1.0F) * alpha + 0.5F);
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(1)};
}

float Painter::PixelsPerUnit() const {
    return std::sqrt(std::abs(state.transform.Determinant()));
}

// Answers the index that the next corner will get, to which callers add their own offsets. It must
// run before the corners are appended, or they would join a batch of another texture, blend or
// clip.
int Painter::OpenBatch(const Texture* texture) {
    if (texture != batchTexture || state.blend != batchBlend || state.clip != batchClip) {
        SendBatch();
        batchTexture = texture;
        batchBlend = state.blend;
        batchClip = state.clip;
    }
    return static_cast<int>(vertices.size());
}

void Painter::AddQuad(const Texture* texture, const std::array<Vec2, 4>& corners, const Rect& uv, Pixel top,
                      Pixel bottom) {
    // Leaving before OpenBatch keeps a clear quad from splitting a batch.
    if (top.a == 0 && bottom.a == 0) return;
    const int first = OpenBatch(texture);
    vertices.insert(vertices.end(), {{corners[0], top, {uv.x, uv.y}},
                                     {corners[1], top, {uv.Right(), uv.y}},
                                     {corners[2], bottom, {uv.Right(), uv.Bottom()}},
                                     {corners[3], bottom, {uv.x, uv.Bottom()}}});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Painter::DrawSprite(const Texture& texture, const Rect& source, const Rect& target, Color color) {
    const Pixel shade = Shade(color);
    AddQuad(&texture, CornersOf(target, state.transform), UvOf(texture, source), shade, shade);
}

void Painter::DrawNineSlice(const Texture& texture, const Rect& source, const Insets& border, const Rect& target,
                            Color color, float texelsPerUnit) {
    const Pixel shade = Shade(color);
    if (shade.a == 0) return;
    const auto us = Cuts(source.x, source.width, border.left, border.right);
    const auto vs = Cuts(source.y, source.height, border.top, border.bottom);
    // Borders are given in texels: 10 of them at 2 texels per unit take 5 units of the target.
    const auto xs = Cuts(target.x, target.width, border.left / texelsPerUnit, border.right / texelsPerUnit);
    const auto ys = Cuts(target.y, target.height, border.top / texelsPerUnit, border.bottom / texelsPerUnit);

    // The nine patches share their corners, so no seam can open between them.
    const int first = OpenBatch(&texture);
    for (std::size_t row = 0; row < 4; ++row) {
        for (std::size_t column = 0; column < 4; ++column) {
            const Vec2 uv{us[column] / texture.Size().x, vs[row] / texture.Size().y};
            vertices.push_back({state.transform.Apply({xs[column], ys[row]}), shade, uv});
        }
    }
    // Corners lie 4 to a row, so +1 is the one to the right, +4 the one below and +5 the one
    // across. Corners 3 and 7 end their rows, so no patch starts there.
    for (const int patch : {0, 1, 2, 4, 5, 6, 8, 9, 10}) {
        const int corner = first + patch;
        indices.insert(indices.end(), {corner, corner + 1, corner + 5, corner, corner + 5, corner + 4});
    }
}

void Painter::DrawMesh(const Texture* texture, std::span<const Vertex> corners, std::span<const int> triangles) {
    const auto isCorner = [&](int index) { return index >= 0 && index < std::ssize(corners); };
    // A mesh with an incomplete triangle or an index out of range is dropped whole, before any
    // corner is added.
    if (triangles.size() % 3 != 0 || !std::ranges::all_of(triangles, isCorner)) return;

    const int first = OpenBatch(texture);
    const Vec2 perTexel = texture ? Vec2{1 / texture->Size().x, 1 / texture->Size().y} : Vec2{};
    for (const Vertex& corner : corners) {
        vertices.push_back({state.transform.Apply(corner.position), Shade(corner.color), corner.texel * perTexel});
    }
    for (const int index : triangles) indices.push_back(first + index);
}

void Painter::FillRect(const Rect& area, Color color) {
    FillVerticalGradient(area, color, color);
}

void Painter::FillVerticalGradient(const Rect& area, Color top, Color bottom) {
    AddQuad(nullptr, CornersOf(area, state.transform), {}, Shade(top), Shade(bottom));
}

float Painter::DrawText(std::string_view text, Vec2 pen, const TextStyle& style) {
    const float weight = style.bold ? style.size * kBoldSpread : 0;
    // Drawn from back to front: shadow, outline, fill. The shadow spreads as far as the outline,
    // so it has the shape of the outlined text.
    DrawGlyphs(text, pen + style.shadowOffset, style, weight + style.outline, style.shadowColor);
    if (style.outline > 0) DrawGlyphs(text, pen, style, weight + style.outline, style.outlineColor);
    DrawGlyphs(text, pen, style, weight, style.color);
    return font.Measure(text, style);
}

void Painter::DrawGlyphs(std::string_view text, Vec2 pen, const TextStyle& style, float spread, Color color) {
    const Pixel shade = Shade(color);
    const float zoom = PixelsPerUnit() / state.contentScale;
    // A transform that flattens the plane gives a zoom of 0, which RenderingZoom cannot take.
    if (shade.a == 0 || !std::isnormal(zoom)) return;

    // Glyphs are laid out in their own pixels. At rest those are the screen's, and are snapped to them.
    constexpr float kTolerance = 0.002F;
    const float scale = state.contentScale * RenderingZoom(zoom);
    // Leads from glyph pixels to the screen. With a content scale of 2 and no zoom, `scale` is 2
    // and the factors cancel to 1, which is at rest. At zoom 1.5, `scale` is 4 and the glyphs are
    // drawn at 3 / 4 of their size.
    Affine toScreen = state.transform * Affine::Translation(pen) * Affine::Scaling({1 / scale, 1 / scale});
    const bool isAtRest = std::abs(toScreen.a - 1) < kTolerance && std::abs(toScreen.d - 1) < kTolerance &&
                          std::abs(toScreen.b) < kTolerance && std::abs(toScreen.c) < kTolerance;
    if (isAtRest) toScreen = Affine::Translation(Rounded({toScreen.tx, toScreen.ty}));

    for (float x = 0; !text.empty();) {
        const char32_t character = TakeCodePoint(text);
        const Glyph& glyph = font.GlyphOf(character, style.size * scale, spread * scale);
        if (glyph.texture) {
            // Rounded from the exact pen position each time, so that rounding errors do not add up
            // along the line.
            const Rect place = Rect::At(Rounded({x * scale, 0}) + glyph.offset, glyph.source.Size());
            AddQuad(glyph.texture, CornersOf(place, toScreen), UvOf(*glyph.texture, glyph.source), shade, shade);
        }
        // The advance takes no account of scale or spread, so shadow, outline and fill stay in
        // line at any zoom.
        x += font.Advance(character, style.size) + style.letterSpacing;
    }
}

// Soft layers do not nest. When the answer is false, no layer was opened and the state is as
// before.
bool Painter::BeginSoft(SoftLayer& layer, const Rect& area) {
    if (soft) return false;
    const Rect box = ToRect(state.clip).Intersection(state.transform.Bounds(area));
    if (box.IsEmpty() || state.tint.a <= 0) return false;
    const auto down = [](float edge) { return static_cast<int>(std::floor(edge)); };
    const auto up = [](float edge) { return static_cast<int>(std::ceil(edge)); };
    // Rounded outwards, so that pixels covered only in part are kept: 3.2 to 7.5 becomes 3 to 8.
    layer.area = {down(box.x), down(box.y), up(box.Right()) - down(box.x), up(box.Bottom()) - down(box.y)};

    // What was drawn so far belongs to the screen's list, so it is sent before `frame` changes.
    SendBatch();
    layer.content.Clear();
    soft = Soft{&layer, state};
    frame = &layer.content;
    const Vec2 corner{static_cast<float>(layer.area.x), static_cast<float>(layer.area.y)};
    const float scale = layer.resolution;
    state.transform = Affine::Scaling({scale, scale}) * Affine::Translation(-corner) * state.transform;
    state.contentScale *= scale;
    // The outer tint and blend are left to EndSoft, so that overlapping parts of the layer fade as
    // one picture.
    state.tint = kWhite;
    state.blend = BlendMode::Normal;
    state.clip = {0, 0, up(static_cast<float>(layer.area.width) * scale),
                  up(static_cast<float>(layer.area.height) * scale)};
    return true;
}

void Painter::EndSoft() {
    if (!soft) return;
    // Sent while the layer is still open, so that its last batch lands in its own list.
    SendBatch();
    SoftLayer& layer = *soft->layer;
    state = soft->saved;
    soft.reset();
    frame = &screenFrame;
    softContents.push_back(&layer.content);
    DrawLayer(layer);

    // `area` is in screen pixels already, so the transform must not apply again. The saved tint,
    // blend and clip still do.
    const Affine transform = std::exchange(state.transform, Affine{});
    const Rect shown{static_cast<float>(layer.area.x), static_cast<float>(layer.area.y),
                     static_cast<float>(layer.area.width), static_cast<float>(layer.area.height)};
    const float scale = layer.resolution;
    DrawSprite(*layer.picture, {0, 0, shown.width * scale, shown.height * scale}, shown);
    state.transform = transform;
}

// Draws the layer's picture anew when it would differ, and its rate allows.
void Painter::DrawLayer(SoftLayer& layer) {
    const auto width = static_cast<int>(std::ceil(static_cast<float>(layer.area.width) * layer.resolution));
    const auto height = static_cast<int>(std::ceil(static_cast<float>(layer.area.height) * layer.resolution));
    const std::uint64_t digest = DigestOf(layer.content);
    // A layer that moved or changed its size fails this test and is drawn at once, whatever its
    // rate.
    const bool isInPlace = layer.picture && layer.drawnArea == layer.area;
    if (isInPlace && layer.digest == digest) return;
    // Each step of the game's clock shows one picture, so that the layers and loops of one rate change in one frame.
    const auto step = [&](double time) { return static_cast<std::int64_t>(std::floor(time * layer.rate)); };
    // At rate 10, a picture drawn at 1.23 lies in step 12, and so does a clock of 1.27: the old
    // picture stays, and 1.3 is passed on as the time of the next step.
    if (isInPlace && step(clock) == step(layer.drawnAt)) {
        InvalidateAt(static_cast<double>(step(clock) + 1) / layer.rate);
        return;
    }

    // The picture takes the top left corner of its texture. A graphics driver may keep what it made for each size of
    // target for as long as the renderer lives, and a layer that turns or pulses takes a new size in most of its steps:
    // so the texture grows in whole steps and stays while the picture fits in it.
    constexpr int kTextureStep = 64;
    const auto stepUp = [](int pixels) { return (pixels + kTextureStep - 1) / kTextureStep * kTextureStep; };
    const Vec2 held = layer.picture ? layer.picture->Size() : Vec2{};
    if (held.x < static_cast<float>(width) || held.y < static_cast<float>(height)) {
        // Neither side shrinks, so sizes that alternate do not call for new textures. A need of 70
        // by 30 with 64 by 64 held gives 128 by 64.
        const Vec2 grown{static_cast<float>(stepUp(std::max(width, static_cast<int>(held.x)))),
                         static_cast<float>(stepUp(std::max(height, static_cast<int>(held.y))))};
        layer.picture = std::make_unique<Texture>(
            renderer.CreateTarget(static_cast<int>(grown.x), static_cast<int>(grown.y), Sampling::Smooth), grown);
        ++layer.texturesMade;
    }
    const Vec2 size = layer.picture->Size();
    const auto textureWidth = static_cast<int>(size.x);
    const auto textureHeight = static_cast<int>(size.y);
    TextureStorage& target = layer.picture->Storage();
    renderer.SetTarget(&target);
    const auto corner = [&](float x, float y) { return ScreenVertex{{x, y}, {0, 0, 0, 0}, {}}; };
    const ScreenVertex clear[] = {corner(0, 0), corner(size.x, 0), corner(size.x, size.y), corner(0, size.y)};
    constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};
    // Clears the whole texture, not just the picture's part, since a former, larger picture may
    // still lie there. Replace writes the zeros as they are, alpha included.
    renderer.Draw({.blend = BlendMode::Replace,
                   .clip = {0, 0, textureWidth, textureHeight},
                   .vertices = clear,
                   .indices = kTriangles});
    layer.content.Draw(renderer);
    renderer.SetTarget(nullptr);
    target.NotePixelsChanged();
    // What the content may paint, so that the screen sees a change only there.
    if (layer.ink.Width() != textureWidth || layer.ink.Height() != textureHeight) {
        layer.ink = Image(textureWidth, textureHeight);
    }
    MarkInk(layer.content, layer.ink);
    target.SetAlpha(AlphaBlocks(layer.ink));
    // Noted only after drawing, so a change held back by the rate still differs from this digest
    // in the next frame.
    layer.digest = digest;
    layer.drawnArea = layer.area;
    layer.drawnAt = clock;
    ++layer.drawings;
}

}  // namespace tessaly::engine
