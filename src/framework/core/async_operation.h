#pragma once

#include <atomic>
#include <utility>

#include "platform/engine/routine.h"

namespace tessaly {

// The base of everything that a routine waits on for one value. Setting the value, even to none, completes it for
// good. A worker may set it, once, while the main thread polls.
template <class T>
class Completion : public engine::YieldInstruction {
public:
    [[nodiscard]] bool keepWaiting() const final { return !completed.load(std::memory_order_acquire); }

protected:
    [[nodiscard]] const T& Get() const { return value; }

    void Complete(T result) {
        value = std::move(result);
        completed.store(true, std::memory_order_release);
    }

private:
    T value{};
    std::atomic<bool> completed = false;
};

template <class T>
class AsyncOperation final : public Completion<T> {
public:
    [[nodiscard]] const T& Result() const { return this->Get(); }
    void SetResult(T result) { this->Complete(std::move(result)); }
};

}  // namespace tessaly
