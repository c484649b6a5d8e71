#pragma once

#include <memory>

namespace tessaly::engine {

// The base of scene objects and components: it gives them an id, and lets a `Ref` notice their destruction.
class Object {
public:
    virtual ~Object() = default;
    Object& operator=(const Object&) = delete;

    // Unique among the objects of one engine.
    [[nodiscard]] int InstanceId() const { return instanceId; }
    [[nodiscard]] bool IsDestroyed() const { return !alive; }

protected:
    Object();
    // A copy is a new object.
    Object(const Object& /*other*/) : Object() {}

    void MarkDestroyed() { alive.reset(); }

private:
    template <class T>
    friend class Ref;

    int instanceId;
    std::shared_ptr<const bool> alive = std::make_shared<const bool>(true);
};

// A pointer to a scene object or component that turns null when its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : target(object) {  // NOLINT(google-explicit-constructor): stands in for a pointer
        if (object) alive = static_cast<const Object*>(object)->alive;
    }

    [[nodiscard]] T* Get() const { return alive.expired() ? nullptr : target; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* target = nullptr;
    std::weak_ptr<const bool> alive;
};

}  // namespace tessaly::engine
