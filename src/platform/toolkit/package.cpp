/*
 * Reads UI packages from asset bundles and builds components and finds pictures by address.
 * Reading parses the description first, then opens the atlas and cuts the pictures from it; damage
 * travels as layout::Error until Package::Read turns it into a message. PackageSet keeps the
 * packages by name. Create hands an address to Builder, which can look items up through FindItem,
 * and turns exceptions into a logged error and null.
 */
#include "platform/toolkit/package.h"

#include <fmt/core.h>

#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/base/log.h"
#include "platform/engine/asset_source.h"
#include "platform/engine/geometry.h"
#include "platform/engine/image.h"
#include "platform/engine/texture.h"
#include "platform/engine/workers.h"
#include "platform/toolkit/builder.h"
#include "platform/toolkit/component.h"
#include "platform/toolkit/element.h"
#include "platform/toolkit/layout/description.h"
#include "platform/toolkit/picture.h"

namespace tessaly::toolkit {
namespace {

std::string ReadEntry(const engine::AssetSource& bundle, std::string_view entry) {
    auto bytes = bundle.Read(entry);
    if (!bytes) throw layout::Error(fmt::format("{} is missing or damaged", entry));
    return std::move(*bytes);
}

// Nothing is read until the returned function is called. It answers nullopt when the read or the
// decoding fails.
Picture::PixelSource PixelsOf(engine::AssetSource::FileReader read) {
    return [read = std::move(read)] {
        const auto bytes = read();
        return bytes ? engine::Image::Decode(*bytes) : std::nullopt;
    };
}

// The size is needed at once, to check the regions of the pictures against it. The texture is
// given a reader and a decoder instead of pixels.
std::shared_ptr<engine::Texture> OpenAtlas(const std::string& package, const engine::AssetSource& bundle) {
    const auto size = engine::Image::SizeOfPng(ReadEntry(bundle, layout::kAtlasEntry));
    if (!size) throw layout::Error("the atlas of " + package + " is damaged");
    const std::string entry(layout::kAtlasEntry);
    return std::make_shared<engine::Texture>(package + "/" + entry, *size, bundle.ReaderOf(entry),
                                             &engine::Image::Decode);
}

std::shared_ptr<const Picture> CutPicture(const layout::Picture& picture, const std::shared_ptr<engine::Texture>& atlas,
                                          const engine::AssetSource& bundle) {
    const auto edge = [&](int i) { return static_cast<float>(picture.region[i]); };
    const Rect region{edge(0), edge(1), edge(2), edge(3)};
    // The pixels for a grey copy come from the picture's own entry, even when its coloured ones
    // lie in the atlas.
    const auto read = bundle.ReaderOf(layout::PictureEntry(picture.name));
    const auto texture =
        picture.alone ? std::make_shared<engine::Texture>(picture.name, region.Size(), read, &engine::Image::Decode)
                      : atlas;
    // A picture that stands alone has a texture of exactly its region's size, so its region must
    // start at 0, 0: with x 4 and width 60 the right edge is 64, beyond the 60 of the texture, and
    // it is refused.
    if (region.IsEmpty() || region.x < 0 || region.y < 0 || region.Right() > texture->Size().x ||
        region.Bottom() > texture->Size().y || picture.width <= 0 || picture.height <= 0) {
        throw layout::Error(fmt::format("picture {} does not fit the atlas", picture.name));
    }
    const auto [left, top, right, bottom] = picture.slice;
    return std::make_shared<Picture>(texture, region, Vec2{picture.width, picture.height},
                                     engine::Insets{left, top, right, bottom}, PixelsOf(read));
}

// An address without the scheme passes unchanged, so both forms are accepted.
std::string_view WithoutScheme(std::string_view url) {
    return url.starts_with(kUrlScheme) ? url.substr(kUrlScheme.size()) : url;
}

}  // namespace

Package::Package(const engine::AssetSource& descriptionBundle,
                 const std::shared_ptr<engine::AssetSource>& resourceBundle)
    : description(
          std::make_shared<layout::Package>(layout::Read(ReadEntry(descriptionBundle, layout::kDescriptionEntry)))) {
    // The resource bundle is not touched before this point, so a package without pictures does not
    // need one. With a picture the atlas must be there, even if each picture stands alone.
    if (description->pictures.empty()) return;
    const auto atlas = OpenAtlas(Name(), *resourceBundle);
    for (const layout::Picture& picture : description->pictures) {
        pictures[picture.name] = CutPicture(picture, atlas, *resourceBundle);
    }
}

const std::string& Package::Name() const {
    return description->name;
}

const std::string& Package::Id() const {
    return description->id;
}

const std::vector<std::string>& Package::Dependencies() const {
    return description->dependencies;
}

std::vector<std::string> Package::ComponentNames() const {
    std::vector<std::string> names;
    for (const layout::Component& component : description->components) names.push_back(component.name);
    return names;
}

std::variant<Package, std::string> Package::Read(const engine::AssetSource& descriptionBundle,
                                                 const std::shared_ptr<engine::AssetSource>& resourceBundle) {
    // Just layout::Error becomes a message; any other exception goes on to the caller.
    try {
        return Package(descriptionBundle, resourceBundle);
    } catch (const layout::Error& error) {
        return std::string(error.what());
    }
}

const Package* PackageSet::Add(const engine::AssetSource& descriptionBundle,
                               const std::shared_ptr<engine::AssetSource>& resourceBundle) {
    return Add(Package::Read(descriptionBundle, resourceBundle));
}

const Package* PackageSet::Add(std::variant<Package, std::string> read) {
    if (auto* damage = std::get_if<std::string>(&read)) {
        Log::Error(fmt::format("A UI package cannot be read: {}", *damage));
        return nullptr;
    }
    auto& package = std::get<Package>(read);
    const std::string name = package.Name();
    // A map entry keeps its address when it is assigned to, so a pointer from an earlier Add or
    // Find then shows the new package. It ends with Remove or RemoveAll.
    return &packages.insert_or_assign(name, std::move(package)).first->second;
}

void PackageSet::Remove(std::string_view name) {
    if (const auto found = packages.find(name); found != packages.end()) packages.erase(found);
}

const Package* PackageSet::Find(std::string_view name) const {
    const auto found = packages.find(name);
    return found == packages.end() ? nullptr : &found->second;
}

std::unique_ptr<Component> PackageSet::Create(std::string_view package, std::string_view component) const {
    // The package is looked up first to keep this case silent; the overload for URLs would log it.
    return Find(package) == nullptr ? nullptr : Create(fmt::format("{}{}/{}", kUrlScheme, package, component));
}

std::unique_ptr<Component> PackageSet::Create(std::string_view url) const {
    try {
        return Builder::Build(*this, WithoutScheme(url));
    } catch (const std::exception& error) {
        Log::Error(fmt::format("{} cannot be built: {}", url, error.what()));
        return nullptr;
    }
}

void PackageSet::CreateAsync(std::string package, std::string component, Delivery deliver) const {
    // The strings are moved into the task because it outlives this call. The package is looked up
    // when the task runs, so one removed before then delivers null.
    engine::Workers().PostToMainThread(
        lifetime.Guard([this, package = std::move(package), component = std::move(component),
                        deliver = std::move(deliver)] { deliver(Create(package, component)); }));
}

std::shared_ptr<const Picture> PackageSet::FindPicture(std::string_view url) const {
    const std::string_view address = WithoutScheme(url);
    const std::size_t slash = address.find('/');
    if (const Package* package = Find(address.substr(0, slash))) {
        const auto found = package->pictures.find(address.substr(slash + 1));
        if (found != package->pictures.end()) return found->second;
    }
    Log::Error(fmt::format("No loaded package has the picture {}", url));
    return nullptr;
}

PackageSet::Item PackageSet::FindItem(std::string_view address) const {
    const std::size_t slash = address.find('/');
    const bool byName = slash != std::string_view::npos;
    for (const auto& [name, package] : packages) {
        // An address with a slash goes by names, one without by ids. With the package id "ab12",
        // the address "ab12c3" leaves "c3" as the component's id. A package whose id fits but
        // which lacks the item does not end the search, since another id may fit too.
        if (byName ? address.substr(0, slash) != name : !address.starts_with(package.Id())) continue;
        const std::string_view item = address.substr(byName ? slash + 1 : package.Id().size());
        for (const layout::Component& component : package.description->components) {
            if (item != (byName ? component.name : component.id)) continue;
            // The key is made of ids even when the search went by names, so a class registered
            // once applies to both kinds of address.
            const auto factory = factories.find(std::string(kUrlScheme) + package.Id() + component.id);
            // The pointer to the component shares ownership of the whole description, so it stays
            // valid after the package is removed.
            return {{package.description, &component}, factory == factories.end() ? nullptr : factory->second};
        }
    }
    throw layout::Error(fmt::format("no loaded package has the component {}", address));
}

}  // namespace tessaly::toolkit
