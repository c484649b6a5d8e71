#pragma once

#include <exception>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>  // IWYU pragma: keep (the sources hold whole trees)
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/toolkit/layout/description.h"

namespace tessaly::layout_tools {

namespace layout = toolkit::layout;
using Json = nlohmann::ordered_json;
using layout::Error;

struct PictureSource {
    std::filesystem::path file;
    layout::Picture picture;  // its region has its size in pixels, but no place yet
};

struct ComponentSource {
    std::filesystem::path file;
    Json json;
};

struct PackageSource {
    std::string name;
    std::string id;
    std::vector<std::string> dependencies;
    std::map<std::string, PictureSource> pictures;
    std::map<std::string, ComponentSource> components;
};

[[nodiscard]] PictureSource ReadPicture(const std::filesystem::path& file);
[[nodiscard]] PackageSource ReadPackage(const std::filesystem::path& folder);

template <class Source>
struct Found {
    const PackageSource& package;
    std::string name;
    const Source& source;

    [[nodiscard]] std::string FullName() const { return package.name + "/" + name; }
};

// The theme and every package under one folder, as written. All failures are thrown as Error.
class Sources {
public:
    explicit Sources(const std::filesystem::path& folder);

    [[nodiscard]] const std::map<std::string, PackageSource>& Packages() const { return packages; }

    // `name` as a layout of the package `from` means it: its own item, a dependency's, or "Package/item".
    [[nodiscard]] Found<PictureSource> FindPicture(const PackageSource& from, const std::string& name) const;
    [[nodiscard]] Found<ComponentSource> FindComponent(const PackageSource& from, const std::string& name) const;

    // An entry of the theme's "colors", "styles" or "transitions".
    [[nodiscard]] const Json& Themed(const std::string& section, const std::string& name) const;

    // The theme's "smallestText": no text of any layout or style may be set smaller. 0 when it names none.
    [[nodiscard]] float SmallestText() const { return theme.value("smallestText", 0.0F); }
    // Throws unless `size` is one of the theme's "typeScale", or the theme names none.
    void CheckTypeSize(float size) const;

private:
    template <class Source>
    Found<Source> Find(const PackageSource& from, const std::string& name,
                       std::map<std::string, Source> PackageSource::*items, std::string_view what) const;

    Json theme = Json::object();
    std::map<std::string, PackageSource> packages;
};

// An error that already names its file.
class LocatedError : public Error {
public:
    using Error::Error;
};

// Runs `work`, and puts `place` in front of the message of what it throws.
template <class Thrown = Error>
decltype(auto) Within(const std::string& place, auto&& work) {
    try {
        return work();
    } catch (const LocatedError&) {
        throw;
    } catch (const std::exception& error) {
        throw Thrown(place + ": " + error.what());
    }
}

// Leaves a file that already holds `text` untouched, so that nothing is rebuilt for it.
void WriteIfChanged(const std::filesystem::path& file, const std::string& text);

// The pieces between the separators that are not empty.
[[nodiscard]] std::vector<std::string> Words(const std::string& text, char separator);

}  // namespace tessaly::layout_tools
