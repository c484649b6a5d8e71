/*
 * Builds tween steps that animate one property of an element, and gives access to the runner that
 * plays them. Each public builder names a getter and setter pair and hands it to Animate, which
 * does the work. A step does nothing by itself until it is started on the runner. Starting needs
 * the window manager and throws without it, while killing quietly does nothing.
 */
#include "ui/tweens.h"

#include <stdexcept>

#include "framework/core/app.h"
#include "platform/engine/color.h"
#include "platform/engine/geometry.h"
#include "platform/toolkit/element.h"
#include "platform/tween/step.h"
#include "platform/tween/tween.h"
#include "ui/base_fgui_manager.h"

namespace tessaly {
namespace {

using engine::Color;
using engine::Vec2;
using toolkit::Element;

// The accessors are template arguments, so the two lambdas capture just the element. It must not
// be null, because Watch is called on it at once.
template <class T, T (Element::*Get)() const, void (Element::*Set)(T)>
tween::Step Animate(Element* element, T to, float seconds, Ease ease) {
    tween::Step step = tween::To([element] { return (element->*Get)(); },
                                 [element](T value) { (element->*Set)(value); }, to, seconds, ease);
    // Ties the step to its element, both to find it by pointer in KillTweensOf and to notice when
    // the element is gone.
    step.target = {element, element->Watch()};
    return step;
}

}  // namespace

tween::Runner& Tweens() {
    if (auto* manager = App::GetSystem<BaseFGUIManager>()) return manager->Tweens();
    throw std::logic_error("tweens need the window manager");
}

void KillTweensOf(const Element* element) {
    auto* manager = App::GetSystem<BaseFGUIManager>();
    if (manager != nullptr && element != nullptr) manager->Tweens().KillOf(element);
}

tween::Step MoveTo(Element* element, Vec2 position, float seconds, Ease ease) {
    return Animate<Vec2, &Element::Position, &Element::SetPosition>(element, position, seconds, ease);
}

tween::Step MoveYTo(Element* element, float y, float seconds, Ease ease) {
    return Animate<float, &Element::Y, &Element::SetY>(element, y, seconds, ease);
}

tween::Step ScaleTo(Element* element, float scale, float seconds, Ease ease) {
    // Both axes end at the same scale, even if they start from different ones.
    return Animate<Vec2, &Element::Scale, &Element::SetScale>(element, {scale, scale}, seconds, ease);
}

tween::Step RotateTo(Element* element, float degrees, float seconds, Ease ease) {
    return Animate<float, &Element::Rotation, &Element::SetRotation>(element, degrees, seconds, ease);
}

tween::Step FadeTo(Element* element, float alpha, float seconds, Ease ease) {
    return Animate<float, &Element::Alpha, &Element::SetAlpha>(element, alpha, seconds, ease);
}

tween::Step TintTo(Element* element, Color color, float seconds, Ease ease) {
    return Animate<Color, &Element::GetColor, &Element::SetColor>(element, color, seconds, ease);
}

}  // namespace tessaly
