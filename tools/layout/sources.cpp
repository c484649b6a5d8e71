/*
 * Loads the theme and the packages of one folder into memory and looks names up in them. The
 * constructor reads the theme first and checks its styles, then reads each package, and compares
 * the dependencies with the packages only when all are known. ReadPackage walks a package's
 * folder, and ReadItems decides by a file's name whether it is a picture, the package's own data
 * or a set of components. Errors gather their location on the way out through Within.
 */
#include "layout/sources.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/file.h"
#include "platform/base/text.h"
#include "platform/toolkit/layout/description.h"

namespace tessaly::layout_tools {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kPackageIdLength = 8;
constexpr float kDefaultScale = 1.5F;
constexpr float kDefaultMaxPixels = 512 * 512;
// A larger picture is a texture of its own, so that it takes memory only while it is shown.
constexpr int kLargestAreaInAtlas = 100 * 100;

Json ReadJson(const fs::path& file) {
    return Json::parse(ReadFile(file), nullptr, true, /*ignore_comments=*/true);
}

// The numbers in an attribute of an XML tag; none when the tag lacks it.
std::vector<float> Attribute(const std::string& tag, const std::string& name) {
    std::vector<float> numbers;
    // The space in front keeps "width" from matching inside "stroke-width". It relies on RootTag
    // having turned all white space into spaces.
    const std::size_t start = tag.find(" " + name + "=");
    if (start == std::string::npos) return numbers;
    // Skips the space, the name, the equals sign and the opening quote.
    std::istringstream stream(tag.substr(start + name.size() + std::string_view(" =\"").size()));
    // Stops at the first thing that is not a number, usually the closing quote. Numbers must be
    // separated by spaces: "8 4" gives two, but "8,4" only the 8.
    for (float number = 0; stream >> number;) numbers.push_back(number);
    return numbers;
}

std::string RootTag(const fs::path& file) {
    const std::string svg = ReadFile(file);
    const std::size_t start = svg.find("<svg");
    if (start == std::string::npos) throw Error("not an SVG picture");
    std::string tag = svg.substr(start, svg.find('>', start) - start);
    // An attribute may start on a new line, and Attribute looks for a plain space before the name.
    // The parameter is an unsigned char because std::isspace is undefined for negative values.
    std::ranges::replace_if(
        tag, [](unsigned char c) { return std::isspace(c) != 0; }, ' ');
    return tag;
}

std::array<float, 4> Slice(const std::vector<float>& margins, const layout::Picture& picture) {
    if (margins.empty()) return {};
    if (margins.size() != 1 && margins.size() != 4) throw Error("data-slice takes one number or four");
    std::array<float, 4> slice{};
    // The remainder repeats a single margin for all four sides, while four margins are taken one
    // by one.
    for (std::size_t i = 0; i < slice.size(); ++i) slice[i] = margins[i % margins.size()];
    // Margins 0 and 2 share the width, 1 and 3 the height. A margin of 10 on a picture 20 wide is
    // refused, as 10 + 10 leaves nothing between.
    if (slice[0] + slice[2] >= picture.width || slice[1] + slice[3] >= picture.height) {
        throw Error("data-slice leaves no middle to stretch");
    }
    return slice;
}

template <class Source>
void AddItem(std::map<std::string, Source>& items, const std::string& name, Source source) {
    // emplace keeps the entry that is already there, so on a duplicate `place` is the earlier one
    // and the message can name its file.
    const auto [place, added] = items.emplace(name, std::move(source));
    if (!added) throw Error(fmt::format("\"{}\" is also in {}", name, place->second.file.string()));
}

// Items are named without their subfolder, so two pictures called "icon.svg" in different
// subfolders of a package collide. Files of other types are ignored.
void ReadItems(const fs::path& file, PackageSource& package) {
    if (file.extension() == ".svg") {
        AddItem(package.pictures, file.stem().string(), ReadPicture(file));
    } else if (file.filename() == "package.json") {
        const Json json = ReadJson(file);
        package.id = json.at("id").get<std::string>();
        package.dependencies = json.value("dependencies", std::vector<std::string>{});
        if (package.id.size() != kPackageIdLength) throw Error("a package id has 8 characters");
    } else if (file.extension() == ".json") {
        const Json json = ReadJson(file);
        // One file can define several components, each under its name as a key.
        for (const auto& [name, component] : json.items()) AddItem(package.components, name, {file, component});
    }
}

}  // namespace

PictureSource ReadPicture(const fs::path& file) {
    const std::string tag = RootTag(file);
    const auto width = Attribute(tag, "width");
    const auto height = Attribute(tag, "height");
    if (width.empty() || height.empty() || width[0] <= 0 || height[0] <= 0) {
        throw Error("the <svg> element needs a width and a height");
    }
    layout::Picture picture{.name = file.stem().string(), .width = width[0], .height = height[0]};
    // Margins are compared with the width and height in the picture's own units, before any
    // scaling to pixels.
    picture.slice = Slice(Attribute(tag, "data-slice"), picture);

    // Without a given scale, large pictures are shrunk to the pixel limit: 1024 by 1024 gives the
    // root of 1/4, so 0.5 and 512 by 512 pixels. A 64 by 64 picture takes the default of 1.5 and
    // becomes 96 by 96.
    const auto given = Attribute(tag, "data-scale");
    const float scale =
        given.empty() ? std::min(kDefaultScale, std::sqrt(kDefaultMaxPixels / (width[0] * height[0]))) : given[0];
    // At least one pixel, since a thin picture could otherwise round down to nothing.
    const auto pixels = [scale](float units) { return std::max(1, static_cast<int>(std::lround(units * scale))); };
    picture.region = {0, 0, pixels(picture.width), pixels(picture.height)};
    const bool asksForAtlas = Attribute(tag, "data-atlas") == std::vector<float>{1};
    // 96 by 96 is 9216 pixels and stays in the atlas; 150 by 150 is 22500 and stands alone, unless
    // the picture asks for the atlas with a 1.
    picture.alone = !asksForAtlas && picture.region[2] * picture.region[3] > kLargestAreaInAtlas;
    return {file, picture};
}

