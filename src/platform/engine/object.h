#pragma once

#include <memory>

#include "platform/base/lifetime.h"
#include "platform/base/ref.h"

namespace tessaly::engine {

// The base of scene objects and components: it gives them an id, and lets a `Ref` notice their destruction.
class Object {
public:
    virtual ~Object() = default;
    Object& operator=(const Object&) = delete;

    // Unique among the objects of one engine.
    [[nodiscard]] int InstanceId() const { return instanceId; }
    [[nodiscard]] bool IsDestroyed() const { return !alive; }
    [[nodiscard]] Lifetime::Token Watch() const { return alive; }

protected:
    Object();
    // A copy is a new object.
    Object(const Object& /*other*/) : Object() {}

    void MarkDestroyed() { alive.reset(); }

private:
    int instanceId;
    std::shared_ptr<const bool> alive = std::make_shared<const bool>(true);
};

using tessaly::Ref;

}  // namespace tessaly::engine
