/*
 * Hands out the counter's next free id, going back to the first one before the int can overflow.
 */
#include "framework/timers/id_pool.h"

#include <limits>

namespace tessaly {

int IDPool::Get() {
    while (true) {
        if (curID == std::numeric_limits<int>::max()) curID = startID;
        const int candidate = curID++;
        if (usedID.insert(candidate).second) return candidate;
    }
}

}  // namespace tessaly
