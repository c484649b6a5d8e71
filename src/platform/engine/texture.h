#pragma once

#include <memory>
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
    explicit Texture(Image image);
    ~Texture();

    // From the bytes of a PNG or JPEG file; null when they are damaged.
    [[nodiscard]] static std::shared_ptr<Texture> Decode(std::string_view name, std::string bytes);

    [[nodiscard]] Vec2 Size() const { return size; }
    [[nodiscard]] Rect Bounds() const { return Rect::At({}, size); }

    // Replaces the pixels under `patch`, which must fit.
    void Update(Image patch, int x, int y);

    [[nodiscard]] TextureStorage& Storage() const { return *storage; }

private:
    Vec2 size;
    std::unique_ptr<TextureStorage> storage;
};

}  // namespace tessaly::engine
