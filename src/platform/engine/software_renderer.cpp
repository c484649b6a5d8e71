// SDL's own software renderer neither filters triangles nor blends premultiplied colours, so a picture taken through it
// would not be the one that a player sees. This one follows the rules of a graphics card.

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>

#include "platform/engine/image.h"
#include "platform/engine/render_types.h"
#include "platform/engine/renderer.h"
#include "platform/engine/sdl.h"

namespace tessaly::engine {
namespace {

// A pixel with each channel in 16 bits, so that one multiplication weighs all four.
using Lanes = std::uint64_t;
constexpr Lanes kLaneMask = 0x00FF00FF00FF00FF;
constexpr unsigned kFullWeight = 256;

Lanes Widen(Pixel pixel) {
    const Lanes bits = std::bit_cast<std::uint32_t>(pixel);
    return (bits | bits << 24U) & kLaneMask;
}

Pixel Narrow(Lanes lanes) {
    return std::bit_cast<Pixel>(static_cast<std::uint32_t>(lanes | lanes >> 24U));
}

Lanes Mix(Lanes from, Lanes to, unsigned weight) {
    constexpr Lanes kHalves = 0x0080008000800080;
    return ((from * (kFullWeight - weight) + to * weight + kHalves) >> 8U) & kLaneMask;
}

// The product of two channels, rounded.
std::uint8_t Scale(unsigned a, unsigned b) {
    const unsigned product = a * b + 128;
    return static_cast<std::uint8_t>((product + (product >> 8U)) >> 8U);
}

inline Pixel Modulate(Pixel a, Pixel b) {
    return {Scale(a.r, b.r), Scale(a.g, b.g), Scale(a.b, b.b), Scale(a.a, b.a)};
}

std::uint8_t BlendChannel(BlendMode mode, unsigned source, unsigned alpha, unsigned target) {
    unsigned result = source + Scale(target, 255 - alpha);
    if (mode == BlendMode::Add) result = source + target;
    if (mode == BlendMode::Multiply) result = Scale(source, target) + Scale(target, 255 - alpha);
    if (mode == BlendMode::Screen) result = source + Scale(target, 255 - source);
    return static_cast<std::uint8_t>(std::min(result, 255U));
}

// The normal blend. The target is opaque, and stays so.
inline void Cover(Pixel source, Pixel& target) {
    constexpr Lanes kHalves = 0x0080008000800080;
    if (source.a == 255) {
        target = source;
        return;
    }
    const Lanes product = Widen(target) * (255U - source.a) + kHalves;
    target = Narrow(Widen(source) + (((product + ((product >> 8U) & kLaneMask)) >> 8U) & kLaneMask));
}

void Blend(BlendMode mode, Pixel source, Pixel& target) {
    if (mode == BlendMode::Replace) {
        target = source;
        return;
    }
    if (source.a == 0) return;
    if (mode == BlendMode::Normal) return Cover(source, target);
    target.r = BlendChannel(mode, source.r, source.a, target.r);
    target.g = BlendChannel(mode, source.g, source.a, target.g);
    target.b = BlendChannel(mode, source.b, source.a, target.b);
}

class SoftwareTexture final : public TextureStorage {
public:
    explicit SoftwareTexture(Image pixels) : image(std::move(pixels)) {}

    void Update(const Image& patch, int x, int y) override { image.Paste(patch, x, y); }
    [[nodiscard]] Image& Pixels() { return image; }

    [[nodiscard]] Pixel Sample(float u, float v) const {
        const Taps x = TapsAt(u, image.Width());
        const Taps y = TapsAt(v, image.Height());
        if (x.weight == 0 && y.weight == 0) return image.At(x.first, y.first);
        const auto row = [&](int index) {
            return Mix(Widen(image.At(x.first, index)), Widen(image.At(x.second, index)), x.weight);
        };
        return Narrow(Mix(row(y.first), row(y.second), y.weight));
    }

