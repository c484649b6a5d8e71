#pragma once

#include "platform/base/lifetime.h"

namespace tessaly::toolkit {

// A pointer to an element that turns null when the element is disposed of or destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* element) : target(element) {  // NOLINT(google-explicit-constructor): stands in for a pointer
        if (element != nullptr) alive = element->Watch();
    }

    [[nodiscard]] T* Get() const { return alive.expired() ? nullptr : target; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* target = nullptr;
    Lifetime::Token alive;
};

}  // namespace tessaly::toolkit
