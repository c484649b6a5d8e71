#pragma once

#include "platform/base/record.h"

namespace tessaly {

// The most diamonds that a balance or a credit may name. Below half of int's range, so that a balance and a credit sum
// without overflow.
inline constexpr int kMostDiamonds = 1'000'000'000;
// The highest level that a reply may name.
inline constexpr int kLastLevel = 1'000'000;
// A count of the player's doings that a reply may name, such as videos watched or cash-outs made.
inline constexpr int kMostTimes = 1'000'000;

// What every reply of the game server holds. An error code is an integer: 0.4 is a bad reply, never a success.
struct BaseNetReceiveData {
    static constexpr int kNothingToDeliver = -2;
    static constexpr int kVersionOutdated = 306;

    int error = 0;

    [[nodiscard]] bool Success() const { return error == 0; }

    void Fields(RecordIo& io) { io("error", error); }
};

}  // namespace tessaly
