// The windows of the cash-out and the membership, with their sample data.

#include "driver/catalog.h"

namespace tessaly::driver {

WindowTable CashWindows() {
    return {};
}

}  // namespace tessaly::driver
