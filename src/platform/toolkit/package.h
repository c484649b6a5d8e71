#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/lifetime.h"
#include "platform/toolkit/component.h"
#include "platform/toolkit/element.h"

namespace tessaly::engine {
class AssetSource;
}

namespace tessaly::toolkit {

class Picture;

namespace layout {
struct Package;
}

// An item's address is this and "Package/name", or, for a component, this and the package's id and the item's.
inline constexpr std::string_view kUrlScheme = "ui://";

// The layouts and pictures of one UI package. What was built from it stays usable after it is removed.
class Package {
public:
    // Throws layout::Error when either bundle is damaged.
    Package(const engine::AssetSource& descriptionBundle, const std::shared_ptr<engine::AssetSource>& resourceBundle);
    // The same, or what is wrong with the bundles. It touches nothing but them, so it may run on a worker when the
    // bundles may be read there.
    [[nodiscard]] static std::variant<Package, std::string> Read(
        const engine::AssetSource& descriptionBundle, const std::shared_ptr<engine::AssetSource>& resourceBundle);

    [[nodiscard]] const std::string& Name() const;
    [[nodiscard]] const std::string& Id() const;
    // The names of the packages that must be loaded before its components can be built.
    [[nodiscard]] const std::vector<std::string>& Dependencies() const;
    [[nodiscard]] std::vector<std::string> ComponentNames() const;
    [[nodiscard]] const std::map<std::string, std::shared_ptr<const Picture>, std::less<>>& Pictures() const {
        return pictures;
    }

private:
    friend class PackageSet;

    std::shared_ptr<const layout::Package> description;
    std::map<std::string, std::shared_ptr<const Picture>, std::less<>> pictures;
};

// The loaded packages, and the classes that their components are built as.
class PackageSet {
public:
    using Factory = std::unique_ptr<Component> (*)();
    using Delivery = std::function<void(std::unique_ptr<Component>)>;

    // Adds the package in the two bundles, in place of one of the same name. Damage is logged and answers null.
    const Package* Add(const engine::AssetSource& descriptionBundle,
                       const std::shared_ptr<engine::AssetSource>& resourceBundle);
    // The same for a package that Package::Read has read.
    const Package* Add(std::variant<Package, std::string> read);
    void Remove(std::string_view name);
    void RemoveAll() { packages.clear(); }
    [[nodiscard]] const Package* Find(std::string_view name) const;

    // From now on the component at that address of ids is built as an instance of the factory's class, nested or not.
    void RegisterClass(std::string_view url, Factory factory) { factories[std::string(url)] = factory; }

    // Null, without a message, when the package is not loaded. Null and a logged error when it lacks the component, or
    // when the component or one inside it cannot be built or bound.
    [[nodiscard]] std::unique_ptr<Component> Create(std::string_view package, std::string_view component) const;
    // Any failure is logged.
    [[nodiscard]] std::unique_ptr<Component> Create(std::string_view url) const;
    // Delivers what `Create` answers, in the next frame; not at all if this set has ended by then.
    void CreateAsync(std::string package, std::string component, Delivery deliver) const;

    // "ui://Package/name". Null and a logged error when there is no such picture.
    [[nodiscard]] std::shared_ptr<const Picture> FindPicture(std::string_view url) const;

private:
    friend class Builder;

    struct Item {
        std::shared_ptr<const layout::Component> description;
        Factory factory = nullptr;
    };
    // `address` is a URL without its scheme. Throws layout::Error when there is no such component.
    [[nodiscard]] Item FindItem(std::string_view address) const;

    std::map<std::string, Package, std::less<>> packages;
    std::map<std::string, Factory, std::less<>> factories;
    Lifetime lifetime;
};

}  // namespace tessaly::toolkit
