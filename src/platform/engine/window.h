#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/geometry.h"

struct SDL_Window;
union SDL_Event;

namespace tessaly::engine {

class Engine;
class Renderer;

// The game's window on the desktop, and the source of its input. Losing the focus or being minimised is a pause;
// closing it, SIGINT and SIGTERM ask for a quit.
class DesktopWindow {
public:
    // Without a size it takes `preferred`, shrunk to fit the desktop. Throws std::runtime_error without a display.
    DesktopWindow(const std::string& title, std::optional<Vec2> size, Vec2 preferred);
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;
    ~DesktopWindow();

    [[nodiscard]] std::unique_ptr<Renderer> CreateRenderer() const;
    // The largest phone-shaped area in the middle of the window, in pixels.
    [[nodiscard]] Rect Viewport() const;
    [[nodiscard]] bool IsMinimized() const { return minimized; }

    void DeliverEvents(Engine& engine);
    // Sleeps until there is an event to deliver, at most that long.
    static void WaitForEvent(std::chrono::milliseconds longest);

private:
    void Deliver(const SDL_Event& event, Engine& engine);
    void DeliverWindowEvent(int kind, Engine& engine);
    [[nodiscard]] Vec2 PixelSize() const;
    [[nodiscard]] Vec2 ToScreen(int x, int y) const;

    SDL_Window* window = nullptr;
    Vec2 pointer;
    bool minimized = false;
    bool focused = true;
};

}  // namespace tessaly::engine
