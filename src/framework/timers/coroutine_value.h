#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "framework/core/async_operation.h"
#include "platform/engine/workers.h"

namespace tessaly {

template <class T>
class CoroutineValue final : public Completion<T> {
public:
    [[nodiscard]] const T& Value() const { return this->Get(); }
    void SetValue(T value) { this->Complete(std::move(value)); }
};

namespace CoroutineTaskExtension {

// Runs `work` on a background worker. The value completes with its result, which is 0 for work that has none. When the
// work throws, that is logged and the value completes with its type's default.
template <class F>
[[nodiscard]] auto StartNew(F work) {
    if constexpr (std::is_void_v<std::invoke_result_t<F&>>) {
        return StartNew([work = std::move(work)]() mutable {
            work();
            return 0;
        });
    } else {
        auto value = std::make_shared<CoroutineValue<std::invoke_result_t<F&>>>();
        engine::Workers().Run([value, work = std::move(work)]() mutable {
            try {
                value->SetValue(work());
            } catch (...) {
                value->SetValue({});
                throw;  // The pool logs it.
            }
        });
        return value;
    }
}

}  // namespace CoroutineTaskExtension
}  // namespace tessaly
