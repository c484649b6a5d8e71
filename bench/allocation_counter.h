#pragma once

#include <cstddef>

namespace tessaly {

// Counts the calls of operator new that this thread makes while the counter lives.
class AllocationCounter {
public:
    AllocationCounter();

    [[nodiscard]] std::size_t Count() const;

    // Enters the count among the figures, as "Allocations in <what>" with the target of none.
    void ExpectNone(const char* what) const;

private:
    std::size_t start;
};

}  // namespace tessaly
