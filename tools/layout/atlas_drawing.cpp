/*
 * Turns the picture sources of a package into PNG files and one atlas. The plan comes first,
 * because it fixes the atlas's size and each region; then an external program converts the
 * pictures one by one, and those that are not kept alone are copied into their regions. A failure
 * throws, so the plan is returned only after the atlas is saved.
 */
#include "layout/atlas_drawing.h"

#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "layout/atlas_plan.h"
#include "layout/sources.h"
#include "platform/base/argument_vector.h"
#include "platform/base/file.h"
#include "platform/engine/image.h"
#include "platform/toolkit/layout/description.h"

namespace tessaly::layout_tools {
namespace {

namespace fs = std::filesystem;

bool RunProgram(std::vector<std::string> command) {
    const std::vector<char*> arguments = ArgumentVector(command);
    pid_t child = 0;
    int status = 0;
    // The program is looked up on the PATH. A status of 0 means a normal exit with code 0; another
    // exit code or death by a signal counts as failure.
    return posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

engine::Image Rasterise(const std::string& converter, const PictureSource& source, const fs::path& png) {
    const int width = source.picture.region[2];
    const int height = source.picture.region[3];
    fs::create_directories(png.parent_path());
    const bool converted = RunProgram({converter, "--width", std::to_string(width), "--height", std::to_string(height),
                                       "--output", png, source.file});
    // The file is read only after a successful conversion, and a file that cannot be decoded ends
    // in the same error.
    auto image = converted ? engine::Image::Decode(ReadFile(png)) : std::nullopt;
    if (!image) throw Error(source.file.string() + ": cannot be rasterised");
    return std::move(*image);
}

// Repeats the picture's edge into its margin.
void Place(engine::Image& atlas, const engine::Image& image, const std::array<int, 4>& region) {
    const auto [left, top, width, height] = region;
    // For a width of 10, x = -1 takes column 0 and x = 10 takes column 9. Smooth scaling that
    // samples just past the region then finds the picture's own colour, not its neighbour's.
    for (int y = -kAtlasMargin; y < height + kAtlasMargin; ++y) {
        for (int x = -kAtlasMargin; x < width + kAtlasMargin; ++x) {
            atlas.At(left + x, top + y) =
                image.At(std::clamp(x, 0, image.Width() - 1), std::clamp(y, 0, image.Height() - 1));
        }
    }
}

}  // namespace

AtlasPlan DrawAtlas(const std::string& converter, const PackageSource& package, const fs::path& output) {
    // Whatever the folder held is deleted, so it must hold nothing but this tool's output.
    fs::remove_all(output);
    fs::create_directories(output);

    AtlasPlan plan = PlanAtlas(package);
    // The planned height is 0 when no picture goes into the atlas; the image still gets one row.
    engine::Image atlas(plan.width, std::max(plan.height, 1));
    for (const layout::Picture& picture : plan.pictures) {
        const fs::path png = output / layout::PictureEntry(picture.name);
        const engine::Image image = Rasterise(converter, package.pictures.at(picture.name), png);
        if (!picture.alone) Place(atlas, image, picture.region);
    }
    if (!atlas.SavePng(output / layout::kAtlasEntry)) throw Error("cannot write into " + output.string());
    return plan;
}

}  // namespace tessaly::layout_tools
