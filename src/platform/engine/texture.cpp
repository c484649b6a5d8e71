#include "platform/engine/texture.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <bit>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/log.h"
#include "platform/engine/geometry.h"
#include "platform/engine/image.h"
#include "platform/engine/render_types.h"
#include "platform/engine/renderer.h"
#include "platform/engine/screen.h"
#include "platform/engine/sdl.h"
#include "platform/engine/workers.h"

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

// The decoders of SDL_image start their libraries when they are first used, with no lock, so on the main thread, before
// any worker decodes.
void StartDecoders() {
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

// SDL keeps one description of each pixel format for all threads, and frees it with the last surface that uses it,
// behind a lock of its own that the thread sanitizer cannot follow. Those that decoding uses are held here for good,
// before any worker decodes, so that decoders on several threads neither make nor free one.
void HoldDecodingFormats() {
    [[maybe_unused]] static const std::array<SDL_PixelFormat*, 6> held = {
        SDL_AllocFormat(SDL_PIXELFORMAT_ARGB8888), SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32),
        SDL_AllocFormat(SDL_PIXELFORMAT_RGB24),    SDL_AllocFormat(SDL_PIXELFORMAT_BGR24),
        SDL_AllocFormat(SDL_PIXELFORMAT_RGB888),   SDL_AllocFormat(SDL_PIXELFORMAT_INDEX8),
    };
}

// Pixels ready for the renderer, with their alpha, which is noted first, for the renderer may take the pixels over.
struct Made {
    Image image;
    AlphaBlocks alpha;
};

Made Make(Image image) {
    image = Premultiplied(std::move(image));
    AlphaBlocks alpha(image);
    return {std::move(image), std::move(alpha)};
}

std::shared_ptr<TextureStorage> Upload(Made made) {
    std::shared_ptr<TextureStorage> storage = MainRenderer().CreateTexture(std::move(made.image));
    storage->SetAlpha(std::move(made.alpha));
    return storage;
}

std::shared_ptr<TextureStorage> Upload(Image image) {
    return Upload(Make(std::move(image)));
}

}  // namespace

// The bytes of one reading, and the pixels made from them, which whoever comes first makes: a worker, or the main
// thread that needs them.
struct Texture::Decoding {
    std::optional<std::string> bytes;
    Decoder decode;
    std::mutex mutex;
    std::condition_variable done;
    bool isTaken = false;
    bool isDone = false;
    std::optional<Made> made;

    // Answers whether this call made them.
    bool MakeIfFree() {
        {
            const std::lock_guard lock(mutex);
            if (isTaken) return false;
            isTaken = true;
        }
        std::optional<Made> result;
        try {
            auto image = bytes ? decode(*bytes) : std::nullopt;
            if (image && !image->Pixels().empty()) result = Make(std::move(*image));
        } catch (const std::exception& error) {
            Log::Error(fmt::format("A picture could not be decoded: {}", error.what()));
        } catch (...) {
            // Whatever a decoder throws, the job ends, for a frame waits for it.
            Log::Error("A picture could not be decoded");
        }
        bytes.reset();
        {
            const std::lock_guard lock(mutex);
            made = std::move(result);
            isDone = true;
        }
        done.notify_all();
        return true;
    }

    bool IsDone() {
        const std::lock_guard lock(mutex);
        return isDone;
    }

    std::optional<Made> Take() {
        if (!MakeIfFree()) {
            std::unique_lock lock(mutex);
            done.wait(lock, [this] { return isDone; });
        }
        return std::move(made);
    }
};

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

Texture::Texture(std::shared_ptr<TextureStorage> drawnInto, Vec2 size) : size(size), storage(std::move(drawnInto)) {}

Texture::Texture(std::string name, Vec2 size, Reader read, Decoder decode)
    : name(std::move(name)), size(size), read(std::move(read)), decode(decode) {}

Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::Decode(std::string_view /*name*/, std::string bytes) {
    auto image = Image::Decode(bytes);
    return image ? std::make_shared<Texture>(std::move(*image)) : nullptr;
}

void Texture::Update(Image patch, int x, int y) {
    storage->Update(Premultiplied(std::move(patch)), x, y);
    storage->NotePixelsChanged();
}

bool Texture::IsReady() const {
    return storage || !loaded.expired();
}

bool Texture::IsAtHand() const {
    return IsReady() || (decoding && decoding->IsDone());
}

void Texture::Prepare() const {
    if (IsReady() || decoding) return;
    StartDecoders();
    HoldDecodingFormats();
    decoding = std::make_shared<Decoding>();
    decoding->bytes = read();
    decoding->decode = decode;
    Workers().Run([job = decoding] { job->MakeIfFree(); });
}

TextureStorage& Texture::Storage() const {
    if (storage) return *storage;
    if (const auto held = loaded.lock()) return *held;

    Prepare();
    auto made = std::exchange(decoding, nullptr)->Take();
    if (!made) {
        Log::Error(fmt::format("The picture {} is missing or damaged", name));
        storage = Upload(Image(1, 1));
        return *storage;
    }
    const auto fresh = Upload(std::move(*made));
    MainScreen().Textures().Keep(fresh);
    loaded = fresh;
    return *fresh;
}

}  // namespace tessaly::engine
