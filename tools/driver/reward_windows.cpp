// The windows of the rewards, the settings and the debug panel, with their sample data.

#include "driver/catalog.h"

namespace tessaly::driver {

WindowTable RewardWindows() {
    return {};
}

}  // namespace tessaly::driver
