#pragma once

#include <string>
#include <string_view>

#include "platform/engine/color.h"
#include "platform/toolkit/element.h"
#include "platform/toolkit/text_layout.h"

namespace tessaly::toolkit {

// A text in a box. `SetColor` gives the colour of whatever markup does not colour.
class TextField : public Element {
public:
    [[nodiscard]] const std::string& Text() const { return text; }
    void SetText(std::string_view value);
    // Without its markup, and without the line breaks that wrapping made.
    [[nodiscard]] std::string PlainText() const;

    [[nodiscard]] const TextFormat& Format() const { return format; }
    void SetFormat(const TextFormat& value);
    void SetFontSize(float value);
    void SetMarkupEnabled(bool value);

    [[nodiscard]] const TextLayout& Layout() const { return layout; }
    // True when the text sticks out of its box even at the smallest size that it may shrink to.
    [[nodiscard]] bool Overflows() const { return layout.overflows; }

protected:
    void Draw(const Canvas& canvas) const override { DrawLayout(canvas, layout); }
    void DrawLayout(const Canvas& canvas, const TextLayout& shownLayout) const;
    [[nodiscard]] Rect Extent() const override;
    [[nodiscard]] Color Tint() const override { return engine::kWhite; }
    void OnResized(Vec2 /*growth*/) override { LayOut(); }
    virtual void LayOut();

private:
    std::string text;
    TextFormat format;
    TextLayout layout;
};

// A text field that reads markup from the start.
class RichText : public TextField {
public:
    RichText() { SetMarkupEnabled(true); }
};

}  // namespace tessaly::toolkit
