// The asset packer, which the build runs: it writes bundles and their manifest.

#include <fmt/core.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/file.h"
#include "platform/base/text.h"
#include "platform/engine/bundle.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

constexpr std::string_view kUsage =
    "usage: tessaly-pack bundle OUTPUT FOLDER\n"
    "       tessaly-pack manifest OUTPUT [BUNDLE=DEPENDENCY,...]...\n";

// Hidden files, such as the build's stamps, stay out.
Files FilesBelow(const fs::path& folder) {
    Files files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Only the file's own name is tested, so a plain file inside a hidden folder is still
        // packed.
        if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
        // The key is the path below the folder with forward slashes on every platform, such as
        // "images/a.png".
        files[entry.path().lexically_relative(folder).generic_string()] = ReadFile(entry.path());
    }
    return files;
}

// "Main=Common,Font" becomes main with the needs common and font. Names are put in lower case on
// both sides, so that they match whatever their spelling.
engine::BundleManifest::Table ParseEntries(std::span<const std::string> entries) {
    engine::BundleManifest::Table table;
    for (const std::string& entry : entries) {
        const auto sides = Split(entry, '=');
        if (sides.size() != 2) throw std::runtime_error("not BUNDLE=DEPENDENCY,...: " + entry);
        // The entry is made even when no need follows, which makes the bundle known to the check
        // in ManifestOf. A bundle named twice collects the needs of both entries.
        auto& needs = table[ToLower(sides[0])];
        for (const std::string_view need : Split(sides[1], ',')) {
            if (!need.empty()) needs.push_back(ToLower(need));
        }
    }
    return table;
}

Files ManifestOf(std::span<const std::string> entries) {
    const auto table = ParseEntries(entries);
    const engine::BundleManifest manifest(table);
    for (const auto& [name, needs] : table) {
        // Asked for each bundle, since the table may fall into groups that do not touch each
        // other.
        if (manifest.HasCycle(name)) throw std::runtime_error("the dependencies of " + name + " form a cycle");
        for (const std::string& need : needs) {
            if (!table.contains(need))
                throw std::runtime_error(fmt::format("{} needs the unknown bundle {}", name, need));
        }
    }
    // The manifest travels as a bundle with this single file in it.
    return {{"manifest.json", manifest.Encode()}};
}

// The arguments come without the program's name: the command, the output, then the rest. A wrong
// call prints the usage and returns a failure, while later errors are thrown to main.
int Pack(std::span<const std::string> arguments) {
    const bool isBundle = arguments.size() == 3 && arguments[0] == "bundle";
    const bool isManifest = arguments.size() >= 2 && arguments[0] == "manifest";
    if (!isBundle && !isManifest) {
        std::cerr << kUsage;
        return EXIT_FAILURE;
    }
    // At least two arguments are certain here, so the subspan is valid. It may be empty, which
    // gives a manifest of no bundles.
    const Files files = isBundle ? FilesBelow(arguments[2]) : ManifestOf(arguments.subspan(2));
    if (!engine::Bundle::Write(arguments[1], files)) throw std::runtime_error("cannot write " + arguments[1]);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace tessaly

int main(int argc, char** argv) {
    try {
        // The temporary vector lives until Pack returns, so the span over it stays valid
        // throughout.
        return tessaly::Pack(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        std::cerr << "tessaly-pack: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
