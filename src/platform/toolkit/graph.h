#pragma once

#include "platform/engine/color.h"
#include "platform/toolkit/element.h"

namespace tessaly::toolkit {

enum class Shape { Rectangle, Ellipse };

// A plain shape. Without a fill or a line it is an invisible marker or click area.
class Graph : public Element {
public:
    // Sets the size too.
    void DrawRect(Vec2 newSize, float newLineWidth, Color newLineColor, Color newFill);

    void SetShape(Shape value) { Change(shape, value); }
    [[nodiscard]] Color Fill() const { return fill; }
    void SetFill(Color value) { Change(fill, value); }
    void SetLine(Color newColor, float width);
    void SetCornerRadius(float value) { Change(radius, value); }
    // Leaves the rectangle of that sibling, wherever it moves, out of a rectangle's fill.
    void SetHole(Element* sibling);

protected:
    void Draw(const Canvas& canvas) const override;

private:
    void DrawFill(const Canvas& canvas) const;

    Shape shape = Shape::Rectangle;
    Color fill = engine::kTransparent;
    Color lineColor = engine::kTransparent;
    float lineWidth = 0;
    float radius = 0;
    Ref<Element> hole;
};

}  // namespace tessaly::toolkit
