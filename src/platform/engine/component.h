#pragma once

#include <memory>
#include <string_view>

#include "platform/base/json.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace tessaly::engine {

class SceneObject;

// A piece of behaviour on a scene object. The engine calls its hooks on the main thread, components in the order of
// their creation, and logs what a hook throws. The components of a template get no calls except `Configure`.
class Component : public Object {
public:
    // Not available in the constructor.
    [[nodiscard]] SceneObject& Owner() const { return *owner; }

    // The routine is stopped when the component is destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);

protected:
    Component() = default;
    Component(const Component& other) : Object(other) {}

    // Takes the component's entry in a template file.
    virtual void Configure(const Json& /*properties*/) {}
    // As soon as it is in the world, active or not. In a clone, all of its siblings exist by then.
    virtual void OnCreate() {}
    // Once, before its first frame.
    virtual void OnStart() {}
    // These three come only while its object is active in the hierarchy.
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnActiveChanged(bool /*active*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    // A text message that was sent to its object by name.
    virtual void OnMessage(std::string_view /*method*/, std::string_view /*text*/) {}
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class World;

    SceneObject* owner = nullptr;
    std::unique_ptr<Component> (*clone)(const Component&) = nullptr;
    bool started = false;
};

}  // namespace tessaly::engine
