#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/canvas_graphics.h"
#include "platform/engine/component.h"
#include "platform/engine/geometry.h"
#include "platform/engine/input.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"

namespace tessaly::engine {

// Draws a canvas over whatever lies below it on the screen, if the canvas's object is on the layer that it renders.
class Camera final : public Component {
public:
    std::string renderedLayer;
};

// On a root canvas: scales it so that its width (match 0) or its height (match 1) is that of the reference resolution,
// or something in between. Without one a unit is a pixel.
class CanvasScaler final : public Component {
public:
    [[nodiscard]] float PixelsPerUnit(Vec2 screenSize) const;

    Vec2 referenceResolution{1, 1};
    float matchWidthOrHeight = 0;
};

// On a root canvas: lets its graphics catch touches. Those that hit none go on to the screen's lower layers.
class CanvasTouch final : public Component {};

// A user interface made of scene objects. A root canvas, which has no other above it, fills the screen and draws the
// graphics of the active objects below it, parents first. Its origin is the screen's centre, and y points down.
class Canvas final : public Component, private ScreenLayer {
public:
    // The screen's size in this canvas's units.
    [[nodiscard]] Vec2 Size() const { return MainScreen().Size() / PixelsPerUnit(); }

    // For a root canvas. Without one it is always drawn.
    Ref<Camera> camera;
    // For a nested canvas: draws what is below it after everything of a lower order, wherever that is in the hierarchy.
    std::optional<int> sortingOrder;

private:
    // What an object inherits from its parent; and a graphic with its place on the screen.
    struct Placed {
        Affine toScreen;
        Vec2 size;
        float alpha = 1;
        int order = 0;
        bool interactable = true;
        const Graphic* graphic = nullptr;
        CanvasButton* button = nullptr;

        [[nodiscard]] Rect Area() const { return Rect::At(-size / 2, size); }
        bool operator==(const Placed&) const = default;
    };

    void OnCreate() override { MainScreen().AddLayer(*this); }
    void OnDestroy() override { MainScreen().RemoveLayer(*this); }
    void Advance(float deltaTime) override;
    void Draw(Painter& painter) override;
    bool OnPointer(const PointerEvent& event) override;

    [[nodiscard]] float PixelsPerUnit() const;
    [[nodiscard]] bool IsShownRoot() const;
    // Back to front, in units from the screen's corner.
    [[nodiscard]] std::vector<Placed> Arrange() const;
    static void Arrange(const SceneObject& object, Placed place, std::vector<Placed>& graphics);
    [[nodiscard]] static Placed PlaceChild(const SceneObject& child, Placed parent);
    [[nodiscard]] std::optional<Placed> HitTest(Vec2 pixel) const;

    std::vector<Placed> lastArrangement;  // Only compared, to see whether the screen needs drawing.
    Ref<CanvasButton> pressedButton;
    bool pressed = false;
};

}  // namespace tessaly::engine
