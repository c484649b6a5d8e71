/*
 * Turns an animation's JSON text and the pictures it names into one block of bytes.
 * CompileAnimation parses the text, AsPackage reads the pictures and cuts their pixels down to
 * what the slots can show, DrawAtlas draws them into one atlas, and PicturesOf brings the places
 * in it back into the order of the list. The index of a picture in that list ties the steps
 * together, and travels through the atlas plan as the picture's name.
 */
#include "animation/compiler.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "layout/atlas_drawing.h"
#include "layout/atlas_plan.h"
#include "layout/sources.h"
#include "platform/base/file.h"
#include "platform/engine/geometry.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/skeleton/skeleton_template.h"
#include "platform/toolkit/layout/description.h"

namespace tessaly::animation_tools {
namespace {

namespace fs = std::filesystem;
using layout_tools::Within;

// Effects move, and each is loaded as a whole, so they do without the finer pixels of the packages.
constexpr float kMostPixelsPerUnit = 1.25F;

// The largest size that a slot gives the picture, before any scale.
engine::Vec2 LargestUse(const skeleton::SkeletonData& data, int image, engine::Vec2 ownSize) {
    engine::Vec2 largest;
    const auto use = [&](std::size_t bone) {
        // A size given by the slot replaces the picture's own. Width and height are compared apart
        // and without their sign, so uses of 10 x 40 and -30 x 20 give 30 x 40.
        const engine::Vec2 size = data.bones[bone].slot->size.value_or(ownSize);
        largest = {std::max(largest.x, std::abs(size.x)), std::max(largest.y, std::abs(size.y))};
    };
    for (std::size_t bone = 0; bone < data.bones.size(); ++bone) {
        if (!data.bones[bone].slot) continue;
        for (const auto& [name, shown] : data.bones[bone].slot->attachments) {
            if (shown == image) use(bone);
        }
    }
    for (const skeleton::Skin& skin : data.skins) {
        // The slot is read without a test here, so each bone that a skin names must have one.
        for (const auto& [bone, shown] : skin.images) {
            if (shown == image) use(bone);
        }
    }
    return largest;
}

// Shrinks the region but does not enlarge it. For 10 units, 10 x 1.25 = 12.5 is rounded up to 13:
// a region of 40 pixels becomes 13, while one of 8 stays 8. The region must be at least one pixel
// to begin with, as the clamp needs ordered bounds.
void LimitPixels(toolkit::layout::Picture& picture, engine::Vec2 drawnSize) {
    const auto limit = [](int& pixels, float units) {
        pixels = std::clamp(static_cast<int>(std::ceil(units * kMostPixelsPerUnit)), 1, pixels);
    };
    limit(picture.region[2], drawnSize.x);
    limit(picture.region[3], drawnSize.y);
}

// The pictures as a package of their own, each named by its place in the list.
layout_tools::PackageSource AsPackage(const std::string& name, const skeleton::SkeletonData& data,
                                      const std::vector<fs::path>& files) {
    layout_tools::PackageSource package{.name = name};
    for (const fs::path& file : files) {
        auto source = Within(file.string(), [&] { return layout_tools::ReadPicture(file); });
        // The count before the insertion is this file's place in the list.
        const auto image = static_cast<int>(package.pictures.size());
        LimitPixels(source.picture, LargestUse(data, image, {source.picture.width, source.picture.height}));
        // A single atlas is read back afterwards, so each picture has to go into it.
        source.picture.alone = false;
        source.picture.name = std::to_string(image);
        package.pictures[source.picture.name] = source;
    }
    return package;
}

std::vector<skeleton::Picture> PicturesOf(const layout_tools::AtlasPlan& plan) {
    std::vector<skeleton::Picture> pictures(plan.pictures.size());
    for (const auto& picture : plan.pictures) {
        const auto edge = [&](int i) { return static_cast<float>(picture.region[i]); };
        // The plan may list the pictures in another order, such as 0, 10, 2, so the name decides
        // the place. This needs names that run from 0 without a gap.
        pictures[std::stoul(picture.name)] = {{edge(0), edge(1), edge(2), edge(3)}, {picture.width, picture.height}};
    }
    return pictures;
}

}  // namespace

CompiledAnimation CompileAnimation(const std::string& converter, const fs::path& file, const fs::path& scratch) {
    return Within(file.string(), [&] {
        const std::string source = ReadFile(file);
        const skeleton::SkeletonData data = skeleton::ParseSkeleton(source);
        CompiledAnimation compiled;
        for (const std::string& image : data.images) {
            // Image names are relative to the animation's folder. Their order must stay that of
            // the data, whose slots refer to pictures by index.
            compiled.pictures.push_back((file.parent_path() / image).lexically_normal());
        }
        const auto plan = DrawAtlas(converter, AsPackage(file.stem(), data, compiled.pictures), scratch);
        const std::string atlas = ReadFile(scratch / toolkit::layout::kAtlasEntry);
        compiled.bytes = skeleton::SkeletonTemplate::Encode(source, PicturesOf(plan), atlas);
        // Comes last, because the atlas is read from this folder.
        fs::remove_all(scratch);
        return compiled;
    });
}

}  // namespace tessaly::animation_tools