    // Covers a row of pixels with a row of the texture, from `u` on: the common case of an upright sprite.
    void CoverRow(std::span<Pixel> targets, float u, float uStep, float v, Pixel tint) const {
        constexpr float kOne = 1 << 16;
        const Taps y = TapsAt(v, image.Height());
        const Pixel* upper = &image.At(0, y.first);
        const Pixel* lower = &image.At(0, y.second);
        const int last = image.Width() - 1;
        const auto width = static_cast<float>(image.Width());
        const std::int64_t step = std::llround(uStep * width * kOne);
        std::int64_t at = std::llround((u * width - 0.5F + 0.5F / kFullWeight) * kOne);
        const bool isWhite = tint == Pixel{255, 255, 255, 255};
        for (Pixel& target : targets) {
            const auto fixed = static_cast<int>(std::clamp<std::int64_t>(at >> 8, 0, std::int64_t{last} * kFullWeight));
            at += step;
            const int left = fixed >> 8;
            const int right = std::min(left + 1, last);
            if ((upper[left].a | upper[right].a | lower[left].a | lower[right].a) == 0) continue;
            const auto row = [&](const Pixel* texels) {
                return Mix(Widen(texels[left]), Widen(texels[right]), fixed % kFullWeight);
            };
            const Pixel texel = Narrow(Mix(row(upper), row(lower), y.weight));
            Cover(isWhite ? texel : Modulate(texel, tint), target);
        }
    }

private:
    // The two texels around a coordinate, and the weight of the second.
    struct Taps {
        int first;
        int second;
        unsigned weight;
    };

    static Taps TapsAt(float coordinate, int size) {
        const auto last = static_cast<float>(size - 1);
        const float texel = std::min(last, std::max(0.0F, coordinate * static_cast<float>(size) - 0.5F));
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and on the hot path.
        const auto fixed = static_cast<unsigned>(texel * kFullWeight + 0.5F);
        const auto first = static_cast<int>(fixed / kFullWeight);
        return {first, std::min(first + 1, size - 1), fixed % kFullWeight};
    }

    Image image;
};

// One triangle, its corners sorted from the top down. It covers the pixels whose centres lie inside it or on its top
// or left edge, so neighbours neither overlap nor leave a gap.
class Triangle {
public:
    explicit Triangle(std::array<ScreenVertex, 3> vertices) : corners(vertices) {
        std::ranges::sort(corners, {}, [](const ScreenVertex& corner) { return corner.position.y; });
        toSecond = corners[1].position - corners[0].position;
        toThird = corners[2].position - corners[0].position;
        area = toSecond.x * toThird.y - toSecond.y * toThird.x;
    }

    void Fill(Image& target, const Batch& batch, const SoftwareTexture* texture) const {
        if (!std::isnormal(area)) return;
        const PixelRect& clip = batch.clip;
        const int endRow = FirstCovered(corners[2].position.y, clip.y, clip.height);
        for (int row = FirstCovered(corners[0].position.y, clip.y, clip.height); row < endRow; ++row) {
            const float y = static_cast<float>(row) + 0.5F;
            const float longEdge = EdgeAt(0, 2, y);
            const float shortEdge = y < corners[1].position.y ? EdgeAt(0, 1, y) : EdgeAt(1, 2, y);
            const int begin = FirstCovered(std::min(longEdge, shortEdge), clip.x, clip.width);
            const int end = FirstCovered(std::max(longEdge, shortEdge), clip.x, clip.width);
            FillSpan(target, row, begin, end, batch.blend, texture);
        }
    }

private:
    // A quantity along one row of pixels.
    struct Ramp {
        float start;
        float step;

        [[nodiscard]] float At(float offset) const { return start + step * offset; }
        [[nodiscard]] std::uint8_t ChannelAt(float offset) const {
            return static_cast<std::uint8_t>(std::min(255.0F, std::max(0.0F, At(offset) + 0.5F)));
        }
    };

    static int FirstCovered(float edge, int low, int extent) {
        const auto high = static_cast<float>(low + extent);
        return static_cast<int>(std::min(high, std::max(static_cast<float>(low), std::ceil(edge - 0.5F))));
    }

    [[nodiscard]] float EdgeAt(int upper, int lower, float y) const {
        const Vec2 from = corners[upper].position;
        const Vec2 to = corners[lower].position;
        return from.x + (to.x - from.x) * ((y - from.y) / (to.y - from.y));
    }

    template <class Attribute>
    [[nodiscard]] Ramp RampFrom(Vec2 point, Attribute attribute) const {
        const float base = attribute(corners[0]);
        const float second = attribute(corners[1]) - base;
        const float third = attribute(corners[2]) - base;
        const float perX = (second * toThird.y - third * toSecond.y) / area;
        const float perY = (third * toSecond.x - second * toThird.x) / area;
        const Vec2 offset = point - corners[0].position;
        return {base + perX * offset.x + perY * offset.y, perX};
    }

