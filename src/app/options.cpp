/*
 * Declares the command-line options and binds them to the fields of AppOptions. Parsing writes
 * plain values straight into their fields, while the screen size goes through a check of its own
 * first.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/text.h"
#include "platform/engine/geometry.h"

namespace tessaly {
namespace {

// Both limits are themselves accepted: 16 and 8192 pass, 15 and 8193 do not.
constexpr std::int64_t kSmallestSide = 16;
constexpr std::int64_t kLargestSide = 8192;

engine::Vec2 ParseSize(const std::string& text) {
    const auto sides = Split(text, 'x');
    const auto side = [&](std::size_t index) {
        // Text without exactly two parts, such as "720" or "1x2x3", yields no number here and so
        // gets the same message as a side out of range.
        const auto pixels = sides.size() == 2 ? ParseInteger(sides[index]) : std::nullopt;
        if (!pixels || *pixels < kSmallestSide || *pixels > kLargestSide) {
            throw CLI::ValidationError("--size", "expected a size such as 720x1280, but got " + text);
        }
        return static_cast<float>(*pixels);
    };
    return {side(0), side(1)};
}

}  // namespace

void AddGameOptions(CLI::App& command, AppOptions& options) {
    command.set_version_flag("--version", "Tessaly " TESSALY_VERSION);
    command.add_option("--data-dir", options.engine.dataDir, "The folder of the saves")->type_name("DIR");
    command.add_option("--server", options.serverUrl, "A game server, in place of the built-in development server")
        ->type_name("URL");
    command.add_option("--config", options.configFile, "A remote configuration, in place of the built-in one")
        ->type_name("FILE");
    // The command keeps this callback and holds `options` by reference, so `options` must live
    // until parsing is done.
    const auto setSize = [&options](const std::string& text) { options.engine.size = ParseSize(text); };
    command.add_option_function<std::string>("--size", setSize, "The size of the screen in pixels")->type_name("WxH");
}

}  // namespace tessaly
