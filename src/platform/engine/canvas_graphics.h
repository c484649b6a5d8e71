#pragma once

#include <string>

#include "platform/base/delegate.h"
#include "platform/base/json.h"
#include "platform/engine/color.h"
#include "platform/engine/component.h"
#include "platform/engine/geometry.h"

// The components of the objects below a Canvas. A template names each by its class, with the keys shown.
namespace tessaly::engine {

class Painter;

// Gives its object a rectangle, centred on the object; an object without one is as large as its parent. The anchor is
// a part of the parent's rectangle, in fractions of it: the object's position counts from its centre, and `size` is
// added to its size. {"anchor": [left, top, right, bottom], "size": [width, height]}
class RectTransform final : public Component {
public:
    Rect anchor{0.5F, 0.5F, 0, 0};
    Vec2 size;

private:
    void Configure(const Json& properties) override;
};

// Fades its object and all below it, and can keep their buttons from reacting. They block touches all the same.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;
};

// Something that fills its object's rectangle, and catches the touches over it. {"color": "#RRGGBB", "touchable": true}
class Graphic : public Component {
public:
    [[nodiscard]] Color GetColor() const { return color; }
    void SetColor(Color value);

    virtual void Paint(Painter& painter, const Rect& area) const = 0;

    bool touchable = true;

protected:
    void Configure(const Json& properties) override;
    void OnDestroy() override;

private:
    Color color;
};

// A plain rectangle. {"radius": 0}
class CanvasPanel final : public Graphic {
public:
    void Paint(Painter& painter, const Rect& area) const override;

private:
    void Configure(const Json& properties) override;

    float radius = 0;
};

// One centred line. {"text": "", "fontSize": 24}
class CanvasText final : public Graphic {
public:
    [[nodiscard]] const std::string& Text() const { return text; }
    void SetText(std::string value);

    void Paint(Painter& painter, const Rect& area) const override;

private:
    void Configure(const Json& properties) override;

    std::string text;
    float fontSize = 24;
};

// Reacts to a press and a release on the graphics of its object and of those below it. A clone has no handlers.
class CanvasButton final : public Component {
public:
    CanvasButton() = default;
    CanvasButton(const CanvasButton& other) : Component(other) {}

    Event<> OnClick;
};

}  // namespace tessaly::engine
