/*
 * Draws a part of a texture plain, in nine slices or as an ellipse. Both ways of drawing first ask
 * PatchFor which texture and region to use: the coloured patch, or on a grey canvas a grey copy
 * that is made once and kept. That copy is a texture of its own, so whatever depends on texels is
 * worked out from the chosen region.
 */
#include "platform/toolkit/picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/engine/color.h"
#include "platform/engine/geometry.h"
#include "platform/engine/image.h"
#include "platform/engine/painter.h"
#include "platform/toolkit/element.h"

namespace tessaly::toolkit {

Picture::Picture(std::shared_ptr<const engine::Texture> atlas, Rect region, Vec2 units, engine::Insets margins,
                 PixelSource source)
    : colored{std::move(atlas), region}, size(units), slice(margins), pixels(std::move(source)) {}

std::shared_ptr<const Picture> Picture::Decode(std::string bytes) {
    auto image = engine::Image::Decode(bytes);
    if (!image) return nullptr;
    const auto texture = std::make_shared<engine::Texture>(std::move(*image));
    // The texture has taken the decoded pixels, so the file's bytes are kept to decode again for a
    // grey copy. They are moved last, after their first decoding.
    return std::make_shared<Picture>(texture, texture->Bounds(), texture->Size(), engine::Insets{},
                                     [bytes = std::move(bytes)] { return engine::Image::Decode(bytes); });
}

const Picture::Patch& Picture::PatchFor(const Canvas& canvas) const {
    if (!canvas.grey) return colored;
    if (grey) return *grey;
    auto image = pixels();
    // The coloured patch is stored as the grey one, so pixels that cannot be had are not asked for
    // again at each draw.
    if (!image) return grey.emplace(colored);
    for (engine::Pixel& pixel : image->Pixels()) {
        const Color color{static_cast<float>(pixel.r), static_cast<float>(pixel.g), static_cast<float>(pixel.b)};
        // Alpha is left as it is, so the outline of the picture stays the same.
        pixel.r = pixel.g = pixel.b = static_cast<std::uint8_t>(canvas.Shade(color).r);
    }
    const auto texture = std::make_shared<engine::Texture>(std::move(*image));
    return grey.emplace(Patch{texture, texture->Bounds()});
}

void Picture::Draw(const Canvas& canvas, const Rect& target) const {
    const auto& [texture, region] = PatchFor(canvas);
    if (!IsSliced()) return canvas.painter.DrawSprite(*texture, region, target);
    // Texels per UI unit. A region 120 texels wide for 60 units gives 2, and a margin of 10 units
    // becomes 20 texels.
    const float density = region.width / size.x;
    const engine::Insets border{slice.left * density, slice.top * density, slice.right * density,
                                slice.bottom * density};
    canvas.painter.DrawNineSlice(*texture, region, border, target, engine::kWhite, density);
}

void Picture::DrawRound(const Canvas& canvas, const Rect& target) const {
    // A fan from the centre to an inner ring, and a band that fades from there to the edge, to smooth it.
    static constexpr int kSides = 48;
    // Each side has an inner vertex at an even index and an outer one at the odd index after it;
    // the centre comes last, at 96.
    static constexpr int kCentre = 2 * kSides;
    static constexpr float kFeather = 1.2F;
    const auto& [texture, region] = PatchFor(canvas);
    // Half the shorter side keeps the sampled part a circle inside the region: 100 by 60 texels
    // give a radius of 30.
    const float texelRadius = std::min(region.width, region.height) / 2;
    // The inner ring as a share of the radius: a target 48 wide gives 1 - 2.4 / 48 = 0.95. At a
    // width of 2.4 or less the ring shrinks to the centre instead of turning negative.
    const float inner = std::max(0.0F, 1 - 2 * kFeather / target.width);
    const auto corner = [&, middle = region.Center()](Vec2 direction, float alpha) {
        return engine::Vertex{target.Center() + direction * target.Size() / 2, middle + direction * texelRadius,
                              engine::kWhite.WithAlpha(alpha)};
    };

    std::array<engine::Vertex, kCentre + 1> corners;
    std::array<int, std::size_t{kSides} * 9> triangles{};
    corners[kCentre] = corner({}, 1);
    auto* out = triangles.begin();
    for (int side = 0; side < kSides; ++side) {
        const float angle = 2 * engine::kPi * static_cast<float>(side) / kSides;
        const Vec2 direction{std::cos(angle), std::sin(angle)};
        const int here = 2 * side;
        // The last side joins the first: from 94 the next index is 96 % 96 = 0.
        const int next = (here + 2) % kCentre;
        corners[here] = corner(direction * inner, 1);
        corners[here + 1] = corner(direction, 0);
        // One triangle of the fan and two of the fading band, nine indices in all, which is what
        // the array has room for.
        for (const int index : {kCentre, here, next, here, here + 1, next, next, here + 1, next + 1}) *out++ = index;
    }
    canvas.painter.DrawMesh(texture.get(), corners, triangles);
}

}  // namespace tessaly::toolkit
