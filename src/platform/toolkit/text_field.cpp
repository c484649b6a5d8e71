/*
 * Keeps a text, its format and the layout made from both and the box. A setter that changes
 * something runs `LayOut`, and drawing then only walks the finished runs. `LayOut` is virtual, so
 * a derived field can lay out more at the same moments.
 */
#include "platform/toolkit/text_field.h"

#include <algorithm>
#include <string_view>

#include "platform/base/text.h"
#include "platform/engine/font.h"
#include "platform/engine/painter.h"
#include "platform/toolkit/element.h"
#include "platform/toolkit/markup.h"
#include "platform/toolkit/text_layout.h"

namespace tessaly::toolkit {
namespace {

// As shares of the font size.
constexpr float kUnderlineDrop = 0.18F;
constexpr float kUnderlineThickness = 0.06F;

}  // namespace

void TextField::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    LayOut();
}

// Reads the markup again, as the layout's runs lack the spaces and line breaks dropped at line
// ends.
std::string TextField::PlainText() const {
    std::string plain;
    for (const StyledCharacter& character : ReadMarkup(text, format)) AppendUtf8(plain, character.code);
    return plain;
}

void TextField::SetFormat(const TextFormat& value) {
    if (format == value) return;
    format = value;
    LayOut();
}

void TextField::SetFontSize(float value) {
    TextFormat changed = format;
    changed.size = value;
    SetFormat(changed);
}

void TextField::SetMarkupEnabled(bool value) {
    TextFormat changed = format;
    changed.markup = value;
    SetFormat(changed);
}

void TextField::LayOut() {
    layout = LayOutText(text, format, Size());
    Invalidate();
    // A resize comes back through `OnResized` and lays out again. That settles, because the height
    // of a `Tall` text depends on the box's width but not on its height. Dependents are told
    // afterwards, when the size is final.
    if (format.fit == TextFit::Tall) SetSize({Width(), layout.bounds.height});
    NotifyDependents();
}

Rect TextField::Extent() const {
    if (format.fit != TextFit::Grow) return LocalBounds();
    // One line counts as high as the box, so that further lines keep its margins.
    const float more = std::max(0.0F, layout.bounds.height - format.size);
    // Two lines of size 28 with leading 1.3 are 64.4 high, so `more` is 36.4. Centred, the extent
    // begins 18.2 above the box; with `Start` it begins at the box's top.
    return {layout.bounds.x, -more * static_cast<float>(format.verticalAlign) / 2, layout.bounds.width,
            Height() + more};
}

void TextField::DrawLayout(const Canvas& canvas, const TextLayout& shownLayout) const {
    for (const TextRun& run : shownLayout.runs) {
        const engine::TextStyle style{
            .size = run.style.size,
            .color = canvas.Shade(run.style.color.value_or(GetColor())),
            .bold = run.style.bold,
            .outline = format.outline,
            .outlineColor = canvas.Shade(format.outlineColor),
            .shadowOffset = format.shadowOffset,
            .shadowColor = canvas.Shade(format.shadowColor),
        };
        canvas.painter.DrawText(run.text, run.pen, style);
        if (!run.style.underline) continue;
        // `run.style.size` is already shrunk, so the line shrinks with its text. At size 28 it
        // lies 5.04 below the baseline and is 1.68 thick.
        const Rect line{run.pen.x, run.pen.y + style.size * kUnderlineDrop, run.width,
                        style.size * kUnderlineThickness};
        canvas.painter.FillRect(line, style.color);
    }
}

}  // namespace tessaly::toolkit
