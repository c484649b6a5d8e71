#include "animation/compiler.h"

#include "layout/atlas_drawing.h"
#include "platform/base/file.h"
#include "platform/skeleton/skeleton_template.h"

namespace tessaly::animation_tools {
namespace {

namespace fs = std::filesystem;
using layout_tools::Within;

// The pictures as a package of their own, each named by its place in the list.
layout_tools::PackageSource AsPackage(const std::string& name, const std::vector<fs::path>& files) {
    layout_tools::PackageSource package{.name = name};
    for (const fs::path& file : files) {
        auto source = Within(file.string(), [&] { return layout_tools::ReadPicture(file); });
        source.picture.name = std::to_string(package.pictures.size());
        package.pictures[source.picture.name] = source;
    }
    return package;
}

std::vector<skeleton::Picture> PicturesOf(const layout_tools::AtlasPlan& plan) {
    std::vector<skeleton::Picture> pictures(plan.pictures.size());
    for (const auto& picture : plan.pictures) {
        const auto edge = [&](int i) { return static_cast<float>(picture.region[i]); };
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
            compiled.pictures.push_back((file.parent_path() / image).lexically_normal());
        }
        const auto plan = DrawAtlas(converter, AsPackage(file.stem(), compiled.pictures), scratch);
        const std::string atlas = ReadFile(scratch / toolkit::layout::kAtlasEntry);
        compiled.bytes = skeleton::SkeletonTemplate::Encode(source, PicturesOf(plan), atlas);
        fs::remove_all(scratch);
        return compiled;
    });
}

}  // namespace tessaly::animation_tools
