/*
 * Turns a text into positioned runs that fit a box. `Typesetter` reads the markup and the advances
 * once; `Break` can then be repeated for different widths, and `Set` makes runs from the lines of
 * the last `Break`. `LayOutText` lowers the shrink until the text fits or the limit is reached,
 * and fixes the bounds before it calls `Set`, which reads both.
 */
#include "platform/toolkit/text_layout.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <string_view>
#include <vector>

#include "platform/base/text.h"
#include "platform/engine/font.h"
#include "platform/toolkit/element.h"
#include "platform/toolkit/markup.h"

namespace tessaly::toolkit {
namespace {

constexpr float kSmallestShrink = 0.55F;
// How far a text may pass its limit and still fit, so that rounding in summed advances does not
// wrap or shrink it.
constexpr float kSlack = 0.5F;
// A line's box is one em high. With the baseline here, Chinese characters and digits sit in the middle of it.
constexpr float kBaseline = 0.86F;

constexpr std::u32string_view kNeverFirst = U"，。、；：？！）》」』】〉”’…％%,.;:?!)] ";
constexpr std::u32string_view kNeverLast = U"（《「『【〈“‘([¥￥";

// The prohibitions win over the rest. A space may not begin a line, so "ab 12" can break after its
// space but not before it.
bool MayBreakBetween(char32_t before, char32_t after) {
    static constexpr char32_t kFirstWide = 0x2E80;
    if (kNeverFirst.find(after) != std::u32string_view::npos) return false;
    if (kNeverLast.find(before) != std::u32string_view::npos) return false;
    return before == U' ' || before >= kFirstWide || after >= kFirstWide;
}

// 0, 0.5 or 1 of the free space goes before the text; this relies on the order of `Align`.
float Share(Align align) {
    return static_cast<float>(align) / 2;
}

// Indices into `characters`, with `end` exclusive and without the dropped line end. Sizes are
// those before shrinking.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
    float height = 0;
    float top = 0;
};

// Breaks a text into lines. It measures at the asked size; to shrink the text is to give it a larger box.
class Typesetter {
public:
    Typesetter(std::string_view text, const TextFormat& textFormat)
        : format(textFormat), characters(ReadMarkup(text, textFormat)) {
        for (const auto& [code, style] : characters) {
            // A line break gets an entry too, so that both lists share their indices.
            advances.push_back(code == U'\n' ? 0 : engine::DefaultFont().Advance(code, style.size));
        }
    }

    // Answers the size of the text.
    Vec2 Break(float width) {
        lines.clear();
        Vec2 size;
        for (std::size_t begin = 0; begin < characters.size();) {
            const std::size_t next = StartOfNextLine(begin, width);
            Line line = Measure(begin, next);
            // The extra leading is shared between neighbours: lines of 28 and 36 with leading 1.3
            // put the second at 28 + 0.3 * 32 = 37.6.
            if (!lines.empty()) line.top = size.y + (format.leading - 1) * (lines.back().height + line.height) / 2;
            size = {std::max(size.x, line.width), line.top + line.height};
            lines.push_back(line);
            begin = next;
        }
        return size;
    }

    void Set(TextLayout& layout, float boxWidth) const {
        layout.lines = static_cast<int>(lines.size());
        for (const Line& line : lines) {
            Vec2 pen{(boxWidth - line.width * layout.shrink) * Share(format.align),
                     layout.bounds.y + (line.top + line.height * kBaseline) * layout.shrink};
            for (std::size_t i = line.begin; i < line.end; ++i) {
                // A run is drawn in one style, so a change of style starts a new one at the
                // current pen.
                if (i == line.begin || characters[i].style != characters[i - 1].style) {
                    layout.runs.push_back({"", characters[i].style, pen});
                    layout.runs.back().style.size *= layout.shrink;
                }
                AppendUtf8(layout.runs.back().text, characters[i].code);
                layout.runs.back().width += advances[i] * layout.shrink;
                pen.x += advances[i] * layout.shrink;
            }
        }
    }

private:
    // The answer always lies beyond `begin`, or `Break` would not end. With advances of 20 and a
    // width of 100, "abc def" passes the limit at "e" and goes back to 4, the start of "def";
    // "abcdefg" has no chance to break and is cut at 5. A space may hang over the edge, since
    // `Measure` drops it.
    [[nodiscard]] std::size_t StartOfNextLine(std::size_t begin, float width) const {
        std::size_t lastChance = begin;
        float used = 0;
        for (std::size_t i = begin; i < characters.size(); ++i) {
            const char32_t code = characters[i].code;
            if (code == U'\n') return i + 1;
            if (i > begin && MayBreakBetween(characters[i - 1].code, code)) lastChance = i;
            used += advances[i];
            if (used > width + kSlack && i > begin && code != U' ') return lastChance > begin ? lastChance : i;
        }
        return characters.size();
    }

    [[nodiscard]] Line Measure(std::size_t begin, std::size_t end) const {
        Line line{begin, end};
        // Counts the line break as well, which gives an empty line its height.
        for (std::size_t i = begin; i < end; ++i) line.height = std::max(line.height, characters[i].style.size);
        // A wrapped line loses its trailing spaces, so that they do not shift its alignment. Other
        // lines lose only their line break, and spaces at the end of the text keep their width.
        const bool wrapped = end < characters.size() && characters[end - 1].code != U'\n';
        const char32_t dropped = wrapped ? U' ' : U'\n';
        while (line.end > begin && characters[line.end - 1].code == dropped) --line.end;
        for (std::size_t i = begin; i < line.end; ++i) line.width += advances[i];
        return line;
    }

    // Only a reference: the format must outlive the typesetter.
    const TextFormat& format;
    std::vector<StyledCharacter> characters;
    std::vector<float> advances;
    std::vector<Line> lines;
};

}  // namespace

TextLayout LayOutText(std::string_view text, const TextFormat& format, Vec2 box) {
    Typesetter typesetter(text, format);
    TextLayout layout;
    const bool shrinks = format.fit == TextFit::Shrink || format.fit == TextFit::Wrap;
    // One unit of size at a time, which keeps the number of different glyph sizes small.
    const float step = 1 / std::max(format.size, 1.0F);
    Vec2 size;
    for (;; layout.shrink -= step) {
        // Widening the box stands in for shrinking the characters: at 20/28, a box of 200 is
        // measured as 280. `Shrink` has no limit here and breaks only at line breaks in the text.
        const float width = format.fit == TextFit::Shrink ? std::numeric_limits<float>::max() : box.x / layout.shrink;
        size = typesetter.Break(width) * layout.shrink;
        layout.overflows = size.x > box.x + kSlack || (shrinks && size.y > box.y + kSlack);
        // At size 28 the steps go down to 16, as 15/28 would be below the limit. `Grow` and `Tall`
        // leave after the first pass.
        if (!layout.overflows || !shrinks || layout.shrink - step < kSmallestShrink) break;
    }
    // A `Tall` box takes the text's height later, so its present height must not move the text.
    // Elsewhere this may be negative: a centred text 64 high in a box of 40 begins at -12.
    const float above = format.fit == TextFit::Tall ? 0 : (box.y - size.y) * Share(format.verticalAlign);
    layout.bounds = Rect::At({(box.x - size.x) * Share(format.align), above}, size);
    typesetter.Set(layout, box.x);
    return layout;
}

}  // namespace tessaly::toolkit
