#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/geometry.h"

namespace tessaly::engine {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend constexpr bool operator==(Pixel, Pixel) = default;
};

// A picture in memory, row by row, with straight alpha. It needs no engine, so tools use it too.
class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {});

    // From the bytes of a PNG or JPEG file; none when they are damaged.
    [[nodiscard]] static std::optional<Image> Decode(std::string_view bytes);
    // The size that a PNG file's header states; none when the bytes are no PNG file, or only a part of one.
    [[nodiscard]] static std::optional<Vec2> SizeOfPng(std::string_view bytes);
    [[nodiscard]] bool SavePng(const std::string& path) const;

    [[nodiscard]] int Width() const { return width; }
    [[nodiscard]] int Height() const { return height; }
    [[nodiscard]] Pixel& At(int x, int y) { return pixels[Index(x, y)]; }
    [[nodiscard]] const Pixel& At(int x, int y) const { return pixels[Index(x, y)]; }
    [[nodiscard]] std::span<Pixel> Pixels() { return pixels; }
    [[nodiscard]] std::span<const Pixel> Pixels() const { return pixels; }

    // Replaces the pixels under `source`, which must fit.
    void Paste(const Image& source, int x, int y);

private:
    [[nodiscard]] std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace tessaly::engine
