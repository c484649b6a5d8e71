#pragma once

#include <any>
#include <string>

#include "framework/pools/object_pool.h"
#include "platform/base/lifetime.h"
#include "platform/engine/scene_object.h"

namespace tessaly {

// A pooled object that stands for one scene object: it gives it an id, a name, hooks and a delayed end.
class IEntity : public IPoolObject {
public:
    static constexpr int kNoID = -1;

    // The scene object's id, or kNoID without one.
    [[nodiscard]] virtual int ID() const = 0;
    [[nodiscard]] virtual bool Active() const = 0;
    // Null while it is pooled. A scene object is its own transform.
    [[nodiscard]] virtual engine::SceneObject* EntitySceneObject() const = 0;
    [[nodiscard]] engine::SceneObject* EntityTransform() const { return EntitySceneObject(); }
    [[nodiscard]] virtual const std::string& Name() const = 0;

    virtual void Initialize(engine::SceneObject& sceneObject, const std::any& data) = 0;
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void SetActive(bool active) = 0;
    virtual void Destroy() = 0;
    // After so many seconds of scaled time, unless it has been recycled by then.
    virtual void Destroy(float time) = 0;
};

class BaseEntity : public IEntity {
public:
    [[nodiscard]] int ID() const final { return object ? object->InstanceId() : kNoID; }
    [[nodiscard]] bool Active() const final { return object && object->ActiveSelf(); }
    [[nodiscard]] engine::SceneObject* EntitySceneObject() const final { return object.Get(); }
    [[nodiscard]] const std::string& Name() const final { return name; }
    // Renames the scene object too.
    void SetName(std::string value);

    void Initialize(engine::SceneObject& sceneObject, const std::any& data) final;
    // Both do nothing without a change. The first runs the hook after the change, the second before it.
    void SetActive(bool active) final;
    void AssignActive(bool active);

    // Nothing calls this by itself: hand it to IEntityManager::EnableUpdate.
    virtual void Update(float /*deltaTime*/) {}
    // Takes the entity out of the entity system, so an override calls it.
    void OnDestroy() override;
    // Its hooks run once in each life.
    void Destroy() override;
    void Destroy(float time) override;
    void Reset() override;

protected:
    virtual void OnInitialize(const std::any& data) = 0;

private:
    engine::Ref<engine::SceneObject> object;
    std::string name;
    bool destroyed = false;
    Lifetime life;
};

}  // namespace tessaly
