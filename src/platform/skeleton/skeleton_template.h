#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/geometry.h"
#include "platform/engine/texture.h"
#include "platform/skeleton/skeleton_data.h"

namespace tessaly::skeleton {

// The grey that stands for a colour.
[[nodiscard]] constexpr float Brightness(float red, float green, float blue) {
    return 0.299F * red + 0.587F * green + 0.114F * blue;
}

// Where one of the animation's pictures lies in its atlas.
struct Picture {
    engine::Rect region;  // In pixels.
    engine::Vec2 size;    // In UI units.
};

// An effect as it comes out of a bundle: its data and its pictures, shared by all skeletons made from it.
struct SkeletonTemplate {
    static constexpr std::string_view kExtension = ".skeleton";

    // The packed file: the animation's text, one picture for each of its `images`, and the atlas as a PNG.
    [[nodiscard]] static std::string Encode(std::string_view source, const std::vector<Picture>& pictures,
                                            std::string_view atlasPng);

    // Logs an error and answers null when the file is damaged.
    [[nodiscard]] static std::shared_ptr<SkeletonTemplate> Decode(std::string_view name, std::string bytes);

    std::string name;
    SkeletonData data;
    std::vector<Picture> pictures;
    std::shared_ptr<engine::Texture> atlas;
    std::shared_ptr<engine::Texture> greyAtlas;
    bool grey = false;  // For all skeletons that have no look of their own.
};

}  // namespace tessaly::skeleton
