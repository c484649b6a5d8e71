#pragma once

#include <memory>
#include <utility>

#include "platform/base/delegate.h"

namespace tessaly {

// A value that tells its observers when it becomes a different object.
template <class T>
class RxData {
public:
    // It may as well take a `const T&`.
    using Observer = Delegate<void(T&)>;

    [[nodiscard]] const std::shared_ptr<T>& GetData() const { return data; }

    // The object that is already held tells nobody, and neither does null. An observer that throws stops the rest; the
    // new value stays.
    void SetData(const std::shared_ptr<T>& value) {
        if (value == data) return;
        data = value;
        if (const auto published = data) onValueChanged.Raise(*published);
    }

    // Hands a published object to the preprocessor, which may change it, before SetData; the object that is already
    // held too.
    void Publish(const std::shared_ptr<T>& value) {
        if (preProcessor && value) preProcessor(*value);
        SetData(value);
    }

    // It replaces the earlier one.
    void SetPreProcessor(Observer value) { preProcessor = std::move(value); }

    // An observer is held once, and is not called with the current value.
    void SubScribe(Observer observer) { onValueChanged.AddUnique(std::move(observer)); }
    void Unsubscribe(const Observer& observer) { onValueChanged.Remove(observer); }

private:
    Event<T&> onValueChanged;
    Observer preProcessor;
    std::shared_ptr<T> data;
};

}  // namespace tessaly
