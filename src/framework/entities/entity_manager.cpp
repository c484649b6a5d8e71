/*
 * Holds the live entities in a table under the ids of their scene objects, and moves each from its
 * pool to the table and back. Recycle pools an entity at once or parks it among the leavers.
 * Update parks those whose scene object has gone, pools all that are parked, and then raises the
 * frame event.
 */
#include "framework/entities/entity_manager.h"

#include <any>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/assets/assets_manager.h"
#include "framework/core/app.h"
#include "framework/entities/entity.h"
#include "framework/pools/object_pool_manager.h"
#include "platform/engine/scene_object.h"

namespace tessaly {

std::vector<IEntity*> IEntityManager::GetEntities(std::string_view name) const {
    std::vector<IEntity*> named;
    GetEntities(name, named);
    return named;
}

void BaseEntityManager::Initialize() {
    auto* assets = App::GetSystem<IAssetsManager>();
    auto* pools = App::GetSystem<IObjectPoolManager>();
    // Neither pointer is stored before both are known, so after a throw Create still returns null.
    if (!assets || !pools) throw std::logic_error("entities need the asset system and the pool system");
    assetsManager = assets;
    objectPoolManager = pools;
    updating = true;
}

void BaseEntityManager::Update(float deltaTime) {
    for (auto entry = entities.begin(); entry != entities.end();) {
        if (entry->second.entity->EntitySceneObject() != nullptr) {
            ++entry;
        } else {
            // Taken out by iterator, as the entity's own id is kNoID by now and would find
            // nothing. The iterator moves on before its node leaves the map.
            leaving.push_back(std::move(entities.extract(entry++).mapped()));
        }
    }
    // Pooling can run entity hooks that change the table, so it waits until the walk is over. A
    // pause holds back the event only, not this.
    PoolLeavers();
    if (updating) onUpdateEvent.Raise(deltaTime);
}

void BaseEntityManager::Terminate() {
    assetsManager = nullptr;
    objectPoolManager = nullptr;
    onUpdateEvent.Clear();
    entities.clear();
    leaving.clear();
}

IEntity* BaseEntityManager::Create(EntityClass type, std::optional<std::string_view> abName, std::string_view resPath,
                                   const std::any& data) {
    if (assetsManager == nullptr) return nullptr;
    Entry entry{type.take(*objectPoolManager), type};
    auto* object = abName ? assetsManager->Instantiate<engine::SceneObject>(*abName, resPath)
                          : assetsManager->Instantiate<engine::SceneObject>(resPath);
    if (object == nullptr) {
        Pool(std::move(entry));
        return nullptr;
    }
    // The entity is not in the table while its first hooks run, so a lookup by id or name does not
    // find it yet.
    entry.entity->Initialize(*object, data);
    return entities.emplace(object->InstanceId(), std::move(entry)).first->second.entity.get();
}

void BaseEntityManager::Recycle(IEntity& entity, bool atOnce) {
    // Compares the object and not just the id, so an entity that has already left the table is
    // ignored.
    if (Find(entity.ID()) != &entity) return;
    Entry entry = std::move(entities.extract(entity.ID()).mapped());
    atOnce ? Pool(std::move(entry)) : leaving.push_back(std::move(entry));
}

void BaseEntityManager::PoolLeavers() {
    // Works on a list of its own: an entity that a hook recycles meanwhile goes to the emptied
    // member and waits for the next update.
    for (Entry& entry : std::exchange(leaving, {})) Pool(std::move(entry));
}

void BaseEntityManager::Clear() {
    // The table is emptied first, so when Reset destroys an entity, the recycling it asks for
    // finds nothing and the entity is not pooled twice.
    for (auto& [id, entry] : std::exchange(entities, {})) Pool(std::move(entry));
}

IEntity* BaseEntityManager::Find(int entityID) const {
    const auto found = entities.find(entityID);
    return found == entities.end() ? nullptr : found->second.entity.get();
}

void BaseEntityManager::GetEntities(std::string_view name, std::vector<IEntity*>& named) const {
    // The map runs by rising id, which is oldest first as long as newer scene objects get higher
    // ids.
    for (const auto& [id, entry] : entities) {
        if (entry.entity->Name() == name) named.push_back(entry.entity.get());
    }
}

}  // namespace tessaly
