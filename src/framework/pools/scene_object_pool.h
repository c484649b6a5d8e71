#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/assets/assets_manager.h"
#include "framework/core/app.h"
#include "framework/pools/object_pool.h"
#include "platform/base/type_name.h"
#include "platform/engine/asset_source.h"
#include "platform/engine/world.h"

namespace tessaly {

// Tells a scene-object pool where a component's template is.
struct ObjectPoolAssetAttribute {
    bool IsAssetBundle = false;
    std::string_view AssetBundleName;
    std::string_view Path;
};

// The attribute as a class declares it. It names the class, so that a derived class does not take its base's template:
//     static constexpr PoolAsset<AudioPlayer> kPoolAsset{{.Path = "Audio/AudioPlayer"}};
template <class T>
struct PoolAsset : ObjectPoolAssetAttribute {};

namespace pool_detail {

enum class Use { Game, Editor };

void LogMissingAttribute(std::string_view className);
void LogMissingTemplate(const ObjectPoolAssetAttribute& attribute);

// Whether `T` itself declares where its template is; a mark inherited from a base does not count.
template <class T>
concept HasOwnPoolAsset = std::is_same_v<std::remove_cv_t<decltype(T::kPoolAsset)>, PoolAsset<T>>;

// Clones components from a template and parks the idle ones under an inactive holder named "<T>Pool". An element is
// not reset when it comes back. Without a template it hands out only what has been recycled, and else null.
template <class T, Use kUse>
class ComponentPool final : public IObjectPool<T> {
public:
    ComponentPool() : loaded(LoadTemplate()), original(loaded.get()) {}
    explicit ComponentPool(T* templateComponent) : original(templateComponent) {}

    void Preload(int count) override {
        for (int i = 0; i < count; ++i) Recycle(Create());
    }

    [[nodiscard]] T* Get() override {
        while (!objs.empty()) {
            T* obj = objs.back().Get();
            objs.pop_back();
            if (obj == nullptr) continue;  // Destroyed while it was idle.
            if (kUse == Use::Game) obj->Owner().SetParent(nullptr);
            return obj;
        }
        return Create();
    }

    void Recycle(T* obj) override {
        if (obj == nullptr) return;
        obj->Owner().SetParent(objParent.Get());
        objs.emplace_back(obj);
    }

    // Destroys the holder with every idle element. The pool is not used afterwards.
    void Clear() override {
        objs.clear();
        if (!objParent) return;
        kUse == Use::Game ? objParent->Destroy() : objParent->DestroyNow();
    }

    [[nodiscard]] T* Create() {
        if (!original) return nullptr;
        T& clone = engine::MainWorld().Instantiate(*original);
        clone.Owner().SetActive(true);
        return &clone;
    }

private:
    static std::shared_ptr<T> LoadTemplate() {
        if constexpr (HasOwnPoolAsset<T>) {
            auto found = Load(T::kPoolAsset);
            if (!found) LogMissingTemplate(T::kPoolAsset);
            return found;
        } else {
            LogMissingAttribute(TypeName<T>());
            return nullptr;
        }
    }

    static std::shared_ptr<T> Load(const ObjectPoolAssetAttribute& asset) {
        if (kUse == Use::Editor) return engine::Resources().Load<T>(asset.Path);
        auto* assets = App::GetSystem<IAssetsManager>();
        if (assets == nullptr) return nullptr;
        return asset.IsAssetBundle ? assets->Load<T>(asset.AssetBundleName, asset.Path) : assets->Load<T>(asset.Path);
    }

    static engine::SceneObject* CreateHolder() {
        engine::SceneObject& holder = engine::MainWorld().Create(std::string(TypeName<T>()) + "Pool");
        holder.SetActive(false);
        if (kUse == Use::Game) holder.KeepAcrossScenes();
        return &holder;
    }

    std::vector<engine::Ref<T>> objs;
    std::shared_ptr<T> loaded;  // Keeps a template that came from the asset system.
    engine::Ref<T> original;
    engine::Ref<engine::SceneObject> objParent = CreateHolder();
};

}  // namespace pool_detail

template <class T>
using SceneObjectPool = pool_detail::ComponentPool<T, pool_detail::Use::Game>;

// For editing tools. Its template is always a built-in resource, its holder ends with the scene, Get leaves the element
// under the holder, and Clear destroys at once.
template <class T>
using EditorObjectPool = pool_detail::ComponentPool<T, pool_detail::Use::Editor>;

}  // namespace tessaly
