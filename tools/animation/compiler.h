#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tessaly::animation_tools {

struct CompiledAnimation {
    std::string bytes;  // What skeleton::SkeletonTemplate decodes.
    std::vector<std::filesystem::path> pictures;
};

// Checks an animation file and packs it with its pictures, which the program `converter` rasterises in the folder
// `scratch`. That folder is removed afterwards. Throws, with the file's name in the message.
[[nodiscard]] CompiledAnimation CompileAnimation(const std::string& converter, const std::filesystem::path& file,
                                                 const std::filesystem::path& scratch);

}  // namespace tessaly::animation_tools
