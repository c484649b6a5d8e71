#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/asset_source.h"

namespace tessaly::engine {

// A zip file of assets. Names are matched without regard to case. Its files may be read, and its readers called, on
// any thread.
class Bundle final : public AssetSource {
    struct Archive;

public:
    // Null when the file is missing or is no bundle.
    [[nodiscard]] static std::shared_ptr<Bundle> Open(const std::string& path);
    static std::shared_ptr<PendingLoad<Bundle>> OpenAsync(std::string path,
                                                          PendingLoad<Bundle>::Callback onOpened = {});
    // Writes a bundle of the given files, name to bytes, in place of any file at `path`. Needs no engine.
    [[nodiscard]] static bool Write(const std::string& path, const std::map<std::string, std::string>& files);

    explicit Bundle(std::shared_ptr<Archive> opened);
    ~Bundle() override;

    [[nodiscard]] const std::vector<std::string>& AssetNames() const { return names; }
    [[nodiscard]] std::optional<std::string> Read(std::string_view name) const override;
    [[nodiscard]] FileReader ReaderOf(std::string name) const override;

    // False after `Unload`.
    [[nodiscard]] bool IsValid() const { return Held() != nullptr; }
    // Lets go of the file; nothing new loads from it afterwards. With `unloadLoadedAssets` the bundle also lets go of
    // the assets that it has loaded, each of which then ends with its last user. On the main thread; a read on a worker
    // meanwhile ends as it would have before.
    void Unload(bool unloadLoadedAssets);

private:
    [[nodiscard]] std::shared_ptr<Archive> Held() const;

    // A worker may be reading while the main thread lets go of it.
    mutable std::mutex holding;
    std::shared_ptr<Archive> archive;
    std::vector<std::string> names;
};

// Which bundles each bundle needs: the one asset of the manifest bundle. Bundle names are in lower case.
class BundleManifest {
public:
    using Table = std::map<std::string, std::vector<std::string>, std::less<>>;

    explicit BundleManifest(Table table) : dependencies(std::move(table)) {}

    // The file is a JSON object from each bundle's name to the array of its direct dependencies.
    [[nodiscard]] static std::shared_ptr<BundleManifest> Decode(std::string_view name, std::string bytes);
    [[nodiscard]] std::string Encode() const;

    // Both are empty for an unknown bundle.
    [[nodiscard]] std::vector<std::string> DirectDependencies(std::string_view bundle) const;
    // Each once, and after those that it needs. A bundle on a cycle is among its own dependencies.
    [[nodiscard]] std::vector<std::string> AllDependencies(std::string_view bundle) const;
    // Whether the bundle, or anything that it needs, depends on itself.
    [[nodiscard]] bool HasCycle(std::string_view bundle) const;

private:
    Table dependencies;
};

}  // namespace tessaly::engine
