#pragma once

#include <any>
#include <concepts>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/core/system.h"
#include "framework/entities/entity.h"
#include "framework/pools/object_pool.h"
#include "framework/pools/object_pool_manager.h"
#include "platform/base/delegate.h"

namespace tessaly {

class IAssetsManager;

// Makes entities from templates, owns the live ones, and hands them back to the pools of their classes. A pointer to an
// entity is good until that entity is recycled. Main thread only.
class IEntityManager : public ISystem {
public:
    using UpdateAction = Delegate<void(float)>;

    // From a template in a bundle, and from a built-in one. Null when it cannot be instantiated.
    template <std::derived_from<IEntity> T>
    T* CreatEntity(std::string_view abName, std::string_view resPath, const std::any& data = {}) {
        return static_cast<T*>(Create(EntityClass::Of<T>(), abName, resPath, data));
    }

    template <std::derived_from<IEntity> T>
    T* CreateEntity(std::string_view resPath, const std::any& data = {}) {
        return static_cast<T*>(Create(EntityClass::Of<T>(), std::nullopt, resPath, data));
    }

    // Takes the entity out of the table. When `T` is its own class it is reset and pooled at once, and else in the next
    // update. One that is not in the table is ignored.
    template <std::derived_from<IEntity> T>
    void RecycleEntity(T* obj) {
        if (obj != nullptr) Recycle(*obj, typeid(*obj) == typeid(T));
    }

    // Null when there is none, or when it is no `T`.
    template <std::derived_from<IEntity> T>
    [[nodiscard]] T* GetEntity(int entityID) const {
        return dynamic_cast<T*>(Find(entityID));
    }

    // Only the oldest entity of that name is considered.
    template <std::derived_from<IEntity> T>
    [[nodiscard]] T* GetEntity(std::string_view name) const {
        const std::vector<IEntity*> named = GetEntities(name);
        return named.empty() ? nullptr : dynamic_cast<T*>(named.front());
    }

    // Oldest first. The second form appends to the list.
    [[nodiscard]] std::vector<IEntity*> GetEntities(std::string_view name) const;
    virtual void GetEntities(std::string_view name, std::vector<IEntity*>& named) const = 0;

    virtual void ResumeUpdate() = 0;
    virtual void PauseUpdate() = 0;
    // The action gets the unscaled frame time in every update, until it is disabled.
    virtual void EnableUpdate(UpdateAction updateAction) = 0;
    virtual void DisableUpdate(const UpdateAction& updateAction) = 0;

    // Recycles every entity.
    virtual void Clear() = 0;

protected:
    // The way to and from the pool of one class.
    struct EntityClass {
        std::unique_ptr<IEntity> (*take)(IObjectPoolManager& pools);
        void (*giveBack)(IObjectPoolManager& pools, std::unique_ptr<IEntity> entity);

        template <class T>
        [[nodiscard]] static EntityClass Of() {
            return {[](IObjectPoolManager& pools) -> std::unique_ptr<IEntity> {
                        pools.CreateObjectPool<ObjectPool<T>>();
                        return pools.Get<T>();
                    },
                    [](IObjectPoolManager& pools, std::unique_ptr<IEntity> entity) {
                        pools.CreateObjectPool<ObjectPool<T>>();
                        pools.Recycle<T>(std::unique_ptr<T>(static_cast<T*>(entity.release())));
                    }};
        }
    };

    virtual IEntity* Create(EntityClass type, std::optional<std::string_view> abName, std::string_view resPath,
                            const std::any& data) = 0;
    virtual void Recycle(IEntity& entity, bool atOnce) = 0;
    [[nodiscard]] virtual IEntity* Find(int entityID) const = 0;
};

// A subclass gives it a name. An entity whose scene object has ended, with its scene for example, is recycled too.
class BaseEntityManager : public IEntityManager {
public:
    using IEntityManager::GetEntities;

    void GetEntities(std::string_view name, std::vector<IEntity*>& named) const override;
    void ResumeUpdate() override { updating = true; }
    void PauseUpdate() override { updating = false; }
    void EnableUpdate(UpdateAction updateAction) override { onUpdateEvent.Add(std::move(updateAction)); }
    void DisableUpdate(const UpdateAction& updateAction) override { onUpdateEvent.Remove(updateAction); }
    void Clear() override;

    [[nodiscard]] int Priority() const override { return 6; }
    // Throws std::logic_error without the asset and the pool system.
    void Initialize() override;
    void Update(float deltaTime) override;
    // Runs no hooks, and leaves the scene objects.
    void Terminate() override;

protected:
    IEntity* Create(EntityClass type, std::optional<std::string_view> abName, std::string_view resPath,
                    const std::any& data) override;
    void Recycle(IEntity& entity, bool atOnce) override;
    [[nodiscard]] IEntity* Find(int entityID) const override;

private:
    struct Entry {
        std::unique_ptr<IEntity> entity;
        EntityClass type;
    };

    void Pool(Entry entry) { entry.type.giveBack(*objectPoolManager, std::move(entry.entity)); }
    void PoolLeavers();

    bool updating = false;
    std::map<int, Entry> entities;
    std::vector<Entry> leaving;  // Out of the table, but their own code may still be running.
    IAssetsManager* assetsManager = nullptr;
    IObjectPoolManager* objectPoolManager = nullptr;
    Event<float> onUpdateEvent;
};

}  // namespace tessaly
