#pragma once

#include <memory>

#include "app/options.h"

namespace tessaly {

namespace devserver {
class Server;
}

// Joins the floors for as long as it lives: it tells the SDK where the server and the configuration are, and plugs an
// implementation into every port. It needs the engine, and comes before the game boots.
class Wiring {
public:
    explicit Wiring(const AppOptions& options);
    ~Wiring();

    // Null when the options name another server.
    [[nodiscard]] devserver::Server* EmbeddedServer() const { return server.get(); }

private:
    struct Plugs;

    std::unique_ptr<devserver::Server> server;
    std::unique_ptr<Plugs> plugs;
};

}  // namespace tessaly
