// Compiles the animations of one bundle, for the build.

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "animation/compiler.h"
#include "layout/tool.h"
#include "platform/base/file.h"
#include "platform/skeleton/skeleton_template.h"

namespace tessaly::animation_tools {
namespace {

namespace fs = std::filesystem;

std::string EscapedForMake(const fs::path& path) {
    std::string escaped;
    for (const char character : path.string()) {
        if (character == ' ' || character == '#') escaped += '\\';
        escaped += character;
    }
    return escaped;
}

// Leaves the file ".stamp" in the output folder, and ".depends", which lists the pictures that were read.
void Run(const std::vector<std::string>& arguments) {
    if (arguments.size() < 2) throw std::runtime_error("usage: tessaly-animations RSVG-CONVERT OUTPUT ANIMATION...");
    const fs::path output = arguments[1];
    // Starting from an empty folder means that a packed file found below can only come from this
    // run, which the check for duplicate names relies on.
    fs::remove_all(output);
    std::string rule = EscapedForMake(output / ".stamp") + ":";
    for (std::size_t i = 2; i < arguments.size(); ++i) {
        const fs::path file = arguments[i];
        const fs::path packed = (output / file.stem()).concat(skeleton::SkeletonTemplate::kExtension);
        // Only the stem goes into the packed name, so a/walk.json and b/walk.json would both write
        // the same file.
        if (fs::exists(packed)) throw std::runtime_error(file.string() + ": the bundle has another of this name");
        const CompiledAnimation compiled = CompileAnimation(arguments[0], file, output / "scratch");
        WriteFile(packed, compiled.bytes);
        for (const fs::path& picture : compiled.pictures) rule += " " + EscapedForMake(picture);
    }
    WriteFile(output / ".depends", rule + "\n");
    // Written last: a throw from any earlier step leaves the folder without a stamp.
    WriteFile(output / ".stamp", "");
}

}  // namespace
}  // namespace tessaly::animation_tools

int main(int argc, char** argv) {
    return tessaly::layout_tools::RunTool(tessaly::animation_tools::Run, {argv + 1, argv + argc});
}
