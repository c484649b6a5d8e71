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
    // Reads the file that the pixels are made from, on the main thread; none when it cannot be had.
    using Reader = std::function<std::optional<std::string>()>;
    // Makes the pixels from the file's bytes, on any thread; none when they are damaged.
    using Decoder = std::optional<Image> (*)(std::string_view bytes);

    explicit Texture(Image image);
    // Shows pixels that a renderer draws into, of that size.
    Texture(std::shared_ptr<TextureStorage> drawnInto, Vec2 size);
    // Takes memory only while it is on the screen: the file is read and decoded when the texture is drawn, and again
    // if it returns after some seconds away. When that fails, it is logged and the texture stays blank.
    Texture(std::string name, Vec2 size, Reader read, Decoder decode);
    ~Texture();

    // From the bytes of a PNG or JPEG file; null when they are damaged.
    [[nodiscard]] static std::shared_ptr<Texture> Decode(std::string_view name, std::string bytes);

    [[nodiscard]] Vec2 Size() const { return size; }
    [[nodiscard]] Rect Bounds() const { return Rect::At({}, size); }

    // Replaces the pixels under `patch`, which must fit. Not for a texture with a source.
    void Update(Image patch, int x, int y);

    // Whether Storage answers without reading or decoding anything.
    [[nodiscard]] bool IsReady() const;
    // Reads the file now and decodes it on a worker thread, unless the pixels are there or on their way, so that
    // several textures that a frame needs are decoded side by side. Storage then takes the pixels that were made.
    void Prepare() const;
    // Whether Storage answers without waiting for a decoding.
    [[nodiscard]] bool IsAtHand() const;
    // Waits for a decoding that Prepare started, or decodes here if no worker has taken it up yet.
    [[nodiscard]] TextureStorage& Storage() const;

private:
    struct Decoding;

    std::string name;
    Vec2 size;
    Reader read;
    Decoder decode = nullptr;
    mutable std::shared_ptr<TextureStorage> storage;
    mutable std::weak_ptr<TextureStorage> loaded;  // What the file gave; the screen holds it.
    mutable std::shared_ptr<Decoding> decoding;    // On its way, between Prepare and Storage.
};

}  // namespace tessaly::engine
