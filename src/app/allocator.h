#pragma once

namespace tessaly {

// Sets the C library's allocator up for a program that should stay small. Call it before any thread starts.
void TuneAllocator();

}  // namespace tessaly
