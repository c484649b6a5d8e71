#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/lifetime.h"
#include "platform/base/ref.h"
#include "platform/engine/color.h"
#include "platform/engine/geometry.h"
#include "platform/toolkit/click.h"

namespace tessaly::engine {
class Painter;
class Texture;
}  // namespace tessaly::engine

namespace tessaly::toolkit {

using engine::Color;
using engine::Rect;
using engine::Vec2;
using tessaly::Ref;  // One to an element turns null when that is disposed of or destroyed.

class Component;

// The shares of its parent's growth that an element adds to its own position and size.
struct Anchor {
    Vec2 position{};
    Vec2 size{};

    friend constexpr bool operator==(const Anchor&, const Anchor&) = default;
};
inline constexpr Anchor kAnchorFill{.size = {1, 1}};
inline constexpr Anchor kAnchorCenter{.position = {0.5F, 0.5F}};

// What transitions lay over an element's own values.
struct Pose {
    Vec2 offset{};
    Vec2 scale{1, 1};
    float rotation = 0;
    std::optional<float> alpha{};
    std::optional<bool> visible{};

    friend bool operator==(const Pose&, const Pose&) = default;
};

// What an element is drawn with.
struct Canvas {
    engine::Painter& painter;
    bool grey = false;

    // The colour as it must be drawn here.
    [[nodiscard]] Color Shade(Color color) const;
};

// A rectangle in the user interface, and the base of everything in it. Its parent owns it; until it has one, whoever
// holds its unique_ptr does. Lengths are UI units, and "global" ones are those of the root. In its local coordinates
// (0, 0) is its top left corner, whatever its pivot. Main thread only.
class Element {
public:
    Element() = default;
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;
    virtual ~Element() = default;

    [[nodiscard]] const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    // Whatever its user wants to keep with it.
    [[nodiscard]] const std::any& Data() const { return data; }
    void SetData(std::any value) { data = std::move(value); }

    [[nodiscard]] Component* Parent() const { return parent; }
    // True for the element itself too.
    [[nodiscard]] bool IsWithin(const Element& ancestor) const;
    // Hands the element over to the caller; null when it has no parent. `Detach` below keeps the type.
    std::unique_ptr<Element> RemoveFromParent();
    // Takes it out of its parent now and destroys it at the end of the frame. Does nothing without a parent.
    void Dispose();
    // Expires with the element. For `Ref`, and for callbacks that may outlive it.
    [[nodiscard]] Lifetime::Token Watch() const { return lifetime.Watch(); }

    // In the parent: of the top left corner, or of the pivot when that is the anchor.
    [[nodiscard]] Vec2 Position() const { return position; }
    [[nodiscard]] float X() const { return position.x; }
    [[nodiscard]] float Y() const { return position.y; }
    void SetPosition(Vec2 value);
    void SetX(float x) { SetPosition({x, position.y}); }
    void SetY(float y) { SetPosition({position.x, y}); }

    [[nodiscard]] Vec2 Size() const { return size; }
    [[nodiscard]] float Width() const { return size.x; }
    [[nodiscard]] float Height() const { return size.y; }
    void SetSize(Vec2 value);
    // Its rectangle in the parent, before scale and rotation.
    [[nodiscard]] Rect Bounds() const;
    [[nodiscard]] Rect LocalBounds() const { return Rect::At({}, size); }

    // As shares of the size; the centre at first.
    [[nodiscard]] Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);
    [[nodiscard]] bool PivotAsAnchor() const { return pivotAsAnchor; }
    void SetPivotAsAnchor(bool value);
    [[nodiscard]] Vec2 Scale() const { return scale; }
    void SetScale(Vec2 value);
    void SetScale(float both) { SetScale({both, both}); }
    // Degrees, clockwise.
    [[nodiscard]] float Rotation() const { return rotation; }
    void SetRotation(float degrees);

    void SetAnchor(Anchor value) { anchor = value; }
    // Gives it the size of the root, now and whenever the screen changes.
    void MakeFullScreen();

    [[nodiscard]] Vec2 LocalToGlobal(Vec2 local) const { return GlobalTransform().Apply(local); }
    [[nodiscard]] Vec2 GlobalToLocal(Vec2 global) const { return GlobalTransform().Inverse().Apply(global); }
    // `Position` in global coordinates: the element's origin on the screen.
    [[nodiscard]] Vec2 GlobalPosition() const;
    void SetGlobalPosition(Vec2 global);
    // The upright box around it on the screen.
    [[nodiscard]] Rect GlobalBounds() const { return GlobalTransform().Bounds(LocalBounds()); }

    // Its own switch. Controller pages, its group and its parents may still hide it.
    [[nodiscard]] bool Visible() const { return pose.visible.value_or(visible); }
    void SetVisible(bool value);
    // Under the root, and hidden by nothing.
    [[nodiscard]] bool IsShown() const { return shown; }
    [[nodiscard]] float Alpha() const { return pose.alpha.value_or(alpha); }
    void SetAlpha(float value);
    // The colour of a text. On anything else a tint, which a component hands down.
    [[nodiscard]] Color GetColor() const { return color; }
    void SetColor(Color value);
    [[nodiscard]] bool Grayed() const { return grayed; }
    void SetGrayed(bool value);

