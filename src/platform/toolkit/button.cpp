/*
 * Shrinks and darkens a button while it is held and eases it back after release. `depth` runs from
 * 0 to 1: pressing sets it to 1 at once, and Tick brings it down over kReleaseSeconds.
 */
#include "platform/toolkit/button.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/color.h"
#include "platform/engine/geometry.h"
#include "platform/engine/painter.h"
#include "platform/toolkit/component.h"
#include "platform/toolkit/element.h"

namespace tessaly::toolkit {
namespace {

constexpr float kReleaseSeconds = 0.1F;
constexpr Color kPressedTint{0.88F, 0.88F, 0.88F, 1};

}  // namespace

void Button::Draw(const Canvas& canvas) const {
    if (depth > 0) {
        const float shrunk = std::lerp(1.0F, pressScale, depth);
        // The shift keeps the centre still: at a scale of 0.9, a button 100 wide starts 5 further
        // in.
        canvas.painter.Transform(engine::Affine::Placement(Size() * (1 - shrunk) / 2, 0, {shrunk, shrunk}));
        canvas.painter.Tint(Lerp(engine::kWhite, kPressedTint, depth));
    }
    Component::Draw(canvas);
}

void Button::OnPressed(bool down) {
    // A pressScale of 1 turns off the whole effect, the tint included.
    pressed = down && pressScale != 1;
    if (pressed) Change(depth, 1.0F);
    if (WantsTicks()) StartTicking();
}

void Button::Tick(float seconds) {
    if (!pressed) Change(depth, std::max(0.0F, depth - seconds / kReleaseSeconds));
    Component::Tick(seconds);
}

bool Button::WantsTicks() const {
    return (!pressed && depth > 0) || Component::WantsTicks();
}

}  // namespace tessaly::toolkit
