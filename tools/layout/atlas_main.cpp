// Rasterises the pictures of one package and puts them together as its atlas, for the build.

#include <string>
#include <vector>

#include "layout/atlas_drawing.h"
#include "layout/sources.h"
#include "layout/tool.h"

namespace tessaly::layout_tools {
namespace {

void Run(const std::vector<std::string>& arguments) {
    if (arguments.size() != 3) throw Error("usage: tessaly-atlas RSVG-CONVERT PACKAGE-FOLDER OUTPUT");
    DrawAtlas(arguments[0], ReadPackage(arguments[1]), arguments[2]);
}

}  // namespace
}  // namespace tessaly::layout_tools

int main(int argc, char** argv) {
    return tessaly::layout_tools::RunTool(tessaly::layout_tools::Run, {argv + 1, argv + argc});
}