PackageSource ReadPackage(const fs::path& folder) {
    PackageSource package;
    package.name = folder.filename().string();
    // The set sorts the paths, because a directory iterator gives them in no specified order. Of
    // two items with the same name, it is then always the same one that is reported.
    const std::set<fs::path> files{fs::recursive_directory_iterator(folder), {}};
    for (const fs::path& file : files) Within(file.string(), [&] { ReadItems(file, package); });
    return package;
}

void Sources::CheckTypeSize(float size) const {
    const Json scale = theme.value("typeScale", Json::array());
    // Sizes are compared exactly, which works because both sides are read from JSON as the same
    // type of number.
    if (scale.empty() || std::ranges::any_of(scale, [&](const Json& step) { return step.get<float>() == size; }))
        return;
    throw Error(fmt::format("size {} is not on the theme's type scale, {}", size, scale.dump()));
}

Sources::Sources(const fs::path& folder) {
    // A folder that does not exist counts as one without theme and packages.
    if (!fs::is_directory(folder)) return;
    if (const fs::path file = folder / "theme.json"; fs::exists(file)) {
        // Must be stored before the styles are checked, as SmallestText and CheckTypeSize read it.
        theme = Within(file.string(), [&] { return ReadJson(file); });
        // A style that no layout overrides would otherwise be checked only where it is used.
        const Json styles = theme.value("styles", Json::object());
        for (const auto& [name, style] : styles.items()) {
            if (!style.contains("size")) continue;
            Within(fmt::format("{}: styles: {}", file.string(), name), [&] {
                if (style["size"].get<float>() < SmallestText()) {
                    throw Error(fmt::format("size {} is under the theme's smallest text, {}", style["size"].dump(),
                                            SmallestText()));
                }
                CheckTypeSize(style["size"].get<float>());
            });
        }
    }
    for (const fs::path& entry : fs::directory_iterator(folder)) {
        // Only direct subfolders with a package.json count as packages. They are known by the
        // folder's name, not by their id.
        if (fs::exists(entry / "package.json")) packages.emplace(entry.filename().string(), ReadPackage(entry));
    }
    // Waits until every package is read, because a dependency may come later in the listing.
    for (const auto& [name, package] : packages) {
        for (const std::string& dependency : package.dependencies) {
            if (packages.contains(dependency)) continue;
            throw Error(fmt::format("{}: no package \"{}\"", (folder / name / "package.json").string(), dependency));
        }
    }
}

// The result refers into the maps of this object, so it must not outlive it.
template <class Source>
Found<Source> Sources::Find(const PackageSource& from, const std::string& name,
                            std::map<std::string, Source> PackageSource::*items, std::string_view what) const {
    const std::size_t slash = name.find('/');
    const std::string item = name.substr(slash + 1);  // all of it when there is no slash
    // The package itself comes first, so its own item hides one of the same name in a dependency.
    // Dependencies follow in the order written, without the dependencies they have in turn.
    std::vector<std::string> scope = from.dependencies;
    scope.insert(scope.begin(), from.name);
    for (const std::string& packageName : scope) {
        // A package named before the slash narrows the search but does not widen it: it must still
        // be in scope.
        if (slash != std::string::npos && name.substr(0, slash) != packageName) continue;
        const PackageSource& package = packages.at(packageName);
        if (const auto found = (package.*items).find(item); found != (package.*items).end()) {
            return {package, item, found->second};
        }
    }
    throw Error(fmt::format("no {} \"{}\" in {} or its dependencies", what, name, from.name));
}

Found<PictureSource> Sources::FindPicture(const PackageSource& from, const std::string& name) const {
    return Find(from, name, &PackageSource::pictures, "picture");
}

Found<ComponentSource> Sources::FindComponent(const PackageSource& from, const std::string& name) const {
    return Find(from, name, &PackageSource::components, "component");
}

const Json& Sources::Themed(const std::string& section, const std::string& name) const {
    // Both levels are checked first, because operator[] on a constant JSON object requires the key
    // to exist.
    if (!theme.contains(section) || !theme[section].contains(name)) {
        throw Error(fmt::format("no \"{}\" among the theme's {}", name, section));
    }
    return theme[section][name];
}

void WriteIfChanged(const fs::path& file, const std::string& text) {
    if (!FileExists(file) || ReadFile(file) != text) WriteFile(file, text);
}

std::vector<std::string> Words(const std::string& text, char separator) {
    std::vector<std::string> parts;
    // Empty text yields no words at all, which is how Walk stays at the child itself for an empty
    // target.
    for (const std::string_view part : Split(text, separator)) {
        if (!part.empty()) parts.emplace_back(part);
    }
    return parts;
}

}  // namespace tessaly::layout_tools
