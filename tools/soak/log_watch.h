#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/log.h"

namespace tessaly::soak {

// Takes over the log while it lives. It keeps the last lines, and prints them if an exception ends it.
class LogWatch {
public:
    // An error that holds one of these texts is no fault.
    explicit LogWatch(std::vector<std::string_view> expectedErrors = {});
    ~LogWatch();

    // Throws std::runtime_error once the game has logged any other error.
    void CheckErrors() const;

private:
    void Take(Log::Level level, std::string_view line);

    const std::vector<std::string_view> expected;
    mutable std::mutex mutex;  // Guards the two below.
    std::deque<std::string> lastLines;
    std::string firstError;
    Log::Sink before;
};

}  // namespace tessaly::soak
