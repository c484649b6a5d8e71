#include "platform/base/log.h"

#include <spdlog/common.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <memory>
#include <mutex>
#include <string_view>
#include <utility>

namespace tessaly::Log {
namespace {

struct Output {
    Output() { console.set_pattern("%H:%M:%S.%e %^%-7l%$ %v"); }

    std::mutex mutex;
    Sink sink;
    spdlog::logger console{"tessaly", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
};

// Never destroyed, so that a destructor that runs at exit can still log.
Output& TheOutput() {
    static auto* const output = new Output;
    return *output;
}

spdlog::level::level_enum ConsoleLevel(Level level) {
    if (level == Level::Error) return spdlog::level::err;
    return level == Level::Warning ? spdlog::level::warn : spdlog::level::info;
}

}  // namespace

void Write(Level level, std::string_view text) {
    Output& output = TheOutput();
    const std::lock_guard lock(output.mutex);
    if (output.sink) {
        output.sink(level, text);
    } else {
        output.console.log(ConsoleLevel(level), spdlog::string_view_t(text.data(), text.size()));
    }
}

Sink Redirect(Sink sink) {
    Output& output = TheOutput();
    const std::lock_guard lock(output.mutex);
    return std::exchange(output.sink, std::move(sink));
}

}  // namespace tessaly::Log
