#pragma once

#include "platform/toolkit/button.h"
#include "platform/toolkit/component.h"
#include "platform/toolkit/element.h"

namespace tessaly::toolkit {

// Follows one finger, in global coordinates. A press that ends on the element on which it began is a click, which
// bubbles up to the root. A press that moves along a scroll pane drags that instead.
class Pointer {
public:
    // `hit` is the element under the finger, or null.
    void Press(Element* hit, Vec2 position);
    void Move(Element* hit, Vec2 position);
    void Release(Element* hit, Vec2 position);
    void Cancel();
    static void Wheel(Element* hit, float notches);

    [[nodiscard]] bool IsDown() const { return pressed || dragged; }
    // Whether the handlers of a click run now, of one on an element that is no play move.
    [[nodiscard]] static bool IsHandlingChoice();

private:
    void ShowPressed(bool down);
    void TryToDrag(Vec2 position);
    static void Click(Element& target, Vec2 position);

    Ref<Element> pressed;
    Ref<Button> button;
    Ref<Component> dragged;
    Vec2 last;
};

}  // namespace tessaly::toolkit
