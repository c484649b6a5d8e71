#pragma once

#include <filesystem>
#include <string>

#include "layout/atlas_plan.h"
#include "layout/sources.h"

namespace tessaly::layout_tools {

// Empties the folder `output`, rasterises each picture into it with the program `converter`, and adds their atlas.
AtlasPlan DrawAtlas(const std::string& converter, const PackageSource& package, const std::filesystem::path& output);

}  // namespace tessaly::layout_tools
