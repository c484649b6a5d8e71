#pragma once

#include <memory>

#include "app/options.h"
#include "platform/engine/engine.h"

namespace tessaly {

namespace devserver {
class Server;
}

class Wiring;

// The whole game: the engine, the wiring, and the entry component in the start-up scene. The program, the driver and
// the whole-game tests all run this. The game boots in the engine's first frame, so a test can prepare the server or
// the host before that. One exists at a time, and it leaves nothing behind in the process.
class Application {
public:
    // Throws std::runtime_error, with a message for the player, when the window, the data folder or the configuration
    // cannot be had.
    explicit Application(const AppOptions& options = {});
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    // Pauses, which saves, and quits, unless the engine has done so already.
    ~Application();

    [[nodiscard]] engine::Engine& Engine() { return gameEngine; }
    // Null when the options name another server.
    [[nodiscard]] devserver::Server* EmbeddedServer() const;

private:
    engine::Engine gameEngine;
    std::unique_ptr<Wiring> wiring;
};

}  // namespace tessaly
