#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/painter.h"
#include "platform/toolkit/controller.h"
#include "platform/toolkit/element.h"
#include "platform/toolkit/scroll_pane.h"
#include "platform/toolkit/transition.h"

namespace tessaly::toolkit {

namespace layout {
struct Component;
}

// An element is not of the class that was asked for.
class InvalidCast : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// An element that owns others, with the controllers and transitions of its layout. Each child has a position, by which
// code finds it. A layout may draw its children in another order; a child that code adds or moves is drawn just
// behind the one at the next position, so position 0 is at the very back and the last one at the very front.
class Component : public Element {
public:
    [[nodiscard]] int ChildCount() const { return static_cast<int>(children.size()); }
    // Throws std::out_of_range.
    [[nodiscard]] Element& GetChildAt(int index) const { return *children.at(static_cast<std::size_t>(index)); }
    // Null when the child is missing or is no `T`. A path is child names joined by dots.
    template <class T = Element>
    [[nodiscard]] T* GetChild(std::string_view path) const {
        return dynamic_cast<T*>(FindChild(path));
    }
    // Back to front.
    [[nodiscard]] std::span<Element* const> ChildrenAsDrawn() const { return drawOrder; }

    template <std::derived_from<Element> T>
    T& AddChild(std::unique_ptr<T> child) {
        return AddChildAt(std::move(child), ChildCount());
    }
    // An index past the end means the last position.
    template <std::derived_from<Element> T>
    T& AddChildAt(std::unique_ptr<T> child, int index) {
        return static_cast<T&>(Insert(std::move(child), index));
    }
    // Moves an element here from its parent, which may be this one, to the last position. It keeps its x and y.
    // Throws std::invalid_argument for an element that has no parent or that contains this component.
    void AddChild(Element& child);
    // The same, but it stays where it is on the screen.
    void AddChildInPlace(Element& child);
    void SetChildIndex(Element& child, int index);
    void DisposeChildren();

    // The position among the children, controllers or transitions; -1 for what is not one of them.
    [[nodiscard]] int IndexOf(const Element* child) const;
    [[nodiscard]] int IndexOf(const Controller* controller) const;
    [[nodiscard]] int IndexOf(const Transition* transition) const;

    // Null when there is none of that name.
    [[nodiscard]] Controller* GetController(std::string_view controllerName);
    [[nodiscard]] Transition* GetTransition(std::string_view transitionName);
    [[nodiscard]] std::span<const Controller> Controllers() const { return controllers; }

    // The text of the child named "title", and the picture of the one named "icon". Without it, nothing.
    [[nodiscard]] std::string Title() const;
    void SetTitle(std::string_view text);
    void SetIconUrl(std::string_view url);

    void AddNeededTextures(std::vector<std::shared_ptr<const engine::Texture>>& textures) const override;

    // The seconds until the transitions that play by themselves at a show have ended, here and in the shown children.
    // Those that loop do not count.
    [[nodiscard]] float TimeToSettle() const;

    void SetClipped(bool value) { Change(clipped, value); }
    // A soft component has no sharp edge, as a halo or a glow has none: its children are drawn at a lower resolution,
    // into a picture that is drawn again only when they change.
    void SetSoft(bool value);
    // A component that scrolls also clips.
    void SetScrollAxis(ScrollAxis axis);
    // Null unless it scrolls.
    [[nodiscard]] ScrollPane* GetScrollPane() { return scrollPane ? &*scrollPane : nullptr; }

protected:
    // The last step of building a component from its layout: a binding class fills its members here.
    virtual void ConstructFromXML() {}
    // These throw std::out_of_range for a bad position, and InvalidCast for a child of another class.
    template <class T>
    [[nodiscard]] T* BindChild(int index) const {
        if (auto* child = dynamic_cast<T*>(&GetChildAt(index))) return child;
        throw InvalidCast("child \"" + GetChildAt(index).Name() + "\" is not of its member's class");
    }
    [[nodiscard]] Controller* BindController(std::size_t index) { return &controllers.at(index); }
    [[nodiscard]] Transition* BindTransition(std::size_t index) { return &transitions.at(index); }

    // A child came, went, or changed its position in the list or its size.
    virtual void OnChildrenChanged();
    virtual void OnScrolled() {}
    // How far the children reach to the right and down.
    [[nodiscard]] virtual Vec2 ContentSize() const;

    void Draw(const Canvas& canvas) const override;
    [[nodiscard]] Element* Hit(Vec2 local) override;
    [[nodiscard]] bool MayCatch() const override;
    void OnResized(Vec2 growth) override;
    void OnShownChanged() override;
    void Tick(float seconds) override;
    [[nodiscard]] bool WantsTicks() const override;

private:
    friend class Builder;
    friend class Controller;
    friend class Element;
    friend class Pointer;
    friend class ScrollPane;
    friend class Transition;

    [[nodiscard]] Element* FindChild(std::string_view path) const;
    Element& Insert(std::unique_ptr<Element> child, int index);
    [[nodiscard]] std::unique_ptr<Element> Release(Element& child);
    // The child that the layout put at that position, if it is still here.
    [[nodiscard]] Element* BuiltChild(int index) const;
    [[nodiscard]] Vec2 ScrollOffset() const;
    // Turns the controllers that the layout has this child select.
    void OnChildClicked(const Element& child);
    void ExpireRefs() override;

    std::vector<Element*> drawOrder;
    int shownChildren = 0;  // A touch passes by a component that has none, unless it catches touches itself.
    std::optional<ScrollPane> scrollPane;
    bool clipped = false;
    bool resizing = false;
    std::unique_ptr<engine::SoftLayer> soft;               // Drawn into while the frame is recorded.
    std::shared_ptr<const layout::Component> description;  // Null for one that code made.
    std::vector<std::unique_ptr<Element>> children;
    std::vector<Ref<Element>> built;
    std::vector<Controller> controllers;
    std::vector<Transition> transitions;
};

}  // namespace tessaly::toolkit
