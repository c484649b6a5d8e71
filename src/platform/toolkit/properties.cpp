/*
 * Applies one property of a layout description to an element. ApplyProperty picks the element type
 * from the place of the key in the order of Key, SetIf checks that the element is of that type,
 * and the matching Set overload calls the setter. A property that does not suit the element is
 * dropped without a message. The tests rely on the order in which Key declares its values, so a
 * new key has to stand within the range of its type.
 */
#include <algorithm>
#include <string>

#include "platform/toolkit/builder.h"
#include "platform/toolkit/controller.h"
#include "platform/toolkit/element.h"
#include "platform/toolkit/elements.h"
#include "platform/toolkit/layout/description.h"
#include "platform/toolkit/package.h"
#include "platform/toolkit/scroll_pane.h"
#include "platform/toolkit/text_layout.h"

namespace tessaly::toolkit {
namespace {

using layout::Key;
using layout::Property;

// The limit is applied while the count is still a float, so a huge number is cut to 1000 before it
// is converted to int.
constexpr float kMostListedItems = 1000;

Color ColorOf(const Property& property) {
    // The low byte becomes a share from 0 to 1 and the bits above it are the RGB value: 0xFF000080
    // gives 0xFF0000 and 128 / 255, about 0.5.
    return Color::FromRgb(property.color >> 8U, static_cast<float>(property.color & 0xFFU) / 255);
}

Vec2 PairOf(const Property& property) {
    return {property.numbers[0], property.numbers[1]};
}

std::string UrlOf(const Property& property) {
    return property.text.empty() ? "" : std::string(kUrlScheme) + property.text;
}

void Set(Element& element, const Property& property) {
    switch (property.key) {
        case Key::Anchor:
            // The four numbers are two pairs, the first two and the last two.
            return element.SetAnchor({PairOf(property), {property.numbers[2], property.numbers[3]}});
        case Key::Pivot:
            return element.SetPivot(PairOf(property));
        case Key::PivotAsAnchor:
            return element.SetPivotAsAnchor(property.Flag());
        case Key::Scale:
            return element.SetScale(PairOf(property));
        case Key::Rotation:
            return element.SetRotation(property.numbers[0]);
        case Key::Alpha:
            return element.SetAlpha(property.numbers[0]);
        case Key::Visible:
            return element.SetVisible(property.Flag());
        case Key::Color:
            return element.SetColor(ColorOf(property));
        case Key::Grey:
            return element.SetGrayed(property.Flag());
        case Key::Opaque:
            return element.SetOpaque(property.Flag());
        case Key::Touchable:
            return element.SetTouchable(property.Flag());
        default:
            return;
    }
}

void Set(Image& image, const Property& property) {
    if (property.key == Key::Picture) image.SetUrl(UrlOf(property));
    if (property.key == Key::Flip) image.SetFlip(property.Choice<Flip>());
}

void Set(Loader& loader, const Property& property) {
    if (property.key == Key::Stretch) loader.SetStretched(property.Flag());
    if (property.key == Key::Round) loader.SetRound(property.Flag());
}

void Set(Graph& graph, const Property& property) {
    if (property.key == Key::Shape) graph.SetShape(property.Choice<Shape>());
    if (property.key == Key::Fill) graph.SetFill(ColorOf(property));
    // A line takes its colour and its width from the same property.
    if (property.key == Key::Line) graph.SetLine(ColorOf(property), property.numbers[0]);
    if (property.key == Key::Radius) graph.SetCornerRadius(property.numbers[0]);
}

void Set(TextField& field, const Property& property) {
    // A property changes one part of the format, so the present format is copied, altered and set
    // as a whole; the other parts keep what earlier properties gave them.
    TextFormat format = field.Format();
    switch (property.key) {
        case Key::Text:
            // The text is no part of the format, so this returns without setting the format again.
            return field.SetText(property.text);
        case Key::FontSize:
            format.size = property.numbers[0];
            break;
        case Key::Bold:
            format.bold = property.Flag();
            break;
        case Key::Underline:
            format.underline = property.Flag();
            break;
        case Key::Align:
            format.align = property.Choice<Align>();
            break;
        case Key::VerticalAlign:
            format.verticalAlign = property.Choice<Align>();
            break;
        case Key::Leading:
            format.leading = property.numbers[0];
            break;
        case Key::Markup:
            format.markup = property.Flag();
            break;
        case Key::Fit:
            format.fit = property.Choice<TextFit>();
            break;
        case Key::Outline:
            format.outlineColor = ColorOf(property);
            format.outline = property.numbers[0];
            break;
        case Key::Shadow:
            format.shadowColor = ColorOf(property);
            format.shadowOffset = PairOf(property);
            break;
        default:
            // A key that is not handled here leaves the field untouched, without a needless
            // SetFormat.
            return;
    }
    field.SetFormat(format);
}

void Set(TextInput& input, const Property& property) {
    if (property.key == Key::Prompt) input.SetPrompt(property.text);
}

void Set(Component& component, const Property& property) {
    if (property.key == Key::Clip) component.SetClipped(property.Flag());
    if (property.key == Key::Soft) component.SetSoft(property.Flag());
    if (property.key == Key::Scroll) component.SetScrollAxis(property.Choice<ScrollAxis>());
    if (property.key != Key::Page) return;
    // The property's text names the controller and its choice is the index of the page. A name
    // that the component does not have is ignored.
    if (Controller* controller = component.GetController(property.text)) {
        controller->SetSelectedIndex(property.Choice<int>());
    }
}

void Set(Button& button, const Property& property) {
    if (property.key == Key::Press) button.SetPressScale(property.numbers[0]);
}

void Set(ProgressBar& bar, const Property& property) {
    if (property.key == Key::Format) bar.SetFormat(property.Choice<ProgressFormat>());
    // The bar stores both numbers as they come and limits just their share, so the maximum and the
    // value may arrive in either order.
    if (property.key == Key::Max) bar.SetMax(property.numbers[0]);
    if (property.key == Key::Value) bar.SetValue(property.numbers[0]);
}

void Set(List& list, const Property& property) {
    if (property.key == Key::Row) list.SetRowUrl(UrlOf(property));
    if (property.key == Key::Flow) list.SetFlow(property.Choice<Flow>());
    if (property.key == Key::Gap) list.SetGap(PairOf(property));
    if (property.key == Key::Items)
        list.SetItemCount(static_cast<int>(std::min(property.numbers[0], kMostListedItems)));
}

template <class T>
void SetIf(Element& element, const Property& property) {
    // The cast also accepts classes derived from T, so a ProgressBar takes the properties of a
    // Component too. Which Set runs is settled by T at compile time, not by the element's actual
    // class.
    if (auto* typed = dynamic_cast<T*>(&element)) Set(*typed, property);
}

}  // namespace

void ApplyProperty(Element& element, const Property& property) {
    const Key key = property.key;
    // The first test that fits decides, so each range begins where the one before it ended. Moving
    // a test would send keys to the wrong type.
    if (key <= Key::Touchable) return Set(element, property);
    if (key <= Key::Flip) return SetIf<Image>(element, property);
    if (key <= Key::Round) return SetIf<Loader>(element, property);
    if (key <= Key::Radius) return SetIf<Graph>(element, property);
    // Tested by itself ahead of the range below, which could otherwise claim it for TextField;
    // Press is placed before the ProgressBar range in the same way.
    if (key == Key::Prompt) return SetIf<TextInput>(element, property);
    if (key <= Key::Text) return SetIf<TextField>(element, property);
    if (key <= Key::Page) return SetIf<Component>(element, property);
    if (key == Key::Press) return SetIf<Button>(element, property);
    if (key <= Key::Value) return SetIf<ProgressBar>(element, property);
    // Whatever comes after Value in the order goes to a list.
    SetIf<List>(element, property);
}

}  // namespace tessaly::toolkit
