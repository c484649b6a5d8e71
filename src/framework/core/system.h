#pragma once

#include <string_view>

namespace tessaly {

// A service of the program. It is registered with App, which drives its life on the main thread.
class ISystem {
public:
    ISystem() = default;
    ISystem(const ISystem&) = delete;
    ISystem& operator=(const ISystem&) = delete;
    virtual ~ISystem() = default;

    // The name in log lines.
    [[nodiscard]] virtual std::string_view Name() const = 0;
    // Lower values are initialized and updated first.
    [[nodiscard]] virtual int Priority() const = 0;

    virtual void Initialize() {}
    // Once a frame, with the unscaled frame time in seconds.
    virtual void Update(float /*deltaTime*/) {}
    virtual void Terminate() {}
};

// Registers systems with App at start-up.
class IBootstrap {
public:
    virtual ~IBootstrap() = default;
    virtual void Bootstrap() = 0;
};

}  // namespace tessaly
