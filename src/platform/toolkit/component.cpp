/*
 * Keeps an element's children in two lists: `children` owns them by position, and `drawOrder`
 * points to the same elements back to front. Additions and moves go through Release and Insert,
 * which keep both lists and the count of shown children in step. Drawing walks `drawOrder`
 * forwards and hit testing walks it backwards, both shifted by the scroll offset. Changes of size
 * and visibility are passed down to the children, and Tick drives the scroll pane and the
 * transitions. A click on a child from the layout turns the controllers named there.
 */
#include "platform/toolkit/component.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <memory>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/painter.h"
#include "platform/toolkit/controller.h"
#include "platform/toolkit/element.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/layout/description.h"
#include "platform/toolkit/scroll_pane.h"
#include "platform/toolkit/text_field.h"
#include "platform/toolkit/transition.h"

namespace tessaly::toolkit {
namespace {

// Compares identity, not value: `address` gives the pointer to match for an item, be it owned
// through a pointer or stored in the vector itself.
template <class T>
int IndexIn(const std::vector<T>& items, const void* wanted, auto address) {
    const auto found = std::ranges::find_if(items, [&](const T& item) { return address(item) == wanted; });
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

// Takes the item by reference, since the address of a copy would match nothing.
constexpr auto kAddress = [](const auto& item) { return &item; };

template <class T>
T* Named(std::vector<T>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &T::Name);
    return found == items.end() ? nullptr : &*found;
}

// The child of that name; when that is a component, its child of that name, and so on.
template <class T>
T* Forwarded(const Component& component, std::string_view name) {
    const auto* inner = component.GetChild<Component>(name);
    return inner != nullptr ? Forwarded<T>(*inner, name) : component.GetChild<T>(name);
}

}  // namespace

// Both checks come before Release, so a throw leaves the tree as it was.
void Component::AddChild(Element& child) {
    if (child.parent == nullptr) throw std::invalid_argument("an element without a parent is added by its unique_ptr");
    if (IsWithin(child)) throw std::invalid_argument("a component cannot be put inside itself");
    // Release comes first there, so the index is clamped to the shorter list: of 3 children, index
    // 3 becomes 2, again the last.
    if (child.parent == this) return SetChildIndex(child, ChildCount());
    Insert(child.parent->Release(child), ChildCount());
}

void Component::AddChildInPlace(Element& child) {
    // Read before the move, because it depends on the old parent's transform and scroll offset.
    const Vec2 place = child.GlobalPosition();
    AddChild(child);
    child.SetGlobalPosition(place);
}

void Component::SetChildIndex(Element& child, int index) {
    if (child.parent != this) throw std::invalid_argument("\"" + child.Name() + "\" is not a child of this component");
    // Release clears the group, but a child that only changes its position stays a member.
    const Ref<Element> keptGroup = child.group;
    auto released = Release(child);
    child.group = keptGroup;
    Insert(std::move(released), index);
}

// Dispose takes the child out of `children`, which ends the loop; going from the back shifts no
// others.
void Component::DisposeChildren() {
    while (!children.empty()) children.back()->Dispose();
}

Element& Component::Insert(std::unique_ptr<Element> child, int index) {
    if (!child) throw std::invalid_argument("there is no element to add");
    Element& added = *child;
    index = std::clamp(index, 0, ChildCount());
    // The new child goes right before the present holder of that position in the draw order, so
    // this is looked up while `children` is still unchanged.
    auto behind = index == 0 ? drawOrder.begin() : drawOrder.end();
    if (index > 0 && index < ChildCount()) behind = std::ranges::find(drawOrder, children[index].get());
    drawOrder.insert(behind, &added);
    children.insert(children.begin() + index, std::move(child));
    added.parent = this;
    // A moved child still carries `shown` from its old parent. It is counted first, so that
    // RefreshShown can correct the count: moved from a shown parent to a hidden one, it adds 1
    // here and takes 1 off there.
    if (added.shown) ++shownChildren;
    added.RefreshShown();
    added.Invalidate();
    OnChildrenChanged();
    return added;
}

// The child must be one of this component's, as IndexOf's -1 is not checked. `shown` stays as it
// was; the caller has to refresh it, by Insert or RemoveFromParent.
std::unique_ptr<Element> Component::Release(Element& child) {
    const auto place = children.begin() + IndexOf(&child);
    auto released = std::move(*place);
    children.erase(place);
    std::erase(drawOrder, &child);
    child.Invalidate();
    if (child.shown) --shownChildren;
    child.parent = nullptr;
    child.group = nullptr;
    OnChildrenChanged();
    return released;
}

int Component::IndexOf(const Element* child) const {
    return IndexIn(children, child, [](const auto& owned) { return owned.get(); });
}

int Component::IndexOf(const Controller* controller) const {
    return IndexIn(controllers, controller, kAddress);
}

int Component::IndexOf(const Transition* transition) const {
    return IndexIn(transitions, transition, kAddress);
}

// Resolves one name per call: "a.b.c" finds "a" here and asks it for "b.c". Only the first child
// of a name is tried, and an empty path finds nothing, even if a child has an empty name.
Element* Component::FindChild(std::string_view path) const {
    const std::size_t dot = path.find('.');
    const auto found = std::ranges::find(children, path.substr(0, dot), &Element::Name);
    if (found == children.end() || path.empty()) return nullptr;
    if (dot == std::string_view::npos) return found->get();
    const auto* inner = dynamic_cast<const Component*>(found->get());
    return inner == nullptr ? nullptr : inner->FindChild(path.substr(dot + 1));
}

// The Ref covers a child that was disposed of, the parent check one that was moved elsewhere.
Element* Component::BuiltChild(int index) const {
    Element* child = built[index].Get();
    return child != nullptr && child->parent == this ? child : nullptr;
}

Controller* Component::GetController(std::string_view controllerName) {
    return Named(controllers, controllerName);
}

Transition* Component::GetTransition(std::string_view transitionName) {
    return Named(transitions, transitionName);
}

std::string Component::Title() const {
    const auto* title = Forwarded<TextField>(*this, "title");
    return title != nullptr ? title->Text() : std::string();
}

void Component::SetTitle(std::string_view text) {
    if (auto* title = Forwarded<TextField>(*this, "title")) title->SetText(text);
}

void Component::SetIconUrl(std::string_view url) {
    if (auto* icon = Forwarded<Image>(*this, "icon")) icon->SetUrl(url);
}

// The old pane is dropped even when the axis stays the same, so pointers from GetScrollPane do not
// survive this call.
void Component::SetScrollAxis(ScrollAxis axis) {
    scrollPane.reset();
    if (axis != ScrollAxis::None) scrollPane.emplace(*this, axis);
    Invalidate();
}

Vec2 Component::ScrollOffset() const {
    if (!scrollPane) return {};
    return scrollPane->Axis() == ScrollAxis::Horizontal ? Vec2{scrollPane->Offset(), 0} : Vec2{0, scrollPane->Offset()};
}

void Component::OnChildrenChanged() {
    if (scrollPane) scrollPane->MoveTo(scrollPane->Offset());
}

Vec2 Component::ContentSize() const {
    Vec2 reach;
    for (const Element* child : drawOrder) {
        // Not IsShown, so that the size is also right while the component itself is hidden.
        // Children of 100 x 50 at (0, 0) and 50 x 40 at (20, 60) reach to (100, 100).
        if (!child->IsSwitchedOn()) continue;
        const Rect bounds = child->Bounds();
        reach = {std::max(reach.x, bounds.Right()), std::max(reach.y, bounds.Bottom())};
    }
    return reach;
}

void Component::SetSoft(bool value) {
    if (value == (soft != nullptr)) return;
    soft = value ? std::make_unique<engine::SoftLayer>() : nullptr;
    Invalidate();
}

void Component::Draw(const Canvas& canvas) const {
    if (clipped || scrollPane) canvas.painter.Clip(LocalBounds());
    // When BeginSoft returns false, or the component scrolls, the children are drawn directly
    // below.
    if (soft && !scrollPane && canvas.painter.BeginSoft(*soft, LocalBounds())) {
        for (const Element* child : drawOrder) child->Render(canvas);
        canvas.painter.EndSoft();
        return;
    }
    if (scrollPane) canvas.painter.Translate(-ScrollOffset());
    for (const Element* child : drawOrder) child->Render(canvas);
    if (!scrollPane) return;
    // Undoes the shift, so that the bar stays in place while the content moves.
    canvas.painter.Translate(ScrollOffset());
    scrollPane->DrawBar(canvas);
}

// The bounds are tested first, so that a child cannot be hit where it is clipped away. Adding the
// offset mirrors the shift in Draw: scrolled by 30, a touch at y 10 meets content at y 40.
Element* Component::Hit(Vec2 local) {
    if ((clipped || scrollPane) && !LocalBounds().Contains(local)) return nullptr;
    for (Element* child : std::views::reverse(drawOrder)) {
        if (Element* hit = child->HitTest(local + ScrollOffset())) return hit;
    }
    // A scrolling component takes what its children let through, opaque or not; the bounds have
    // been checked above.
    return scrollPane ? this : Element::Hit(local);
}

bool Component::MayCatch() const {
    return shownChildren > 0 || scrollPane || Element::MayCatch();
}

void Component::OnResized(Vec2 growth) {
    // While this is set, NotifyDependents passes over siblings with an anchor, which would
    // otherwise move twice.
    resizing = true;
    for (const auto& child : children) {
        // With growth (100, 0), kAnchorCenter shifts a child by 50 and kAnchorFill widens it by
        // 100.
        if (child->anchor != Anchor{}) child->Reshape(child->anchor.position * growth, child->anchor.size * growth);
    }
    resizing = false;
    OnChildrenChanged();
}

// `shown` is already set here, and the children read it from their parent; each that changes
// passes it on in turn.
void Component::OnShownChanged() {
    for (const auto& child : children) child->RefreshShown();
    for (Transition& transition : transitions) transition.OnShownChanged(IsShown());
}

void Component::Tick(float seconds) {
    // Turns null if the component is disposed of on the way. It is tested before each step, as
    // `transitions` may not be touched after that.
    const Ref<Component> self = this;
    if (scrollPane) scrollPane->Advance(seconds);
    // Callbacks run last, so that a transition which one of them starts gets none of this frame's time.
    std::vector<Transition::Callback> due;
    for (std::size_t i = 0; self && i < transitions.size(); ++i) {
        if (auto callback = transitions[i].Advance(seconds)) due.push_back(std::move(callback));
    }
    for (const Transition::Callback& callback : due) {
        if (self) callback();
    }
}

void Component::AddNeededTextures(std::vector<std::shared_ptr<const engine::Texture>>& textures) const {
    for (const Element* child : drawOrder) {
        // Before the show no child is shown yet, so only the switches are asked.
        if (child->IsSwitchedOn()) child->AddNeededTextures(textures);
    }
}

// Takes the longest time and not the sum, since they run side by side: 0.3 s here and 0.5 s in a
// child give 0.5 s.
float Component::TimeToSettle() const {
    float longest = 0;
    for (const Transition& transition : transitions) longest = std::max(longest, transition.OpeningTimeLeft());
    for (const auto& child : children) {
        const auto* inner = dynamic_cast<const Component*>(child.get());
        if (inner != nullptr && inner->IsShown()) longest = std::max(longest, inner->TimeToSettle());
    }
    return longest;
}

bool Component::WantsTicks() const {
    return (scrollPane && scrollPane->IsMoving()) || std::ranges::any_of(transitions, &Transition::Playing);
}

void Component::OnChildClicked(const Element& child) {
    // `built` runs parallel to the layout's children, so the place in one is the place in the
    // other. A child that code added is not in it, and the description, which may be null, is then
    // not read.
    const auto found = std::ranges::find(built, &child, &Ref<Element>::Get);
    if (found == built.end()) return;
    for (const layout::Pages& pages : description->children[found - built.begin()].selects) {
        // The lowest set bit is the page to select: mask 0b0110 gives page 1.
        controllers[pages.controller].SetSelectedIndex(std::countr_zero(pages.mask));
    }
}

// A disposed component lives on until the end of the frame with its children inside, so Refs to
// those must turn null now too.
void Component::ExpireRefs() {
    Element::ExpireRefs();
    for (const auto& child : children) child->ExpireRefs();
}

}  // namespace tessaly::toolkit
