/*
 * Collects what is logged during its lifetime by taking over the log's output, and gives it back
 * at the end. The handler and the readers share one mutex, since other threads may log.
 */
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/log.h"

namespace tessaly {

LogCapture::LogCapture()
    : previous(Log::Redirect([this](Log::Level level, std::string_view text) {
          const std::lock_guard lock(mutex);
          lines.emplace_back(text);
          if (level == Log::Level::Error) errors.emplace_back(text);
      })) {}

LogCapture::~LogCapture() {
    // Captures that overlap must end in reverse order, or an older handler comes back. After this
    // the lines are read without the lock.
    Log::Redirect(std::move(previous));
    if (!testing::Test::HasFailure()) return;
    for (const std::string& line : lines) std::cerr << "log: " << line << '\n';
}

std::vector<std::string> LogCapture::Lines() const {
    const std::lock_guard lock(mutex);
    return lines;
}

std::vector<std::string> LogCapture::Errors() const {
    const std::lock_guard lock(mutex);
    return errors;
}

// Counts lines and not occurrences, so a line that holds the text twice counts once.
int LogCapture::Count(std::string_view text) const {
    const std::lock_guard lock(mutex);
    return static_cast<int>(
        std::ranges::count_if(lines, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

void LogCapture::Clear() {
    const std::lock_guard lock(mutex);
    lines.clear();
    errors.clear();
}

}  // namespace tessaly
