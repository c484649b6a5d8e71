/*
 * Reads the properties of a canvas's components from JSON and paints panels and text. The canvas
 * supplies the area and has already set up transform and opacity, so painting works in the
 * object's own coordinates. Setters ask for a redraw themselves, because the canvas compares only
 * placement.
 */
#include "platform/engine/canvas_graphics.h"

#include <array>
#include <nlohmann/json.hpp>  // IWYU pragma: keep (the tree is read through its alias)
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/base/json.h"
#include "platform/engine/color.h"
#include "platform/engine/font.h"
#include "platform/engine/painter.h"
#include "platform/engine/screen.h"

namespace tessaly::engine {

void RectTransform::Configure(const Json& properties) {
    // The four numbers are edges, not a position and a size: [0, 0, 1, 1] covers the parent, and
    // [0.5, 0.5, 0.5, 0.5] is its centre point. A key left out keeps the present value.
    const auto [left, top, right, bottom] =
        properties.value("anchor", std::array{anchor.x, anchor.y, anchor.Right(), anchor.Bottom()});
    const auto [width, height] = properties.value("size", std::array{size.x, size.y});
    anchor = Rect::FromEdges(left, top, right, bottom);
    size = {width, height};
}

void Graphic::SetColor(Color value) {
    color = value;
    Invalidate();
}

// The canvas could miss that a new graphic has taken this one's place and address.
void Graphic::OnDestroy() {
    Invalidate();
}

void Graphic::Configure(const Json& properties) {
    // A missing colour resets to white, whereas a missing `touchable` keeps its value.
    const std::string name = properties.value("color", "white");
    const auto parsed = Color::Parse(name);
    if (!parsed) throw std::runtime_error(name + " is no colour");
    color = *parsed;
    touchable = properties.value("touchable", touchable);
}

void CanvasPanel::Configure(const Json& properties) {
    Graphic::Configure(properties);
    radius = properties.value("radius", radius);
}

void CanvasPanel::Paint(Painter& painter, const Rect& area) const {
    radius > 0 ? painter.FillRoundedRect(area, radius, GetColor()) : painter.FillRect(area, GetColor());
}

void CanvasText::Configure(const Json& properties) {
    Graphic::Configure(properties);
    text = properties.value("text", text);
    fontSize = properties.value("fontSize", fontSize);
}

void CanvasText::SetText(std::string value) {
    text = std::move(value);
    Invalidate();
}

void CanvasText::Paint(Painter& painter, const Rect& area) const {
    Font& font = DefaultFont();
    const TextStyle style{.size = fontSize, .color = GetColor()};
    const Vec2 corner = area.Center() - Vec2{font.Measure(text, style), font.LineHeight(fontSize)} / 2;
    painter.DrawText(text, corner + Vec2{0, font.Ascent(fontSize)}, style);
}

}  // namespace tessaly::engine
