#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/color.h"
#include "platform/engine/geometry.h"

namespace tessaly::engine {

class Texture;

// How a run of text looks. Lengths are in the units in which it is drawn.
struct TextStyle {
    float size = 24;
    Color color = kWhite;
    bool bold = false;
    float letterSpacing = 0;
    float outline = 0;
    Color outlineColor = kBlack;
    Vec2 shadowOffset{};
    Color shadowColor = kTransparent;
};

// A rendered character: its place in a texture, and the offset in pixels of that patch from the pen on the baseline.
struct Glyph {
    const Texture* texture = nullptr;  // Null for a character without ink.
    Rect source;
    Vec2 offset;
};

// The game's one typeface. Its measures are proportional to the size and do not depend on the screen, so a text
// wraps alike at every scale; bold and outline do not change them. The file is opened on first use.
class Font {
public:
    explicit Font(std::string path);
    ~Font();

    [[nodiscard]] float Advance(char32_t character, float size);
    // The width of one line of UTF-8 text.
    [[nodiscard]] float Measure(std::string_view text, const TextStyle& style);
    // From the top of a line to its baseline.
    [[nodiscard]] float Ascent(float size);
    [[nodiscard]] float LineHeight(float size);

    // The cached picture of a character whose strokes are thickened by `spread` pixels on every side.
    [[nodiscard]] const Glyph& GlyphOf(char32_t character, float pixelSize, float spread);
    // Drops the cached pictures if they have grown past their budget. Only between two drawings of the screen.
    void TrimCache();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

// The current engine's font.
[[nodiscard]] Font& DefaultFont();

}  // namespace tessaly::engine
