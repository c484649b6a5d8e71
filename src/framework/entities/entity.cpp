/*
 * Ties a pooled entity to one scene object for one life at a time. Initialize begins the life,
 * Destroy ends it and asks the entity manager to take the entity back, and Reset makes it ready
 * for the next one.
 */
#include "framework/entities/entity.h"

#include <any>
#include <string>
#include <utility>

#include "framework/core/app.h"
#include "framework/entities/entity_manager.h"
#include "framework/timers/time_manager.h"

namespace tessaly {

void BaseEntity::SetName(std::string value) {
    name = std::move(value);
    if (object) object->SetName(name);
}

void BaseEntity::Initialize(engine::SceneObject& sceneObject, const std::any& data) {
    object = &sceneObject;
    name = sceneObject.Name();
    destroyed = false;
    OnInitialize(data);
    if (Active()) OnEnable();
}

void BaseEntity::SetActive(bool active) {
    if (!object || active == Active()) return;
    object->SetActive(active);
    active ? OnEnable() : OnDisable();
}

void BaseEntity::AssignActive(bool active) {
    if (!object || active == Active()) return;
    active ? OnEnable() : OnDisable();
    // Checked again, since the hook may have destroyed the scene object.
    if (object) object->SetActive(active);
}

void BaseEntity::OnDestroy() {
    // The class asked for is BaseEntity, never the entity's own, so pooling waits for the
    // manager's next update and Destroy can finish on a live object.
    if (auto* entities = App::GetSystem<IEntityManager>()) entities->RecycleEntity<BaseEntity>(this);
}

void BaseEntity::Destroy() {
    // The flag is set before any hook runs, so a hook that calls Destroy again changes nothing.
    if (!object || std::exchange(destroyed, true)) return;
    const engine::Ref<engine::SceneObject> doomed = object;
    if (Active()) OnDisable();
    if (doomed) doomed->Destroy();
    OnDestroy();
}

void BaseEntity::Destroy(float time) {
    TimeManager::Start(time, life.Guard([this] { Destroy(); }));
}

void BaseEntity::Reset() {
    if (object && !destroyed) Destroy();
    // Cuts off a delayed Destroy from this life, which would otherwise end the entity's next one.
    life.Renew();
    object = nullptr;
    name.clear();
}

}  // namespace tessaly
