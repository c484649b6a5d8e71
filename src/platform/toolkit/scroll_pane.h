#pragma once

#include <optional>

#include "platform/toolkit/element.h"

namespace tessaly::toolkit {

enum class ScrollAxis { None, Vertical, Horizontal };

// Slides a component's children along one axis: by dragging, with the wheel, or from code. The offset always stays
// between 0 and `Range`.
class ScrollPane {
public:
    ScrollPane(Component& component, ScrollAxis direction) : owner(component), axis(direction) {}

    [[nodiscard]] ScrollAxis Axis() const { return axis; }
    // How much longer the content is than the component.
    [[nodiscard]] float Range() const;
    [[nodiscard]] float Offset() const { return offset; }
    void SetOffset(float value, bool animated = false);
    // The offset as a share of the range.
    [[nodiscard]] float Percent() const;
    void SetPercent(float share, bool animated = false) { SetOffset(share * Range(), animated); }

    // The part of a vector that lies along the axis.
    [[nodiscard]] float Along(Vec2 vector) const { return axis == ScrollAxis::Horizontal ? vector.x : vector.y; }

private:
    friend class Component;
    friend class Pointer;

    void Drag(float distance);
    void EndDrag();
    void Advance(float seconds);
    [[nodiscard]] bool IsMoving() const { return dragging || target.has_value(); }
    void MoveTo(float value);
    void DrawBar(const Canvas& canvas) const;

    Component& owner;
    ScrollAxis axis;
    float offset = 0;
    std::optional<float> target;
    bool dragging = false;
    float draggedThisFrame = 0;
    float speed = 0;
};

}  // namespace tessaly::toolkit
