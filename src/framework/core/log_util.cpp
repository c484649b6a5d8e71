/*
 * Forwards entries to the platform log at info, warning or error level. The overloads that take a
 * scene object first append its name to the message, then go through the plain ones, so both kinds
 * end in the same three calls.
 */
#include "framework/core/log_util.h"

#include <fmt/core.h>

#include <string>
#include <string_view>

#include "platform/base/log.h"
#include "platform/engine/scene_object.h"

namespace tessaly {
namespace {

std::string About(std::string_view message, const engine::SceneObject& context) {
    // "Missing icon" about an object named "Door" becomes "Missing icon [Door]".
    return fmt::format("{} [{}]", message, context.Name());
}

}  // namespace

void LogUtil::Log(std::string_view message) {
    Log::Info(message);
}

void LogUtil::LogWaring(std::string_view message) {
    Log::Warning(message);
}

void LogUtil::LogError(std::string_view message) {
    Log::Error(message);
}

void LogUtil::Log(std::string_view message, const engine::SceneObject& context) {
    Log(About(message, context));
}

void LogUtil::LogWaring(std::string_view message, const engine::SceneObject& context) {
    LogWaring(About(message, context));
}

void LogUtil::LogError(std::string_view message, const engine::SceneObject& context) {
    LogError(About(message, context));
}

}  // namespace tessaly
