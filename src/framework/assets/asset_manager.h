#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/assets/assets_manager.h"
#include "platform/base/lifetime.h"
#include "platform/engine/bundle.h"
#include "platform/engine/routine.h"

namespace tessaly {

// The asset system, over the bundles in AssetPath::AssetBundlePath().
class BaseAssetManager : public IAssetsManager {
public:
    std::shared_ptr<engine::Bundle> LoadAssetBundle(std::string_view abName) override;
    std::shared_ptr<AssetRequest<engine::Bundle>> LoadAssetBundleAsync(std::string_view abName) override;
    void ReleaseAssetBundle(std::string_view abName, bool unloadAllLoadedObjects) override;
    void Unload(std::string_view abName, bool unloadAllLoadedObjects) override;
    void Clear() override;

    // Throws when the manifest cannot be read. Bundles then load without their dependencies.
    void Initialize() override;
    void Terminate() override { Clear(); }

protected:
    AnyAsset LoadAsset(const Query& query) override;
    void LoadAssetAsync(const Query& query, std::function<void(AnyAsset)> callback) override;

private:
    using BundlePtr = std::shared_ptr<engine::Bundle>;
    using BundleCallback = std::function<void(const BundlePtr&)>;

    // Bundle names are in lower case from here on.
    [[nodiscard]] bool RefuseCycle(const std::string& name) const;
    // Calls back at once with a cached bundle, or with null for one that is unloaded.
    void WithBundle(const std::string& name, BundleCallback callback);
    engine::Routine LoadAfterDependencies(std::string name, BundleCallback callback);
    void OpenAsync(const std::string& name, BundleCallback callback);
    void OnOpened(const std::string& name, BundlePtr bundle);

    engine::BundleManifest assetBundleManifest{engine::BundleManifest::Table{}};
    std::map<std::string, BundlePtr, std::less<>> assetBundles;
    std::map<std::string, std::vector<BundleCallback>> loadingAssetBundle;
    Lifetime lifetime;
};

class AssetManager final : public BaseAssetManager {
public:
    [[nodiscard]] std::string_view Name() const override { return "AssetManager"; }
    [[nodiscard]] int Priority() const override { return 2; }
};

}  // namespace tessaly
