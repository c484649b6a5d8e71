#pragma once

#include <functional>
#include <string_view>

// The process's log. It goes to stderr, and any thread may write to it.
namespace tessaly::Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view text);

inline void Info(std::string_view text) {
    Write(Level::Info, text);
}
inline void Warning(std::string_view text) {
    Write(Level::Warning, text);
}
inline void Error(std::string_view text) {
    Write(Level::Error, text);
}

// Sends every line to `sink` in place of stderr, and returns the sink that it replaces. An empty one means stderr.
// A sink is called under the log's lock, so it must not log.
Sink Redirect(Sink sink);

}  // namespace tessaly::Log
