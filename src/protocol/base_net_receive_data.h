#pragma once

#include "platform/base/record.h"

namespace tessaly {

// What every reply of the game server holds.
struct BaseNetReceiveData {
    static constexpr int kNothingToDeliver = -2;
    static constexpr int kVersionOutdated = 306;

    int error = 0;

    [[nodiscard]] bool Success() const { return error == 0; }

    void Fields(RecordIo& io) { io("error", error); }
};

}  // namespace tessaly
