// Compiles the layouts, for the build: into binding classes, or into the packages' descriptions.

#include <filesystem>
#include <string>
#include <vector>

#include "layout/bindings.h"
#include "layout/compiler.h"
#include "layout/sources.h"
#include "layout/tool.h"
#include "platform/toolkit/layout/description.h"

namespace tessaly::layout_tools {
namespace {

namespace fs = std::filesystem;

// Writes the files that GenerateBindings returns, keyed by file name, then clears the folder of
// leftovers.
void WriteBindings(Compiler& compiler, const fs::path& folder) {
    const auto files = GenerateBindings(compiler);
    for (const auto& [name, text] : files) WriteIfChanged(folder / name, text);
    // The listing is copied into a vector first, because removing entries during a directory
    // iteration leaves it unspecified whether the iterator still sees them. Whatever this run did
    // not generate is removed, so the folder must hold nothing but bindings.
    for (const fs::path& file : std::vector<fs::path>(fs::directory_iterator(folder), {})) {
        if (!files.contains(file.filename())) fs::remove(file);
    }
}

void WriteDescriptions(Compiler& compiler, const fs::path& folder) {
    for (const auto& [name, package] : compiler.Source().Packages()) {
        WriteIfChanged(folder / (name + "_Desc") / layout::kDescriptionEntry, layout::Write(compiler.Package(name)));
    }
}

void Run(const std::vector<std::string>& arguments) {
    if (arguments.size() != 3 || (arguments[0] != "bindings" && arguments[0] != "descriptions")) {
        throw Error("usage: tessaly-layout bindings|descriptions LAYOUTS OUTPUT");
    }
    // Reached only with a known mode, so the choice below can treat whatever is not "bindings" as
    // "descriptions".
    const Sources sources(arguments[1]);
    Compiler compiler(sources);
    (arguments[0] == "bindings" ? WriteBindings : WriteDescriptions)(compiler, arguments[2]);
}

}  // namespace
}  // namespace tessaly::layout_tools

int main(int argc, char** argv) {
    // Skips the program's own name, as Run expects exactly three arguments.
    return tessaly::layout_tools::RunTool(tessaly::layout_tools::Run, {argv + 1, argv + argc});
}
