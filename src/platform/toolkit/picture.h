#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/geometry.h"
#include "platform/engine/image.h"
#include "platform/toolkit/element.h"

namespace tessaly::engine {
class Texture;
}

namespace tessaly::toolkit {

// A part of a texture, with its size in UI units. It keeps the texture alive.
class Picture {
public:
    // Gives the picture's pixels again. A grey copy is made from them when it is first needed.
    using PixelSource = std::function<std::optional<engine::Image>()>;

    Picture(std::shared_ptr<const engine::Texture> atlas, Rect region, Vec2 units, engine::Insets margins,
            PixelSource source);

    // From the bytes of a PNG or JPEG file, one unit to the pixel; null when they are damaged.
    [[nodiscard]] static std::shared_ptr<const Picture> Decode(std::string bytes);

    [[nodiscard]] Vec2 Size() const { return size; }
    // Where its coloured pixels are: an atlas, or a texture of its own.
    [[nodiscard]] const std::shared_ptr<const engine::Texture>& Atlas() const { return colored.texture; }
    [[nodiscard]] bool IsSliced() const { return slice != engine::Insets{}; }

    void Draw(const Canvas& canvas, const Rect& target) const;
    // Fills the ellipse in `target` with the middle of the picture.
    void DrawRound(const Canvas& canvas, const Rect& target) const;

private:
    struct Patch {
        std::shared_ptr<const engine::Texture> texture;
        Rect region;
    };

    [[nodiscard]] const Patch& PatchFor(const Canvas& canvas) const;

    Patch colored;
    mutable std::optional<Patch> grey;
    Vec2 size;
    engine::Insets slice;
    PixelSource pixels;
};

}  // namespace tessaly::toolkit
