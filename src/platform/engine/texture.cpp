#include "platform/engine/texture.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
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
    std::vector<std::uint8_t> isOpaque(static_cast<std::size_t>(blockColumns) * blockRows, 1);
    std::vector<std::uint8_t> isClear(isOpaque.size(), 1);
    // Row by row, and a block's texels of a row at a time, two by two.
    static_assert(sizeof(Pixel) == 4 && kBlock % 2 == 0);
    constexpr auto kAlpha = std::uint64_t{std::bit_cast<std::uint32_t>(Pixel{0, 0, 0, SDL_ALPHA_OPAQUE})};
    constexpr std::uint64_t kAlphas = kAlpha | (kAlpha << 32);
    for (int y = 0; y < rows; ++y) {
        const Pixel* row = &pixels.At(0, y);
        const std::size_t firstBlock = static_cast<std::size_t>(y / kBlock) * blockColumns;
        for (int block = 0; block < blockColumns; ++block) {
            const int begin = block * kBlock;
            const int end = std::min(columns, begin + kBlock);
            std::uint64_t all = ~std::uint64_t{0};
            std::uint64_t any = 0;
            int x = begin;
            for (; x + 2 <= end; x += 2) {
                std::uint64_t two = 0;
                std::memcpy(&two, row + x, sizeof two);
                all &= two;
                any |= two;
            }
            if (x < end) {
                const auto one = std::bit_cast<std::uint32_t>(row[x]);
                all &= one | (std::uint64_t{one} << 32);
                any |= one;
            }
            isOpaque[firstBlock + block] &= static_cast<std::uint8_t>((all & kAlphas) == kAlphas);
            // Premultiplied, a pixel that adds nothing to what lies under it is all zero.
            isClear[firstBlock + block] &= static_cast<std::uint8_t>(any == 0);
        }
    }
    wordsInRow = (blockColumns + 63) / 64;
    const auto bitsOf = [&](const std::vector<std::uint8_t>& is) {
        Bits bits(static_cast<std::size_t>(wordsInRow) * blockRows, 0);
        for (int y = 0; y < blockRows; ++y) {
            for (int x = 0; x < blockColumns; ++x) {
                if (is[static_cast<std::size_t>(y) * blockColumns + x] == 0) continue;
                bits[static_cast<std::size_t>(y) * wordsInRow + x / 64] |= std::uint64_t{1} << (x % 64);
            }
        }
        return bits;
    };
    opaque = bitsOf(isOpaque);
    clear = bitsOf(isClear);
    for (int y = 0; y < blockRows; ++y) {
        for (int x = 0; x < blockColumns; ++x) {
            if (isClear[static_cast<std::size_t>(y) * blockColumns + x] != 0) continue;
            const PixelRect block =
                PixelRect{x * kBlock, y * kBlock, kBlock, kBlock}.Intersection({0, 0, columns, rows});
            ink = ink.IsEmpty() ? block : ink.Union(block);
        }
    }
}

bool AlphaBlocks::AllIn(const Bits& bits, const PixelRect& texels) const {
    if (bits.empty() || texels.IsEmpty()) return false;
    const int left = std::clamp(texels.x, 0, columns - 1) / kBlock;
    const int right = std::clamp(texels.Right() - 1, 0, columns - 1) / kBlock;
    const int top = std::clamp(texels.y, 0, rows - 1) / kBlock;
    const int bottom = std::clamp(texels.Bottom() - 1, 0, rows - 1) / kBlock;
    for (int row = top; row <= bottom; ++row) {
        const std::uint64_t* words = bits.data() + static_cast<std::size_t>(row) * wordsInRow;
        for (int word = left / 64; word <= right / 64; ++word) {
            const int from = word == left / 64 ? left % 64 : 0;
            const int to = word == right / 64 ? right % 64 : 63;
            const std::uint64_t wanted = (~std::uint64_t{0} >> (63 - to)) & (~std::uint64_t{0} << from);
            if ((words[word] & wanted) != wanted) return false;
        }
    }
    return true;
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
