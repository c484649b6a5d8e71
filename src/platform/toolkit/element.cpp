/*
 * Implements the base of the element tree: geometry, visibility, drawing, hit testing and removal.
 * Setters store a value, ask for a new frame if the element is shown, and for position and size
 * also tell the dependents. `shown` is a cached result that RefreshShown works out from the
 * parent, the element's own switches and its group, so code that changes one of these must call
 * it. Render and HitTest both build on LocalTransform, which keeps the picture and the touch area
 * together.
 */
#include "platform/toolkit/element.h"

#include <memory>
#include <utility>

#include "platform/engine/geometry.h"
#include "platform/engine/painter.h"
#include "platform/engine/screen.h"
#include "platform/toolkit/stage.h"

namespace tessaly::toolkit {

using engine::Affine;

Color Canvas::Shade(Color color) const {
    if (!grey) return color;
    // The weights add up to 1, so white stays white, while pure red becomes a grey of 0.299.
    const float luma = 0.299F * color.r + 0.587F * color.g + 0.114F * color.b;
    return {luma, luma, luma, color.a};
}

bool Element::IsWithin(const Element& ancestor) const {
    return this == &ancestor || (parent != nullptr && parent->IsWithin(ancestor));
}

std::unique_ptr<Element> Element::RemoveFromParent() {
    if (parent == nullptr) return nullptr;
    auto self = parent->Release(*this);
    // Release has cleared the parent and its count, so this hides the element and all inside it
    // without counting twice.
    RefreshShown();
    return self;
}

void Element::Dispose() {
    auto self = RemoveFromParent();
    // Without a stage `self` destroys the element on return. With one it is retired, so a handler
    // of its own that called this can still finish.
    if (!self || !Stage::Exists()) return;
    ExpireRefs();
    Stage::Current().Retire(std::move(self));
}

void Element::SetPosition(Vec2 value) {
    if (position == value) return;
    position = value;
    Invalidate();
    NotifyDependents();
}

void Element::SetSize(Vec2 value) {
    if (size == value) return;
    const Vec2 growth = value - size;
    size = value;
    Invalidate();
    OnResized(growth);
    NotifyDependents();
    if (parent != nullptr) parent->OnChildrenChanged();
}

// With the pivot as anchor, position 100, size 40 and pivot 0.5 put the left edge at 80.
Rect Element::Bounds() const {
    return Rect::At(pivotAsAnchor ? position - pivot * size : position, size);
}

void Element::SetPivot(Vec2 value) {
    Change(pivot, value);
}

void Element::SetPivotAsAnchor(bool value) {
    Change(pivotAsAnchor, value);
}

void Element::SetScale(Vec2 value) {
    Change(scale, value);
}

void Element::SetRotation(float degrees) {
    Change(rotation, degrees);
}

void Element::MakeFullScreen() {
    Stage::Current().KeepFullScreen(*this);
}

Vec2 Element::GlobalPosition() const {
    return ParentTransform().Apply(position);
}

void Element::SetGlobalPosition(Vec2 global) {
    SetPosition(ParentTransform().Inverse().Apply(global));
}

void Element::SetVisible(bool value) {
    visible = value;
    // A pose would go on hiding the new value, so the last call by code wins over it.
    pose.visible.reset();
    RefreshShown();
}

void Element::SetAlpha(float value) {
    // Compares what is seen, pose included, so it must come before the pose's alpha is dropped.
    if (Alpha() != value) Invalidate();
    alpha = value;
    pose.alpha.reset();
}

void Element::SetColor(Color value) {
    Change(color, value);
}

void Element::SetGrayed(bool value) {
    Change(grayed, value);
}

void Element::SetEnabled(bool value) {
    SetGrayed(!value);
    SetTouchable(value);
}

Element* Element::HitTest(Vec2 inParent) {
    if (!shown || !touchable || !MayCatch()) return nullptr;
    const Affine transform = LocalTransform();
    // A scale of 0 on either axis leaves no inverse, and nothing to touch.
    return transform.Determinant() == 0 ? nullptr : Hit(transform.Inverse().Apply(inParent));
}

Element* Element::Hit(Vec2 local) {
    return (opaque || !onClick.Empty()) && LocalBounds().Contains(local) ? this : nullptr;
}

void Element::StartTicking() {
    // The stage is asked first, so that the flag is not set without an entry in its list.
    if (Stage::Exists() && !std::exchange(ticking, true)) Stage::Current().AddTicker(*this);
}

void Element::Invalidate() const {
    if (shown) engine::Invalidate();
}

void Element::InvalidateSoon() const {
    if (shown) engine::InvalidateSoon();
}

void Element::Render(const Canvas& canvas) const {
    if (!shown) return;
    Color tint = Tint();
    tint.a *= Alpha();
    // Members are not children of their group, so its alpha is multiplied in here: 0.5 in a group
    // of 0.5 gives 0.25.
    for (const Element* outer = group.Get(); outer != nullptr; outer = outer->group.Get()) tint.a *= outer->Alpha();
    if (tint.a <= 0) return;

    const engine::Painter::Scope scope(canvas.painter);
    canvas.painter.Transform(LocalTransform());
    canvas.painter.Tint(tint);
    Draw({canvas.painter, canvas.grey || grayed});
}

Affine Element::LocalTransform() const {
    // Scale and rotation turn about the pivot. At position 10 with size 40, pivot 0.5 and scale 2,
    // the pivot stays at 30 and the edges land on -10 and 70.
    const Vec2 centre = pivot * size;
    const Vec2 place = (pivotAsAnchor ? position : position + centre) + pose.offset;
    const Affine own =
        Affine::Placement(place, rotation + pose.rotation, scale * pose.scale) * Affine::Translation(-centre);
    // A group's position is already in those of its members. What remains is its scale, rotation and pose.
    const Element* outer = group.Get();
    return outer == nullptr ? own : outer->LocalTransform() * Affine::Translation(-outer->Bounds().Position()) * own;
}

Affine Element::GlobalTransform() const {
    return ParentTransform() * LocalTransform();
}

Affine Element::ParentTransform() const {
    return parent == nullptr ? Affine{} : parent->GlobalTransform() * Affine::Translation(-parent->ScrollOffset());
}

bool Element::IsSwitchedOn() const {
    return Visible() && onPage && (!group || group->IsSwitchedOn());
}

void Element::RefreshShown() {
    const bool staged = parent != nullptr ? parent->shown : Stage::Exists() && Stage::Current().IsRoot(*this);
    if (shown != (staged && IsSwitchedOn())) {
        shown = !shown;
        if (parent != nullptr) parent->shownChildren += shown ? 1 : -1;
        // The member Invalidate would do nothing here for an element that has just been hidden.
        engine::Invalidate();
        OnShownChanged();
    }
    for (const Dependent& dependent : dependents) {
        if (dependent.tie == Tie::Member && dependent.element) dependent.element->RefreshShown();
    }
}

void Element::SetPose(const Pose& value, bool loops) {
    if (pose == value) return;
    // Only a change of the resulting visibility needs a refresh; the pose may set the same value
    // as the element.
    const bool wasVisible = Visible();
    pose = value;
    loops ? InvalidateSoon() : Invalidate();
    if (Visible() != wasVisible) RefreshShown();
}

// Moves the top left corner and grows from there.
void Element::Reshape(Vec2 shift, Vec2 growth) {
    SetSize(size + growth);
    // With the pivot as anchor, growing by 20 at pivot 0.5 moves the position by 10, which keeps
    // the top left corner in place.
    SetPosition(position + shift + (pivotAsAnchor ? pivot * growth : Vec2{}));
}

void Element::AddDependent(Element& sibling, Tie tie) {
    // Margins are measured from the box that the layout gives, whatever is in it by now.
    dependents.push_back({&sibling, tie, tie == Tie::Hug ? Bounds() : TiedRect(tie)});
    if (tie == Tie::Member) sibling.group = this;
}

Rect Element::TiedRect(Tie tie) const {
    // An empty size means that these ties pass on movement but no growth.
    if (tie != Tie::Hug) return Rect::At(position, {});
    const Rect extent = Extent();
    return Rect::At(Bounds().Position() + extent.Position(), extent.Size());
}

void Element::NotifyDependents() {
    for (Dependent& dependent : dependents) {
        const Rect now = TiedRect(dependent.tie);
        // Updated even for a sibling that is then skipped, so that a change it missed is not added
        // to a later one.
        const Rect before = std::exchange(dependent.seen, now);
        Element* sibling = dependent.element.Get();
        if (sibling == nullptr || parent == nullptr || sibling->parent != parent) continue;
        // While the parent grows, a sibling with an anchor of its own goes by that alone.
        if (parent->resizing && sibling->anchor != Anchor{}) continue;
        sibling->Reshape(now.Position() - before.Position(), now.Size() - before.Size());
    }
}

}  // namespace tessaly::toolkit
