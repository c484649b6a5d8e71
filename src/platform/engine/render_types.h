#pragma once

#include "platform/engine/geometry.h"
#include "platform/engine/image.h"

namespace tessaly::engine {

enum class BlendMode { Normal, Add, Multiply, Screen };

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

    friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

}  // namespace tessaly::engine
