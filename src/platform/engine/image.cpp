/*
 * Turns PNG and JPEG bytes into pixels of one fixed format, and pixels back into a PNG file. SDL
 * surfaces live only inside the calls, while an image holds its pixels in one vector without gaps
 * between the rows. Bytes that cannot be read are answered with an empty optional, whereas a paste
 * that does not fit throws.
 */
#include "platform/engine/image.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/engine/geometry.h"
#include "platform/engine/sdl.h"

namespace tessaly::engine {

Image::Image(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

std::optional<Image> Image::Decode(std::string_view bytes) {
    const Handle<SDL_RWops, SDL_RWclose> file(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    if (!file || (IMG_isPNG(file.get()) == 0 && IMG_isJPG(file.get()) == 0)) return std::nullopt;
    // The 0 leaves the stream open, since the handle closes it.
    Surface surface(IMG_Load_RW(file.get(), 0));
    if (surface && surface->format->format != kPixelFormat) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), kPixelFormat, 0));
    }
    if (!surface) return std::nullopt;

    Image image(surface->w, surface->h);
    // The surface may pad its rows, so the copy goes by both pitches.
    SDL_ConvertPixels(surface->w, surface->h, kPixelFormat, surface->pixels, surface->pitch, kPixelFormat,
                      image.pixels.data(), PitchOf(image));
    return image;
}

std::optional<Vec2> Image::SizeOfPng(std::string_view bytes) {
    using namespace std::string_view_literals;
    constexpr auto kOpening = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv;
    constexpr auto kClosing = "IEND\xAE\x42\x60\x82"sv;
    std::array<Uint32, 2> sides{};
    const bool isWhole = bytes.starts_with(kOpening) && bytes.ends_with(kClosing);
    // The two sides follow the opening directly, highest byte first, so the bytes 0, 0, 1, 0 mean
    // 256.
    if (!isWhole || bytes.size() < kOpening.size() + sizeof sides) return std::nullopt;
    std::memcpy(sides.data(), bytes.data() + kOpening.size(), sizeof sides);
    return Vec2{static_cast<float>(SDL_SwapBE32(sides[0])), static_cast<float>(SDL_SwapBE32(sides[1]))};
}

bool Image::SavePng(const std::string& path) const {
    const Surface surface = ViewOf(*this);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

void Image::Paste(const Image& source, int x, int y) {
    // Touching the edge is allowed: 4 pixels at x = 6 fit a width of 10. The test comes before any
    // write, so a refused paste changes nothing.
    if (x < 0 || y < 0 || x + source.width > width || y + source.height > height) {
        throw std::out_of_range("the pasted image does not fit");
    }
    for (int row = 0; row < source.height; ++row) {
        std::copy_n(source.pixels.data() + source.Index(0, row), source.width, pixels.data() + Index(x, y + row));
    }
}

}  // namespace tessaly::engine
