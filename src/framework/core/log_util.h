#pragma once

#include <string_view>

namespace tessaly {

namespace engine {
class SceneObject;
}

// The log that all code above the platform writes to. Any thread may call it.
class LogUtil {
public:
    LogUtil() = delete;

    static void Log(std::string_view message);
    static void LogWaring(std::string_view message);
    static void LogError(std::string_view message);

    // These add the name of the scene object that the entry is about.
    static void Log(std::string_view message, const engine::SceneObject& context);
    static void LogWaring(std::string_view message, const engine::SceneObject& context);
    static void LogError(std::string_view message, const engine::SceneObject& context);

    // Assertions are switched off in every build.
    static void Assert(bool /*condition*/, std::string_view /*message*/) {}
    static void Assert(bool /*condition*/, std::string_view /*message*/, const engine::SceneObject& /*context*/) {}
};

}  // namespace tessaly
