#pragma once

#include <algorithm>

#include "platform/engine/geometry.h"
#include "platform/engine/image.h"

namespace tessaly::engine {

// `Replace` puts the source in place of the target, alpha and all.
enum class BlendMode { Normal, Add, Multiply, Screen, Replace };

// A corner of a triangle as a renderer takes it: screen pixels, premultiplied colour, texture coordinates from 0 to 1.
struct ScreenVertex {
    Vec2 position;
    Pixel color;
    Vec2 uv;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    [[nodiscard]] constexpr int Right() const { return x + width; }
    [[nodiscard]] constexpr int Bottom() const { return y + height; }
    [[nodiscard]] constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }

    [[nodiscard]] constexpr PixelRect Intersection(const PixelRect& other) const {
        const int left = std::max(x, other.x);
        const int top = std::max(y, other.y);
        return {left, top, std::max(0, std::min(Right(), other.Right()) - left),
                std::max(0, std::min(Bottom(), other.Bottom()) - top)};
    }

    [[nodiscard]] constexpr PixelRect Union(const PixelRect& other) const {
        const int left = std::min(x, other.x);
        const int top = std::min(y, other.y);
        return {left, top, std::max(Right(), other.Right()) - left, std::max(Bottom(), other.Bottom()) - top};
    }

    friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

}  // namespace tessaly::engine
