/*
 * Rethrows the exception being handled to learn its type and log its message, so it must run
 * inside a handler, or the program ends.
 */
#include "platform/engine/guarded.h"

#include <fmt/core.h>

#include <exception>
#include <string_view>

#include "platform/base/log.h"

namespace tessaly::engine {

void LogFailure(std::string_view what) {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error(fmt::format("{} failed: {}", what, error.what()));
    } catch (...) {
        Log::Error(fmt::format("{} failed", what));
    }
}

}  // namespace tessaly::engine
