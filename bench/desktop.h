#pragma once

#include <memory>

#include "platform/engine/geometry.h"

namespace tessaly {

// Watches and operates another program's window from outside, on an X display that shows nothing else and has no
// window manager. Whatever cannot be done throws std::runtime_error.
class Desktop {
public:
    Desktop();
    ~Desktop();

    void WaitUntilEmpty();
    // Until a window shows that many colours, black aside, along the line through its middle.
    void WaitForColors(int count);

    void Click(engine::Vec2 point);
    // Takes the window off the display, which is what a window manager does to minimise it.
    void Minimize();

private:
    struct Connection;
    std::unique_ptr<Connection> connection;
};

}  // namespace tessaly
