/*
 * Replaces the global operator new and delete so that each thread tallies its own allocations, and
 * a counter reports how far its thread's tally has moved since it was built.
 */
#include "allocation_counter.h"

#include <cstdlib>
#include <new>
#include <string>

#include "figures.h"

namespace {
thread_local std::size_t allocations = 0;
}

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    // malloc(0) may return null, which would pass for exhausted memory, so an empty request takes
    // one byte.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace tessaly {

AllocationCounter::AllocationCounter() : start(allocations) {}

std::size_t AllocationCounter::Count() const {
    return allocations - start;
}

void AllocationCounter::ExpectNone(const char* what) const {
    const std::size_t count = Count();
    figures::ReportNone(std::string("Allocations in ") + what, count);
}

}  // namespace tessaly
