#include "platform/engine/texture.h"

#include <stdexcept>
#include <utility>

#include "platform/engine/renderer.h"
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

}  // namespace

Texture::Texture(Image image)
    : size{static_cast<float>(image.Width()), static_cast<float>(image.Height())},
      storage(MainRenderer().CreateTexture(Premultiplied(std::move(image)))) {}

Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::Decode(std::string_view /*name*/, std::string bytes) {
    auto image = Image::Decode(bytes);
    return image ? std::make_shared<Texture>(std::move(*image)) : nullptr;
}

void Texture::Update(Image patch, int x, int y) {
    storage->Update(Premultiplied(std::move(patch)), x, y);
}

}  // namespace tessaly::engine