    // An element that is not touchable lets touches through, and so do its children.
    [[nodiscard]] bool Touchable() const { return touchable; }
    void SetTouchable(bool value) { touchable = value; }
    // An opaque element catches touches on its whole rectangle, as does one with a click handler.
    [[nodiscard]] bool Opaque() const { return opaque; }
    void SetOpaque(bool value) { opaque = value; }
    // Disabled is grey and not touchable.
    [[nodiscard]] bool Enabled() const { return touchable && !grayed; }
    void SetEnabled(bool value);
    [[nodiscard]] ClickHandlers& OnClick() { return onClick; }
    [[nodiscard]] bool HasClickHandlers() const { return !onClick.Empty(); }
    // A click on it, or inside it, is a move of play and no choice: a window that it opens has not been opened by the
    // player's tap.
    [[nodiscard]] bool IsPlayMove() const { return playMove; }
    void SetPlayMove(bool value) { playMove = value; }

    // The frontmost element, this one or one inside it, that catches a touch at that point of the parent.
    [[nodiscard]] Element* HitTest(Vec2 inParent);

    // Adds the textures that its drawing needs as it stands, its switched-on children's too, so that they can be
    // decoded before it is shown. A texture may come more than once.
    virtual void AddNeededTextures(std::vector<std::shared_ptr<const engine::Texture>>& /*textures*/) const {}

protected:
    // All in local coordinates.
    virtual void Draw(const Canvas& /*canvas*/) const {}
    [[nodiscard]] virtual Element* Hit(Vec2 local);
    // False when `Hit` cannot catch anything, wherever the touch is: a test that it spares the transform.
    [[nodiscard]] virtual bool MayCatch() const { return opaque || !onClick.Empty(); }
    // The part of it that has content, for a sibling that hugs it.
    [[nodiscard]] virtual Rect Extent() const { return LocalBounds(); }
    [[nodiscard]] virtual Color Tint() const { return color; }
    virtual void OnResized(Vec2 /*growth*/) {}
    virtual void OnShownChanged() {}
    virtual void OnPressed(bool /*down*/) {}
    // Called once a frame after `StartTicking`, for as long as `WantsTicks` holds.
    virtual void Tick(float /*seconds*/) {}
    [[nodiscard]] virtual bool WantsTicks() const { return false; }

    void StartTicking();
    // Asks for a new frame, if the element can be seen.
    void Invalidate() const;
    // For a change that may wait a little, at the rate of a decoration.
    void InvalidateSoon() const;
    void NotifyDependents();

    // Stores a value that shows.
    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Invalidate();
    }

private:
    friend class Builder;
    friend class Component;
    friend class Pointer;
    friend class Stage;
    friend class Transition;

    enum class Tie { Follow, Hug, Member };
    struct Dependent {
        Ref<Element> element;
        Tie tie;
        Rect seen;
    };

    void Render(const Canvas& canvas) const;
    [[nodiscard]] engine::Affine LocalTransform() const;
    [[nodiscard]] engine::Affine GlobalTransform() const;
    [[nodiscard]] engine::Affine ParentTransform() const;
    [[nodiscard]] bool IsSwitchedOn() const;
    void RefreshShown();
    // A pose that loops, as a decoration's does, may wait to be drawn at a decoration's rate.
    void SetPose(const Pose& value, bool loops = false);
    void Reshape(Vec2 shift, Vec2 growth);
    void AddDependent(Element& sibling, Tie tie);
    [[nodiscard]] Rect TiedRect(Tie tie) const;
    virtual void ExpireRefs() { lifetime.Renew(); }

    Component* parent = nullptr;
    Vec2 position;
    Vec2 size;
    Vec2 pivot{0.5F, 0.5F};
    Vec2 scale{1, 1};
    float rotation = 0;
    float alpha = 1;
    Color color;
    Pose pose;
    bool pivotAsAnchor = false;
    bool visible = true;
    bool onPage = true;
    bool shown = false;
    bool grayed = false;
    bool touchable = true;
    bool opaque = false;
    bool playMove = false;
    bool ticking = false;
    Ref<Element> group;

    Anchor anchor;
    Rect laidOut;  // The position and size that the layout last gave it, before anchors and code moved it.
    std::vector<Dependent> dependents;
    std::string name;
    std::any data;
    ClickHandlers onClick;
    Lifetime lifetime;
};

// Takes the element out of its parent and hands it to the caller; null when it has no parent.
template <class T>
[[nodiscard]] std::unique_ptr<T> Detach(T& element) {
    return std::unique_ptr<T>(static_cast<T*>(static_cast<Element&>(element).RemoveFromParent().release()));
}

// Stands for some of its siblings: showing, fading, moving or animating it does the same to them.
class Group : public Element {};

}  // namespace tessaly::toolkit
