// The level screen and its pop-ups, with their sample data.

#include "driver/catalog.h"

namespace tessaly::driver {

WindowTable GameplayWindows() {
    return {};
}

}  // namespace tessaly::driver
