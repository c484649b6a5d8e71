#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/geometry.h"
#include "platform/engine/image.h"

namespace tessaly::engine {

class TextureStorage;

// A picture that the painter can draw, always linearly filtered. Pictures in an atlas need a gap of two pixels, and
// one that is stretched up to its edge needs that edge repeated into the gap. A texture may outlive its engine.
class Texture {
public:
    // None when the picture cannot be had.
    using Source = std::function<std::optional<Image>()>;

    explicit Texture(Image image);
    // Takes memory only while it is on the screen: `source` is asked when the texture is drawn, and again if it returns
    // after some seconds away. When the source fails, that is logged and the texture stays blank.
    Texture(std::string name, Vec2 size, Source source);
    ~Texture();

    // From the bytes of a PNG or JPEG file; null when they are damaged.
    [[nodiscard]] static std::shared_ptr<Texture> Decode(std::string_view name, std::string bytes);

    [[nodiscard]] Vec2 Size() const { return size; }
    [[nodiscard]] Rect Bounds() const { return Rect::At({}, size); }

    // Replaces the pixels under `patch`, which must fit. Not for a texture with a source.
    void Update(Image patch, int x, int y);

    [[nodiscard]] TextureStorage& Storage() const;

private:
    std::string name;
    Vec2 size;
    Source source;
    mutable std::shared_ptr<TextureStorage> storage;
    mutable std::weak_ptr<TextureStorage> loaded;  // What came from the source; the screen holds it.
};

}  // namespace tessaly::engine
