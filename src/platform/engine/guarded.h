#pragma once

#include <string_view>

namespace tessaly::engine {

// Logs the exception that is being handled as a failure of `what`.
void LogFailure(std::string_view what);

// Runs code of the game from the engine's loop: a failure is logged, and the loop goes on.
template <class Action>
void Guarded(std::string_view what, Action&& action) {
    try {
        action();
    } catch (...) {
        LogFailure(what);
    }
}

}  // namespace tessaly::engine
