#pragma once

#include <memory>

namespace tessaly {

// The statuses of a NetResult that the client itself gives meaning to. Any other is the server's HTTP status.
namespace NetStatus {
inline constexpr int kNotSent = 0;  // The request did not leave.
inline constexpr int kOk = 200;
inline constexpr int kNothingToDeliver = 204;
inline constexpr int kLocalFailure = 417;
}  // namespace NetStatus

// How a request ended. `T` is the reply record.
template <class T>
struct NetResult {
    // The very object that was published in the data store. It may be null, and may be present after a failure.
    std::shared_ptr<T> Data;
    int Status = NetStatus::kNotSent;
    // A reply came but could not be used: no record of its kind, a number out of range, or too large.
    bool Unusable = false;

    [[nodiscard]] bool Success() const { return Status == NetStatus::kOk && Data && Data->Success(); }
    // A usable reply came: the server has said whether it acted. Without one it may have acted or not.
    [[nodiscard]] bool Answered() const { return Status == NetStatus::kOk && Data && !Unusable; }
    // The request never left, so the server cannot have acted on it: it was dropped as the same path's second in one
    // tick, or its body could not be written.
    [[nodiscard]] bool NeverSent() const { return Status == NetStatus::kNotSent; }
};

}  // namespace tessaly
