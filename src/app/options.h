#pragma once

#include <string>

#include "platform/engine/engine.h"

namespace CLI {
class App;
}

namespace tessaly {

// How one run of the game is set up. The defaults give a new player on an off-screen surface.
struct AppOptions {
    engine::EngineOptions engine{};
    // The game server's base URL. When empty, the development server runs inside the game.
    std::string serverUrl{};
    // A file with the remote configuration that is used off the phone. When empty, the built-in one.
    std::string configFile{};
};

// Gives the command the game's options, which fill `options` when it is parsed.
void AddGameOptions(CLI::App& command, AppOptions& options);

}  // namespace tessaly
