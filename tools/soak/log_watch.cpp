/*
 * Puts Take in the place of the log's sink and gives the old sink back at the end. Take only
 * records what it hears; CheckErrors throws later, from the caller's own loop, so a bad line never
 * raises an exception inside the logging call.
 */
#include "soak/log_watch.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/log.h"

namespace tessaly::soak {
namespace {

constexpr std::size_t kLinesKept = 200;

}  // namespace

// The old sink is the last member, so the mutex and the buffers exist before the first line can
// arrive.
LogWatch::LogWatch(std::vector<std::string_view> expectedErrors)
    : expected(std::move(expectedErrors)), before(Log::Redirect(std::bind_front(&LogWatch::Take, this))) {}

LogWatch::~LogWatch() {
    // This comes first, so that new lines go to the old sink while the kept ones are printed.
    Log::Redirect(std::move(before));
    if (std::uncaught_exceptions() == 0) return;
    for (const std::string& line : lastLines) fmt::print(stderr, "{}\n", line);
}

void LogWatch::CheckErrors() const {
    const std::scoped_lock lock(mutex);
    if (!firstError.empty()) throw std::runtime_error("the game logged an error: " + firstError);
}

void LogWatch::Take(Log::Level level, std::string_view line) {
    const std::scoped_lock lock(mutex);
    lastLines.emplace_back(line);
    if (lastLines.size() > kLinesKept) lastLines.pop_front();

    const auto explains = [line](std::string_view text) { return line.find(text) != line.npos; };
    if (level == Log::Level::Error && firstError.empty() && std::ranges::none_of(expected, explains)) firstError = line;
}

}  // namespace tessaly::soak
