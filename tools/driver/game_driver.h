#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/application.h"
#include "app/options.h"
#include "platform/engine/geometry.h"
#include "platform/engine/input.h"
#include "platform/http/client.h"
#include "platform/toolkit/component.h"
#include "platform/toolkit/element.h"

namespace tessaly::driver {

// The whole game on a stepped clock and an off-screen surface. Requests and background jobs end before the next frame,
// so the same seed and the same input give the same run. The game boots in its first frame. Coordinates are UI units,
// and a window is named by its class. Whatever cannot be done throws std::runtime_error.
class GameDriver {
public:
    explicit GameDriver(const AppOptions& options);

    [[nodiscard]] Application& Game() { return game; }

    // Runs frames of 1/60 s without drawing. When the game asks to quit, it quits.
    void Step(int frames = 1);
    void Wait(double seconds);
    // Stops as soon as `done` holds, which may be at once. False when it does not within the time.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& done, double mostSeconds);
    // Moves the wall clock and the real-time clock on, without frames.
    void Skip(double seconds);

    // A press and a release, through the real hit test. Not during a pause.
    void Tap(engine::Vec2 point);
    // The two halves of a tap, for a finger that stays down while frames run.
    void Press(engine::Vec2 point);
    void Release(engine::Vec2 point);
    void Shot(const std::string& file);

    // Returns once the saves are on disk.
    void Pause();
    void Resume();

private:
    void Touch(engine::PointerPhase phase, engine::Vec2 point);

    http::InOrder inOrder;
    Application game;
};

// The open windows, bottom first.
[[nodiscard]] std::vector<std::string> OpenWindows();

// The top component of an open window, or null.
[[nodiscard]] toolkit::Component* FindOpenWindow(std::string_view window);

// Follows child names joined by dots; null when one is missing. "#3" is the child at position 3, "[3]" the row that
// shows a list's item 3, and the empty path `top` itself.
[[nodiscard]] toolkit::Element* FindElement(toolkit::Component& top, std::string_view path);

// A point at which a tap reaches the element, or the button that it is a part of. None when it is hidden, locked,
// covered or off the screen.
[[nodiscard]] std::optional<engine::Vec2> ReachablePoint(const toolkit::Element& element);

}  // namespace tessaly::driver