    void FillSpan(Image& target, int row, int begin, int end, BlendMode mode, const SoftwareTexture* texture) const {
        const Vec2 first{static_cast<float>(begin) + 0.5F, static_cast<float>(row) + 0.5F};
        const auto channel = [&](std::uint8_t Pixel::*member) {
            return RampFrom(first, [member](const ScreenVertex& c) { return static_cast<float>(c.color.*member); });
        };
        const Ramp u = RampFrom(first, [](const ScreenVertex& corner) { return corner.uv.x; });
        const Ramp v = RampFrom(first, [](const ScreenVertex& corner) { return corner.uv.y; });
        const bool isFlat = corners[0].color == corners[1].color && corners[0].color == corners[2].color;
        if (texture && isFlat && mode == BlendMode::Normal && v.step == 0 && begin < end) {
            const std::span pixels(&target.At(begin, row), static_cast<std::size_t>(end - begin));
            return texture->CoverRow(pixels, u.start, u.step, v.start, corners[0].color);
        }
        const Ramp r = channel(&Pixel::r);
        const Ramp g = channel(&Pixel::g);
        const Ramp b = channel(&Pixel::b);
        const Ramp a = channel(&Pixel::a);
        const bool isWhite = isFlat && corners[0].color == Pixel{255, 255, 255, 255};

        for (int x = begin; x < end; ++x) {
            const auto at = static_cast<float>(x - begin);
            Pixel color = corners[0].color;
            if (!isFlat) color = {r.ChannelAt(at), g.ChannelAt(at), b.ChannelAt(at), a.ChannelAt(at)};
            if (texture) {
                const Pixel texel = texture->Sample(u.At(at), v.At(at));
                color = isWhite ? texel : Modulate(texel, color);
            }
            Blend(mode, color, target.At(x, row));
        }
    }

    std::array<ScreenVertex, 3> corners;
    Vec2 toSecond;
    Vec2 toThird;
    float area = 0;
};

class SoftwareRenderer final : public Renderer {
public:
    explicit SoftwareRenderer(SDL_Window* shownIn) : window(shownIn) {}

    std::unique_ptr<TextureStorage> CreateTexture(Image image) override {
        return std::make_unique<SoftwareTexture>(std::move(image));
    }

    // Every texture here is filtered where it is scaled, and the normal blend adds up coverage.
    std::unique_ptr<TextureStorage> CreateTarget(int width, int height, Sampling /*sampling*/) override {
        return std::make_unique<SoftwareTexture>(Image(width, height));
    }

    void SetTarget(TextureStorage* target) override {
        auto* texture = dynamic_cast<SoftwareTexture*>(target);
        surface = texture ? &texture->Pixels() : &frame;
    }

    void BeginFrame(const PixelRect& area, Pixel color) override {
        viewport = area;
        background = {color.r, color.g, color.b, SDL_ALPHA_OPAQUE};
        if (frame.Width() != area.width || frame.Height() != area.height) frame = Image(area.width, area.height);
        std::ranges::fill(frame.Pixels(), background);
    }

    void Draw(const Batch& batch) override {
        const auto* texture = dynamic_cast<const SoftwareTexture*>(batch.texture);
        const auto corner = [&](std::size_t i) { return batch.vertices[batch.indices[i]]; };
        for (std::size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
            Triangle({corner(i), corner(i + 1), corner(i + 2)}).Fill(*surface, batch, texture);
        }
    }

    Image ReadPixels() override { return frame; }

    void Present() override {
        SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
        if (!surface) return;
        const Surface view = ViewOf(frame);
        SDL_Rect place = ToSdl(viewport);
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, background.r, background.g, background.b));
        SDL_SetSurfaceBlendMode(view.get(), SDL_BLENDMODE_NONE);
        SDL_BlitSurface(view.get(), nullptr, surface, &place);
        SDL_UpdateWindowSurface(window);
    }

    [[nodiscard]] bool KeepsFrame() const override { return true; }

private:
    SDL_Window* window;
    PixelRect viewport;
    Pixel background;
    Image frame;
    Image* surface = &frame;
};

}  // namespace

std::unique_ptr<Renderer> CreateSoftwareRenderer(SDL_Window* window) {
    return std::make_unique<SoftwareRenderer>(window);
}

}  // namespace tessaly::engine
