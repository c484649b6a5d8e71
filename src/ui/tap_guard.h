#pragma once

#include <optional>
#include <vector>

#include "platform/base/ref.h"
#include "platform/engine/geometry.h"
#include "platform/toolkit/component.h"
#include "platform/toolkit/element.h"

namespace tessaly {

// Laid over a window, it catches every touch while the transitions of the window's opening play. For a window that
// opened by itself it asks more of each press, so that a finger that is still playing never chooses in it: the window
// has been fully shown for kShownSeconds, and no press has begun anywhere in the kRestSeconds before; every press
// starts that rest again, one that it let through too. While it waits it veils what can be tapped, and a tap on it
// shows kHint for a moment.
class TapGuard final : public toolkit::Component {
public:
    static constexpr double kShownSeconds = 1.0;
    static constexpr double kRestSeconds = 0.6;
    static constexpr char kHint[] = "请看清后再点";

    // `window` is what it guards, and must outlive it.
    explicit TapGuard(const toolkit::Component& window);

    // From now on, for the window's opening, and then for the rest if `untilRest`.
    void Arm(bool untilRest);
    // Lets every touch through, until it is armed again.
    void Disarm();
    // Whether a press that began now would be caught.
    [[nodiscard]] bool Waiting() const;

protected:
    void Draw(const toolkit::Canvas& canvas) const override;
    [[nodiscard]] toolkit::Element* Hit(toolkit::Vec2 local) override;
    [[nodiscard]] bool MayCatch() const override { return armed; }
    void Tick(float seconds) override;
    [[nodiscard]] bool WantsTicks() const override;

private:
    void ShowHint(toolkit::Vec2 global);
    [[nodiscard]] std::vector<engine::Rect> TappableRects() const;
    void CollectTappable(const toolkit::Element& element, engine::Rect screen, std::vector<engine::Rect>& rects) const;

    Ref<const toolkit::Component> window;
    toolkit::Component* hint = nullptr;
    bool armed = false;
    bool untilRest = false;
    mutable std::optional<double>
        shownSince;  // On the engine's real-time clock, from the first look after the opening.
    std::optional<double> hintUntil;
    std::vector<engine::Rect> veiled;  // As last drawn.
};

}  // namespace tessaly
