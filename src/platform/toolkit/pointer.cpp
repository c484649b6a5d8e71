/*
 * Turns the movements of one finger into pressed buttons, clicks and scrolling. Press remembers
 * the element, the button around it and the position; Move then either keeps the press or turns it
 * into a drag, and Release clicks if the press is still there. A drag clears the press, so it
 * cannot end in a click. Elements are held through Refs, which are tested before use because
 * handlers may destroy what they point to.
 */
#include "platform/toolkit/pointer.h"

#include <cmath>
#include <vector>

#include "platform/toolkit/button.h"
#include "platform/toolkit/click.h"
#include "platform/toolkit/component.h"
#include "platform/toolkit/element.h"

namespace tessaly::toolkit {
namespace {

// Measured from where the press began, along the pane's own axis; the finger must go farther than
// this.
constexpr float kDragThreshold = 14;

// The clicks of choices whose handlers are running, innermost last: a handler may tap again, as a test does.
int choicesBeingHandled = 0;

bool IsWithinPlayMove(const Element& target) {
    for (const Element* element = &target; element != nullptr; element = element->Parent()) {
        if (element->IsPlayMove()) return true;
    }
    return false;
}
constexpr float kUnitsPerNotch = 90;

// The innermost `T` that contains the element and passes the test.
template <class T>
T* Around(Element* element, auto accepts) {
    for (; element != nullptr; element = element->Parent()) {
        if (auto* typed = dynamic_cast<T*>(element); typed != nullptr && accepts(*typed)) return typed;
    }
    return nullptr;
}

bool CanScroll(Component& component) {
    // A pane with nothing to scroll is passed over, so that one farther out can take the movement.
    return component.GetScrollPane() != nullptr && component.GetScrollPane()->Range() > 0;
}

}  // namespace

void Pointer::Press(Element* hit, Vec2 position) {
    Cancel();
    pressed = hit;
    button = Around<Button>(hit, [](const Button&) { return true; });
    last = position;
    ShowPressed(true);
}

void Pointer::Move(Element* hit, Vec2 position) {
    if (pressed) {
        ShowPressed(hit != nullptr && hit->IsWithin(*pressed));
        TryToDrag(position);
    }
    // A drag that has just begun moves the pane in the same call, and by the whole way since the
    // press, because `last` is still where that began.
    if (ScrollPane* pane = dragged ? dragged->GetScrollPane() : nullptr) {
        pane->Drag(pane->Along(dragged->GlobalToLocal(last) - dragged->GlobalToLocal(position)));
        last = position;
    }
}

void Pointer::TryToDrag(Vec2 position) {
    Component* scroller = Around<Component>(pressed.Get(), [&](Component& component) {
        // Each pane judges the movement along its own axis, so an inner pane may decline what an
        // outer one accepts.
        return CanScroll(component) && std::abs(component.GetScrollPane()->Along(position - last)) > kDragThreshold;
    });
    if (scroller == nullptr) return;
    // This lets the button up and clears `dragged`, so it must come before the assignment.
    Cancel();
    dragged = scroller;
}

void Pointer::Release(Element* hit, Vec2 position) {
    Element* target = pressed.Get();
    // The state is cleared before the click, so handlers find the pointer idle; the target was
    // saved for that reason.
    Cancel();
    if (target != nullptr && hit != nullptr && hit->IsWithin(*target)) Click(*target, position);
}

void Pointer::Cancel() {
    ShowPressed(false);
    if (ScrollPane* pane = dragged ? dragged->GetScrollPane() : nullptr) pane->EndDrag();
    pressed = nullptr;
    button = nullptr;
    dragged = nullptr;
}

void Pointer::Wheel(Element* hit, float notches) {
    Component* scroller = Around<Component>(hit, CanScroll);
    if (scroller == nullptr) return;
    ScrollPane& pane = *scroller->GetScrollPane();
    // Counting from the target lets quick notches add up: with target 180 and offset 100, a notch
    // of -1 asks for 270, not 190.
    pane.SetOffset(pane.target.value_or(pane.Offset()) - notches * kUnitsPerNotch, true);
}

void Pointer::ShowPressed(bool down) {
    if (Element* element = button.Get()) element->OnPressed(down);
}

bool Pointer::IsHandlingChoice() {
    return choicesBeingHandled > 0;
}

// The way up is fixed before the first handler runs, because a handler may move or destroy anything on it.
void Pointer::Click(Element& target, Vec2 position) {
    // What was counted is remembered, as a handler may move the target in or out of a play move.
    // The destructor lowers the count on an early return too.
    struct ChoiceScope {
        bool counts;
        explicit ChoiceScope(bool choice) : counts(choice) { choicesBeingHandled += counts ? 1 : 0; }
        ChoiceScope(const ChoiceScope&) = delete;
        ChoiceScope& operator=(const ChoiceScope&) = delete;
        ~ChoiceScope() { choicesBeingHandled -= counts ? 1 : 0; }
    } const scope(!IsWithinPlayMove(target));
    std::vector<Ref<Element>> way;
    for (Element* element = &target; element != nullptr; element = element->Parent()) way.emplace_back(element);
    for (const Ref<Element>& element : way) {
        if (!element) continue;
        if (element->parent != nullptr) element->parent->OnChildClicked(*element);
        // The parent's reaction may have destroyed the element.
        if (!element) continue;
        ClickEvent event{*element, position};
        element->onClick.Raise(event);
        if (event.stopped) return;
    }
}

}  // namespace tessaly::toolkit
