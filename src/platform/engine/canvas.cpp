/*
 * Lays out, draws and hit-tests a tree of scene objects as a user interface. `Arrange` walks the
 * tree from a root canvas and gives a flat list of graphics from back to front, each with its
 * transform, opacity and button. Drawing goes through that list forwards and touches search it
 * backwards, so the graphic on top is hit first. The list is built afresh for each use; the stored
 * one serves to notice changes between frames.
 */
#include "platform/engine/canvas.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/canvas_graphics.h"
#include "platform/engine/geometry.h"
#include "platform/engine/input.h"
#include "platform/engine/painter.h"
#include "platform/engine/screen.h"

namespace tessaly::engine {

// Blends the two ratios as powers. For a 1920x1080 screen and a 960x1080 reference, match 0 gives
// 2, match 1 gives 1, and match 0.5 gives about 1.41. A reference without a positive size would
// divide by zero or give a meaningless scale, so it counts as 1.
float CanvasScaler::PixelsPerUnit(Vec2 screenSize) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    const float match = std::clamp(matchWidthOrHeight, 0.0F, 1.0F);
    return std::pow(screenSize.x / referenceResolution.x, 1 - match) *
           std::pow(screenSize.y / referenceResolution.y, match);
}

float Canvas::PixelsPerUnit() const {
    const auto* scaler = Owner().GetComponent<CanvasScaler>();
    return scaler ? scaler->PixelsPerUnit(MainScreen().Size()) : 1;
}

// A nested canvas answers false, since its graphics are drawn by the root above it.
bool Canvas::IsShownRoot() const {
    for (const SceneObject* above = Owner().Parent(); above; above = above->Parent()) {
        if (above->GetComponent<Canvas>()) return false;
    }
    const bool isSeen = !camera || (camera->Owner().ActiveInHierarchy() && camera->renderedLayer == Owner().Layer());
    return isSeen && Owner().ActiveInHierarchy();
}

std::vector<Canvas::Placed> Canvas::Arrange() const {
    std::vector<Placed> graphics;
    if (IsShownRoot()) Arrange(Owner(), {Affine::Translation(Size() / 2), Size()}, graphics);
    // The sort has to be stable: graphics of equal order keep the order of the walk, with parents
    // before their children.
    std::stable_sort(graphics.begin(), graphics.end(), [](auto& a, auto& b) { return a.order < b.order; });
    return graphics;
}

// `place` is a copy, so what one object changes reaches its descendants but not its siblings.
// Opacities multiply, so two groups of 0.5 give 0.25. Once a group is not interactable, no group
// below it can undo that, while the nearest button and the nearest canvas with an order replace
// those further up.
void Canvas::Arrange(const SceneObject& object, Placed place, std::vector<Placed>& graphics) {
    if (const auto* canvas = object.GetComponent<Canvas>()) place.order = canvas->sortingOrder.value_or(place.order);
    if (auto* button = object.GetComponent<CanvasButton>()) place.button = button;
    if (const auto* group = object.GetComponent<CanvasGroup>()) {
        place.alpha *= std::clamp(group->alpha, 0.0F, 1.0F);
        place.interactable = place.interactable && group->interactable;
    }
    // Set even when null, or a child without a graphic would add its parent's again.
    place.graphic = object.GetComponent<Graphic>();
    if (place.graphic) graphics.push_back(place);
    for (int i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = object.Child(i);
        if (child.ActiveSelf()) Arrange(child, PlaceChild(child, place), graphics);
    }
}

Canvas::Placed Canvas::PlaceChild(const SceneObject& child, Placed parent) {
    Placed place = parent;
    Vec2 position{child.LocalPosition().x, child.LocalPosition().y};
    if (const auto* rect = child.GetComponent<RectTransform>()) {
        // In a parent of 200x100, an anchor centred on (0.5, 0.5) adds (-100, -50) + (100, 50) =
        // (0, 0), the parent's centre. An anchor over the whole parent with a `size` of (-20, -20)
        // makes the child 180x80.
        position += parent.Area().Position() + parent.size * rect->anchor.Center();
        place.size = parent.size * rect->anchor.Size() + rect->size;
    }
    const Vec2 scale{child.LocalScale().x, child.LocalScale().y};
    place.toScreen = parent.toScreen * Affine::Placement(position, child.LocalRotation(), scale);
    return place;
}

void Canvas::Advance(float /*deltaTime*/) {
    // The new list is built before the old one is swapped out. It compares graphics by address, so
    // a new text or colour does not show here; the graphics report those themselves.
    if (const auto previous = std::exchange(lastArrangement, Arrange()); previous != lastArrangement) Invalidate();
}

void Canvas::Draw(Painter& painter) {
    for (const Placed& place : Arrange()) {
        const Painter::Scope scope(painter);
        // `toScreen` is in canvas units, so the scale to pixels has to be applied outside it.
        painter.ScaleContent(PixelsPerUnit());
        painter.Transform(place.toScreen);
        painter.Fade(place.alpha);
        place.graphic->Paint(painter, place.Area());
    }
}

std::optional<Canvas::Placed> Canvas::HitTest(Vec2 pixel) const {
    if (!Owner().GetComponent<CanvasTouch>()) return std::nullopt;
    const Vec2 point = pixel / PixelsPerUnit();
    const std::vector<Placed> graphics = Arrange();
    const auto hit = std::find_if(graphics.rbegin(), graphics.rend(), [&](const Placed& place) {
        // A graphic scaled to zero has no inverse transform, and cannot be hit.
        return place.graphic->touchable && place.toScreen.Determinant() != 0 &&
               place.Area().Contains(place.toScreen.Inverse().Apply(point));
    });
    return hit == graphics.rend() ? std::nullopt : std::optional(*hit);
}

bool Canvas::OnPointer(const PointerEvent& event) {
    // A move belongs to the canvas while a press that began on it lasts, wherever the pointer is.
    if (event.phase == PointerPhase::Move) return pressed;
    const auto hit = HitTest(event.position);
    if (event.phase == PointerPhase::Wheel) return hit.has_value();

    // A button that is not interactable counts as none, but the hit itself still catches the
    // touch.
    CanvasButton* button = hit && hit->interactable ? hit->button : nullptr;
    if (event.phase == PointerPhase::Down) {
        pressedButton = button;
        pressed = hit.has_value();
        return pressed;
    }
    // The end of a press goes to the layer that had its start.
    if (!std::exchange(pressed, false)) return false;
    // A click needs the press and the release on the same button; sliding off and back in between
    // does not matter. `pressed` is already cleared when the handlers run.
    if (event.phase == PointerPhase::Up && button && button == pressedButton.Get()) button->OnClick.Raise();
    return true;
}

}  // namespace tessaly::engine
