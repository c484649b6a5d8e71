#include "platform/toolkit/scroll_pane.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/painter.h"
#include "platform/toolkit/component.h"
#include "platform/toolkit/element.h"

namespace tessaly::toolkit {
namespace {

// A glide covers all but 1/e of what is left in this time. A fling goes as far as its speed would carry it in it.
constexpr float kGlideSeconds = 0.18F;
constexpr float kArrived = 0.5F;
constexpr float kSpeedSmoothing = 0.5F;
constexpr float kBarWidth = 6;
constexpr Color kBarColor{0.5F, 0.5F, 0.5F, 0.45F};

}  // namespace

float ScrollPane::Range() const {
    return std::max(0.0F, Along(owner.ContentSize() - owner.Size()));
}

void ScrollPane::SetOffset(float value, bool animated) {
    target.reset();
    if (!animated) return MoveTo(value);
    target = std::clamp(value, 0.0F, Range());
    owner.StartTicking();
}

float ScrollPane::Percent() const {
    const float range = Range();
    return range > 0 ? offset / range : 0;
}

void ScrollPane::Drag(float distance) {
    if (!std::exchange(dragging, true)) speed = draggedThisFrame = 0;
    draggedThisFrame += distance;
    SetOffset(offset + distance);
    owner.StartTicking();
}

void ScrollPane::EndDrag() {
    dragging = false;
    SetOffset(offset + speed * kGlideSeconds, true);
}

void ScrollPane::Advance(float seconds) {
    if (seconds <= 0) return;
    if (dragging) speed = std::lerp(speed, std::exchange(draggedThisFrame, 0.0F) / seconds, kSpeedSmoothing);
    if (!target) return;
    const float goal = std::min(*target, Range());
    const float left = (goal - offset) * std::exp(-seconds / kGlideSeconds);
    if (std::abs(left) < kArrived) target.reset();
    MoveTo(target ? goal - left : goal);
}

void ScrollPane::MoveTo(float value) {
    value = std::clamp(value, 0.0F, Range());
    if (value == offset) return;
    owner.Change(offset, value);
    owner.OnScrolled();
}

// Only a vertical pane has a bar: it tells that a text or a list goes on below.
void ScrollPane::DrawBar(const Canvas& canvas) const {
    const float range = Range();
    if (axis != ScrollAxis::Vertical || range < 1) return;
    const float share = owner.Height() / (owner.Height() + range);
    const Rect bar{owner.Width() - kBarWidth, offset * share, kBarWidth, owner.Height() * share};
    canvas.painter.FillRoundedRect(bar, kBarWidth / 2, kBarColor);
}

}  // namespace tessaly::toolkit
