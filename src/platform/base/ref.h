#pragma once

#include "platform/base/lifetime.h"

namespace tessaly {

// A pointer that turns null when its target ends. `T` has a `Watch()` that answers a token which expires then.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : target(object) {  // NOLINT(google-explicit-constructor): stands in for a pointer
        if (object != nullptr) alive = object->Watch();
    }

    [[nodiscard]] T* Get() const { return alive.expired() ? nullptr : target; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* target = nullptr;
    Lifetime::Token alive;
};

}  // namespace tessaly
