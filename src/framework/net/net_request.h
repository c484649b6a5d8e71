#pragma once

#include <utility>

#include "framework/core/async_operation.h"

namespace tessaly {

// Lets a routine wait for a server's response.
template <class T>
class NetRequest final : public Completion<T> {
public:
    [[nodiscard]] const T& Response() const { return this->Get(); }
    void SetResponse(T response) { this->Complete(std::move(response)); }
};

}  // namespace tessaly
