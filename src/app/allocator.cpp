#include "app/allocator.h"

#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tessaly {

void TuneAllocator() {
#ifdef __GLIBC__
    // Left to itself the allocator keeps the megabytes in which pictures were decoded for the rest of the run.
    constexpr int kLargeBlock = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

}  // namespace tessaly
