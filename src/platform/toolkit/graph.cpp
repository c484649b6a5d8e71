/*
 * Paints a rectangle or an ellipse in the element's own space, the fill first and the line over
 * it. The setters only store values and report the change through Change or Invalidate. Draw then
 * reads them and leaves the choice of fill to DrawFill.
 */
#include "platform/toolkit/graph.h"

#include <algorithm>

#include "platform/engine/painter.h"
#include "platform/toolkit/element.h"

namespace tessaly::toolkit {

void Graph::DrawRect(Vec2 newSize, float newLineWidth, Color newLineColor, Color newFill) {
    SetShape(Shape::Rectangle);
    SetSize(newSize);
    SetLine(newLineColor, newLineWidth);
    SetFill(newFill);
}

void Graph::SetLine(Color newColor, float width) {
    Change(lineColor, newColor);
    Change(lineWidth, width);
}

void Graph::SetHole(Element* sibling) {
    hole = sibling;
    Invalidate();
}

void Graph::Draw(const Canvas& canvas) const {
    if (fill.a > 0) DrawFill(canvas);
    if (lineWidth <= 0) return;
    if (shape == Shape::Ellipse) return canvas.painter.StrokeEllipse(LocalBounds(), lineWidth, canvas.Shade(lineColor));
    canvas.painter.StrokeRoundedRect(LocalBounds(), radius, lineWidth, canvas.Shade(lineColor));
}

void Graph::DrawFill(const Canvas& canvas) const {
    const Color shade = canvas.Shade(fill);
    if (shape == Shape::Ellipse) return canvas.painter.FillEllipse(LocalBounds(), shade);
    if (!hole && radius > 0) return canvas.painter.FillRoundedRect(LocalBounds(), radius, shade);
    if (!hole) return canvas.painter.FillRect(LocalBounds(), shade);

    // Measured anew at each draw and shifted into this element's space. In a graph 100 wide, a
    // hole that starts at 80 and is 40 wide gives left 80 and right 100 after clamping, so the
    // strip to its right is empty and skipped.
    const Rect gap = Rect::At(hole->Bounds().Position() - Bounds().Position(), hole->Size());
    const auto within = [](float value, float limit) { return std::max(0.0F, std::min(value, limit)); };
    const float left = within(gap.x, Width());
    const float right = within(gap.Right(), Width());
    const float top = within(gap.y, Height());
    const float bottom = within(gap.Bottom(), Height());
    // The side strips span only the height between the top and bottom ones, so no strips overlap
    // and a translucent fill stays even.
    for (const Rect& side : {Rect::FromEdges(0, 0, Width(), top), Rect::FromEdges(0, bottom, Width(), Height()),
                             Rect::FromEdges(0, top, left, bottom), Rect::FromEdges(right, top, Width(), bottom)}) {
        if (!side.IsEmpty()) canvas.painter.FillRect(side, shade);
    }
}

}  // namespace tessaly::toolkit
