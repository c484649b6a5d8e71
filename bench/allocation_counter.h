#pragma once

#include <cstddef>

namespace benchmark {
class State;
}

namespace tessaly {

// Counts the calls of operator new that this thread makes while the counter lives.
class AllocationCounter {
public:
    AllocationCounter();

    [[nodiscard]] std::size_t Count() const;

    // Adds the column "allocations" to the benchmark's row, and fails the row unless it is zero.
    void ExpectNone(benchmark::State& state) const;

private:
    std::size_t start;
};

}  // namespace tessaly
