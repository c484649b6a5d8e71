#include "platform/engine/texture.h"

#include <fmt/core.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "platform/base/log.h"
#include "platform/engine/geometry.h"
#include "platform/engine/image.h"
#include "platform/engine/renderer.h"
#include "platform/engine/screen.h"
#include "platform/engine/sdl.h"

namespace tessaly::engine {
namespace {

Image Premultiplied(Image image) {
    if (image.Pixels().empty()) throw std::invalid_argument("a texture cannot be empty");
    // SDL offers this for one format only. Ours has its alpha in the same byte, and the others are treated alike.
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
    SDL_PremultiplyAlpha(image.Width(), image.Height(), SDL_PIXELFORMAT_ARGB8888, image.Pixels().data(), PitchOf(image),
                         SDL_PIXELFORMAT_ARGB8888, image.Pixels().data(), PitchOf(image));
    return image;
}

std::shared_ptr<TextureStorage> Upload(Image image) {
    return MainRenderer().CreateTexture(Premultiplied(std::move(image)));
}

}  // namespace

Texture::Texture(Image image)
    : size{static_cast<float>(image.Width()), static_cast<float>(image.Height())}, storage(Upload(std::move(image))) {}

Texture::Texture(std::string name, Vec2 size, Source source)
    : name(std::move(name)), size(size), source(std::move(source)) {}

Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::Decode(std::string_view /*name*/, std::string bytes) {
    auto image = Image::Decode(bytes);
    return image ? std::make_shared<Texture>(std::move(*image)) : nullptr;
}

void Texture::Update(Image patch, int x, int y) {
    storage->Update(Premultiplied(std::move(patch)), x, y);
    storage->NotePixelsChanged();
}

TextureStorage& Texture::Storage() const {
    if (storage) return *storage;
    if (const auto held = loaded.lock()) return *held;

    auto image = source();
    if (!image) {
        Log::Error(fmt::format("The picture {} is missing or damaged", name));
        storage = Upload(Image(1, 1));
        return *storage;
    }
    const auto fresh = Upload(std::move(*image));
    MainScreen().Textures().Keep(fresh);
    loaded = fresh;
    return *fresh;
}

}  // namespace tessaly::engine
