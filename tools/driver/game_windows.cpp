// The windows of the launch, the notices and the ads, with their sample data.

#include "driver/catalog.h"

namespace tessaly::driver {

WindowTable GameWindows() {
    return {};
}

}  // namespace tessaly::driver
