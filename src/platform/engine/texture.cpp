#include "platform/engine/texture.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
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

// Its opacity is noted first, for the renderer may take the pixels over.
std::shared_ptr<TextureStorage> Upload(Image image) {
    image = Premultiplied(std::move(image));
    AlphaBlocks alpha(image);
    std::shared_ptr<TextureStorage> storage = MainRenderer().CreateTexture(std::move(image));
    storage->SetAlpha(std::move(alpha));
    return storage;
}

}  // namespace

AlphaBlocks::AlphaBlocks(const Image& pixels)
    : columns(pixels.Width()), rows(pixels.Height()), blockColumns((columns + kBlock - 1) / kBlock) {
    const int blockRows = (rows + kBlock - 1) / kBlock;
    std::vector<bool> opaque(static_cast<std::size_t>(blockColumns) * blockRows, true);
    std::vector<bool> clear(opaque.size(), true);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const Pixel pixel = pixels.At(x, y);
            const auto block = static_cast<std::size_t>(y / kBlock * blockColumns + x / kBlock);
            if (pixel.a != SDL_ALPHA_OPAQUE) opaque[block] = false;
            // Premultiplied, a pixel that adds nothing to what lies under it is all zero.
            if (pixel.a != 0 || pixel.r != 0 || pixel.g != 0 || pixel.b != 0) clear[block] = false;
        }
    }
    const auto sum = [&](const std::vector<bool>& is) {
        Sums sums(static_cast<std::size_t>(blockColumns + 1) * (blockRows + 1), 0);
        const auto at = [&](int x, int y) -> std::int32_t& {
            return sums[static_cast<std::size_t>(y) * (blockColumns + 1) + x];
        };
        for (int y = 0; y < blockRows; ++y) {
            for (int x = 0; x < blockColumns; ++x) {
                const int isNot = is[static_cast<std::size_t>(y) * blockColumns + x] ? 0 : 1;
                at(x + 1, y + 1) = isNot + at(x, y + 1) + at(x + 1, y) - at(x, y);
            }
        }
        return sums;
    };
    notOpaque = sum(opaque);
    notClear = sum(clear);
    for (int y = 0; y < blockRows; ++y) {
        for (int x = 0; x < blockColumns; ++x) {
            if (clear[static_cast<std::size_t>(y) * blockColumns + x]) continue;
            const PixelRect block =
                PixelRect{x * kBlock, y * kBlock, kBlock, kBlock}.Intersection({0, 0, columns, rows});
            ink = ink.IsEmpty() ? block : ink.Union(block);
        }
    }
}

bool AlphaBlocks::NoneIn(const Sums& sums, const PixelRect& texels) const {
    if (sums.empty() || texels.IsEmpty()) return false;
    const int left = std::clamp(texels.x, 0, columns - 1) / kBlock;
    const int right = std::clamp(texels.Right() - 1, 0, columns - 1) / kBlock + 1;
    const int top = std::clamp(texels.y, 0, rows - 1) / kBlock;
    const int bottom = std::clamp(texels.Bottom() - 1, 0, rows - 1) / kBlock + 1;
    const auto at = [&](int x, int y) { return sums[static_cast<std::size_t>(y) * (blockColumns + 1) + x]; };
    return at(right, bottom) - at(left, bottom) - at(right, top) + at(left, top) == 0;
}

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
