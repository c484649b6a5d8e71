#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/color.h"
#include "platform/toolkit/element.h"

namespace tessaly::toolkit {

enum class Align { Start, Center, End };

enum class TextFit {
    Shrink,  // does not wrap, and gets smaller when it does not fit
    Wrap,    // wraps, and gets smaller when it does not fit
    Grow,    // wraps at the box's width and keeps its size; a sibling that hugs it follows the text, not the box
    Tall,    // wraps, and the box takes the text's height
};

struct TextFormat {
    float size = 28;
    float leading = 1.3F;
    bool bold = false;
    bool underline = false;
    // Reads [color=#RRGGBB], [size=36], [b] and [u], each up to its closing tag. Any other bracket is text.
    bool markup = false;
    Align align = Align::Center;
    Align verticalAlign = Align::Center;
    TextFit fit = TextFit::Shrink;
    float outline = 0;
    Color outlineColor = engine::kBlack;
    Vec2 shadowOffset{};
    Color shadowColor = engine::kTransparent;

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

// What markup can change from one character to the next.
struct CharacterStyle {
    float size = 0;
    bool bold = false;
    bool underline = false;
    std::optional<Color> color{};  // None: the field's own.

    friend bool operator==(const CharacterStyle&, const CharacterStyle&) = default;
};

// Characters of one style on one line.
struct TextRun {
    std::string text;
    CharacterStyle style;
    Vec2 pen;  // On the baseline.
    float width = 0;
};

// A text set in a box.
struct TextLayout {
    std::vector<TextRun> runs;
    Rect bounds;
    int lines = 0;
    float shrink = 1;  // The share of the asked size at which it is set.
    bool overflows = false;
};

// Chinese breaks between any two characters, but not before closing or after opening punctuation; a word or a number
// breaks only when it is longer than a line.
[[nodiscard]] TextLayout LayOutText(std::string_view text, const TextFormat& format, Vec2 box);

}  // namespace tessaly::toolkit
