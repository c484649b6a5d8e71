/*
 * Finds assets in the built-in resources or in bundles, which are cached in assetBundles under
 * lower-case names. The blocking path opens a bundle by recursion through its dependencies. The
 * asynchronous path goes from WithBundle to LoadAfterDependencies, OpenAsync and OnOpened, and
 * loadingAssetBundle collects the callbacks that wait for the same name. Both paths take
 * dependencies and the cycle check from the manifest, so Initialize has to run before they can
 * follow any.
 */
#include "framework/assets/asset_manager.h"

#include <fmt/core.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/assets/asset_path.h"
#include "framework/assets/assets_manager.h"
#include "framework/core/log_util.h"
#include "framework/timers/coroutine_util.h"
#include "platform/base/text.h"
#include "platform/engine/asset_source.h"
#include "platform/engine/bundle.h"
#include "platform/engine/routine.h"

namespace tessaly {
namespace {

std::string_view FileNameOf(std::string_view path) {
    // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole text is
    // kept. "a/b.png" gives "b.png".
    return path.substr(path.find_last_of("/\\") + 1);
}

std::string BundleFile(std::string_view name) {
    return fmt::format("{}/{}", AssetPath::AssetBundlePath(), name);
}

void LogBundleLoaded(std::string_view name) {
    LogUtil::Log(fmt::format("AB包{}加载成功", name));
}

void LogBundleFailed(std::string_view nameOrPath) {
    LogUtil::LogError(fmt::format("AB包{}加载失败", nameOrPath));
}

std::string MissingResource(std::string_view resPath) {
    return fmt::format("资源{}不存在,请检查配置或资源", resPath);
}

std::string MissingInBundle(std::string_view resPath, std::string_view abName) {
    return fmt::format("{}不存在，AB包名字为{},请检查配置或资源", resPath, abName);
}

// Runs `load` in the next frame and hands its asset on; `ifMissing` is logged when there is none.
void LoadNextFrame(std::function<std::shared_ptr<void>()> load, std::string ifMissing,
                   std::function<void(std::shared_ptr<void>)> callback) {
    engine::PendingLoad<void>::Start(
        std::move(load),
        [ifMissing = std::move(ifMissing), callback = std::move(callback)](const std::shared_ptr<void>& asset) {
            if (!asset) LogUtil::LogError(ifMissing);
            // Called with null as well, so that a request built on this load still completes.
            callback(asset);
        });
}

// Shared between a routine that waits for dependencies and their callbacks. It lives on the heap
// because the routine stops waiting at the first failure, and later callbacks still write to it.
struct DependencyCount {
    std::size_t loaded = 0;
    bool failed = false;
};

}  // namespace

void BaseAssetManager::Initialize() {
    // The manifest bundle is named like the folder that it lies in.
    const std::string path = BundleFile(FileNameOf(AssetPath::AssetBundlePath()));
    const auto bundle = engine::Bundle::Open(path);
    // front() needs at least one name, so an empty bundle is treated like one that did not open.
    const bool hasAssets = bundle && !bundle->AssetNames().empty();
    const auto manifest = hasAssets ? bundle->Load<engine::BundleManifest>(bundle->AssetNames().front()) : nullptr;
    if (!manifest) throw std::runtime_error("the bundle manifest cannot be read: " + path);
    assetBundleManifest = *manifest;
}

IAssetsManager::AnyAsset BaseAssetManager::LoadAsset(const Query& query) {
    if (!query.abName) {
        AnyAsset asset = query.load(engine::Resources(), query.resPath);
        if (!asset) LogUtil::LogError(MissingResource(query.resPath));
        return asset;
    }

    const auto cached = assetBundles.find(ToLower(*query.abName));
    // The cache needs the lower-case name, while LoadAssetBundle converts the name itself.
    const BundlePtr bundle = cached == assetBundles.end() ? LoadAssetBundle(*query.abName) : cached->second;
    if (!bundle) LogUtil::LogError(fmt::format("AB包{}不存在，请检查配置或资源", *query.abName));
    // An unloaded bundle can still be in the cache, so a pointer that is not null does not prove
    // that it can be used.
    if (!bundle || !bundle->IsValid()) return nullptr;

    AnyAsset asset = query.load(*bundle, FileNameOf(query.resPath));
    if (!asset) LogUtil::LogError(MissingInBundle(query.resPath, *query.abName));
    return asset;
}

void BaseAssetManager::LoadAssetAsync(const Query& query, std::function<void(AnyAsset)> callback) {
    if (!query.abName) {
        // The path is copied into a string because the query only views its text, which may be
        // gone by the next frame.
        LoadNextFrame(
            [load = query.load, path = std::string(query.resPath)] { return load(engine::Resources(), path); },
            MissingResource(query.resPath), std::move(callback));
        return;
    }

    const auto loadFrom = [load = query.load, file = std::string(FileNameOf(query.resPath)),
                           ifMissing = "资源" + MissingInBundle(query.resPath, *query.abName)](
                              const BundlePtr& bundle, std::function<void(AnyAsset)> done) {
        // The copy of the pointer keeps the bundle object alive until the next frame. Validity is
        // tested only then, since the bundle may be unloaded in between.
        LoadNextFrame([=] { return bundle->IsValid() ? load(*bundle, file) : nullptr; }, ifMissing, std::move(done));
    };
    // A bundle that was unloaded but is still cached is asked all the same: it has no asset, which is logged.
    const std::string name = ToLower(*query.abName);
    if (const auto cached = assetBundles.find(name); cached != assetBundles.end()) {
        return loadFrom(cached->second, std::move(callback));
    }
    WithBundle(name, [loadFrom, callback = std::move(callback)](const BundlePtr& bundle) {
        if (!bundle) return callback(nullptr);  // The bundle's own load has logged why.
        loadFrom(bundle, callback);
    });
}

std::shared_ptr<engine::Bundle> BaseAssetManager::LoadAssetBundle(std::string_view abName) {
    const std::string name = ToLower(abName);
    // This must come before the recursion. A bundle enters the cache only after its dependencies
    // have been handled, so within a cycle no call would find a cached name and stop.
    if (RefuseCycle(name)) return nullptr;
    for (const std::string& dependency : assetBundleManifest.DirectDependencies(name)) {
        // The result is ignored on purpose of the contract: a dependency that fails has logged it
        // in its own call, and this bundle is opened all the same.
        if (!assetBundles.contains(dependency)) LoadAssetBundle(dependency);
    }

    // An entry that was unloaded is not opened again here; it fails the check below until
    // ReleaseAssetBundle removes it.
    const auto cached = assetBundles.find(name);
    BundlePtr bundle = cached == assetBundles.end() ? engine::Bundle::Open(BundleFile(name)) : cached->second;
    if (!bundle || !bundle->IsValid()) {
        LogBundleFailed(BundleFile(name));
        return nullptr;
    }
    LogBundleLoaded(name);
    assetBundles.try_emplace(name, bundle);
    return bundle;
}

std::shared_ptr<AssetRequest<engine::Bundle>> BaseAssetManager::LoadAssetBundleAsync(std::string_view abName) {
    auto request = std::make_shared<AssetRequest<engine::Bundle>>();
    // The callback shares ownership of the request, so the request can be completed even if the
    // caller has dropped it.
    WithBundle(ToLower(abName), [request](const BundlePtr& bundle) { request->SetAsset(bundle); });
    return request;
}

bool BaseAssetManager::RefuseCycle(const std::string& name) const {
    const bool cyclic = assetBundleManifest.HasCycle(name);
    if (cyclic) LogUtil::LogError(fmt::format("AB包{}存在循环依赖，拒绝加载", name));
    return cyclic;
}

void BaseAssetManager::WithBundle(const std::string& name, BundleCallback callback) {
    if (const auto cached = assetBundles.find(name); cached != assetBundles.end()) {
        callback(cached->second->IsValid() ? cached->second : nullptr);
    } else if (RefuseCycle(name)) {
        callback(nullptr);
    } else {
        CoroutineUtil::StartCoroutine(LoadAfterDependencies(name, std::move(callback)));
    }
}

// Both parameters are taken by value because the routine outlives the call that starts it;
// references could dangle after the first wait.
engine::Routine BaseAssetManager::LoadAfterDependencies(std::string name, BundleCallback callback) {
    const std::vector<std::string> dependencies = assetBundleManifest.DirectDependencies(name);
    const auto count = std::make_shared<DependencyCount>();
    for (const std::string& dependency : dependencies) {
        // For a cached dependency the callback runs before WithBundle returns. If all of them are
        // cached, the loop below ends without waiting a frame.
        WithBundle(dependency, [count, dependency](const BundlePtr& bundle) {
            if (bundle) {
                ++count->loaded;
            } else {
                LogUtil::LogError("依赖加载失败 , 依赖名 " + dependency);
                count->failed = true;
            }
        });
    }
    while (!count->failed && count->loaded < dependencies.size()) co_await engine::NextFrame();
    // Reached after a failure too. With three dependencies, the wait ends when loaded is 3 or as
    // soon as one has failed, even if another is still loading.
    OpenAsync(name, std::move(callback));
}

void BaseAssetManager::OpenAsync(const std::string& name, BundleCallback callback) {
    // Another load may have ended while this one waited for the dependencies.
    if (assetBundles.contains(name)) return WithBundle(name, std::move(callback));

    auto& waiting = loadingAssetBundle[name];
    waiting.push_back(std::move(callback));
    // The first callback for a name starts the open. If the size is 2 or more, an open is already
    // under way, and OnOpened will answer this callback with the others.
    if (waiting.size() > 1) return;
    engine::Bundle::OpenAsync(BundleFile(name),
                              lifetime.Guard([this, name](BundlePtr bundle) { OnOpened(name, std::move(bundle)); }));
}

void BaseAssetManager::OnOpened(const std::string& name, BundlePtr bundle) {
    if (bundle) {
        LogBundleLoaded(name);
        // try_emplace leaves an existing entry alone, so every waiting callback gets the bundle
        // that is in the cache.
        bundle = assetBundles.try_emplace(name, bundle).first->second;  // A blocking load may have come first.
    } else {
        LogBundleFailed(name);
    }
    // The list leaves the map before any callback runs. A callback may ask for the same name
    // again, and after a failure that begins a new list instead of growing the one being walked.
    // The entry exists because OpenAsync queues a callback before it opens the bundle.
    const auto waiting = loadingAssetBundle.extract(name);
    for (const BundleCallback& callback : waiting.mapped()) callback(bundle);
}

void BaseAssetManager::ReleaseAssetBundle(std::string_view abName, bool unloadAllLoadedObjects) {
    const std::string name = ToLower(abName);
    // Unload looks the name up as given, so it needs the lower-case form. It also has to come
    // before the erase, which removes the entry that it searches for.
    Unload(name, unloadAllLoadedObjects);
    assetBundles.erase(name);
}

void BaseAssetManager::Unload(std::string_view abName, bool unloadAllLoadedObjects) {
    const auto cached = assetBundles.find(abName);
    if (cached != assetBundles.end()) cached->second->Unload(unloadAllLoadedObjects);
}

void BaseAssetManager::Clear() {
    // Only cached bundles are unloaded. A load that is under way stays in loadingAssetBundle, and
    // OnOpened caches its bundle afterwards.
    for (const auto& [name, bundle] : assetBundles) bundle->Unload(true);
    assetBundles.clear();
}

}  // namespace tessaly
