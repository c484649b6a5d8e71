#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "framework/core/async_operation.h"
#include "framework/core/system.h"
#include "platform/engine/asset_source.h"
#include "platform/engine/bundle.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"

namespace tessaly {

// A load that a routine can wait for. After a failure it is done and has no asset.
template <class T, class Handle = std::shared_ptr<T>>
class AssetRequest final : public Completion<Handle> {
public:
    [[nodiscard]] const Handle& Asset() const { return this->Get(); }
    void SetAsset(Handle asset) { this->Complete(std::move(asset)); }
};

// The same for a clone, which belongs to the world.
template <class T>
using InstanceRequest = AssetRequest<T, engine::Ref<T>>;

// Loads assets from the built-in resources, by their path, and from bundles, by the bundle's name and the file name in
// `resPath`. A bundle is opened with its dependencies on first use, and cached under its name in lower case.
//
// Nothing throws for what is missing or is no `T`: that is logged, and the answer is null. Built-in resources load even
// before the system is initialized. Main thread only.
class IAssetsManager : public ISystem {
public:
    template <class T>
    [[nodiscard]] std::shared_ptr<T> Load(std::string_view resPath) {
        return std::static_pointer_cast<T>(LoadAsset({{}, resPath, &LoadFrom<T>}));
    }

    template <class T>
    [[nodiscard]] std::shared_ptr<T> Load(std::string_view abName, std::string_view resPath) {
        return std::static_pointer_cast<T>(LoadAsset({abName, resPath, &LoadFrom<T>}));
    }

    template <class T>
    [[nodiscard]] std::shared_ptr<AssetRequest<T>> LoadAsync(std::string_view resPath) {
        return Request<AssetRequest<T>>({{}, resPath, &LoadFrom<T>}, &Cast<T>);
    }

    template <class T>
    [[nodiscard]] std::shared_ptr<AssetRequest<T>> LoadAsync(std::string_view abName, std::string_view resPath) {
        return Request<AssetRequest<T>>({abName, resPath, &LoadFrom<T>}, &Cast<T>);
    }

    // These clone a template into the world. `T` is SceneObject, or a component that the template has.
    template <class T>
    T* Instantiate(std::string_view resPath) {
        return Clone<T>(Load<T>(resPath));
    }

    template <class T>
    T* Instantiate(std::string_view abName, std::string_view resPath) {
        return Clone<T>(Load<T>(abName, resPath));
    }

    template <class T>
    std::shared_ptr<InstanceRequest<T>> InstantiateAsync(std::string_view resPath) {
        return Request<InstanceRequest<T>>({{}, resPath, &LoadFrom<T>}, &Clone<T>);
    }

    template <class T>
    std::shared_ptr<InstanceRequest<T>> InstantiateAsync(std::string_view abName, std::string_view resPath) {
        return Request<InstanceRequest<T>>({abName, resPath, &LoadFrom<T>}, &Clone<T>);
    }

    // A dependency that fails does not fail the bundle. A bundle whose dependencies run in a cycle is refused.
    virtual std::shared_ptr<engine::Bundle> LoadAssetBundle(std::string_view abName) = 0;
    // Done at once for a cached bundle. Requests for one bundle share one load.
    virtual std::shared_ptr<AssetRequest<engine::Bundle>> LoadAssetBundleAsync(std::string_view abName) = 0;

    // Unloads the bundle and forgets it, so that the next use opens it again.
    virtual void ReleaseAssetBundle(std::string_view abName, bool unloadAllLoadedObjects) = 0;
    // Unloads the bundle but keeps its entry, so that nothing loads from it until it is released. The name must be in
    // lower case.
    virtual void Unload(std::string_view abName, bool unloadAllLoadedObjects) = 0;
    // Releases every bundle with its assets.
    virtual void Clear() = 0;

protected:
    using AnyAsset = std::shared_ptr<void>;

    struct Query {
        std::optional<std::string_view> abName;  // None for a built-in resource.
        std::string_view resPath;
        AnyAsset (*load)(engine::AssetSource& source, std::string_view name);
    };

    virtual AnyAsset LoadAsset(const Query& query) = 0;
    virtual void LoadAssetAsync(const Query& query, std::function<void(AnyAsset)> callback) = 0;

private:
    template <class T>
    static AnyAsset LoadFrom(engine::AssetSource& source, std::string_view name) {
        return source.Load<T>(name);
    }

    template <class T>
    static std::shared_ptr<T> Cast(const AnyAsset& asset) {
        return std::static_pointer_cast<T>(asset);
    }

    template <class T>
    static T* Clone(const AnyAsset& asset) {
        return asset ? &engine::MainWorld().Instantiate(*Cast<T>(asset)) : nullptr;
    }

    template <class R, class Convert>
    std::shared_ptr<R> Request(const Query& query, Convert convert) {
        auto request = std::make_shared<R>();
        LoadAssetAsync(query, [request, convert](const AnyAsset& asset) { request->SetAsset(convert(asset)); });
        return request;
    }
};

}  // namespace tessaly
