/*
 * Edits a text at a caret, from the typed text and keys that the stage passes to the focused
 * input. Insertions and deletions go through `Replace`, which sets the text, then the caret, then
 * raises `onChanged`. The caret counts bytes and must stay at the start of a UTF-8 character or at
 * the end of the text.
 */
#include "platform/toolkit/text_input.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/font.h"
#include "platform/engine/input.h"
#include "platform/engine/painter.h"
#include "platform/toolkit/element.h"
#include "platform/toolkit/stage.h"
#include "platform/toolkit/text_field.h"
#include "platform/toolkit/text_layout.h"

namespace tessaly::toolkit {
namespace {

constexpr float kPromptAlpha = 0.45F;
constexpr float kCaretWidth = 2;

// In UTF-8 the bytes after a character's first look like 10xxxxxx: of C3 A9, only A9 matches.
bool ContinuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

}  // namespace

void TextInput::SetPrompt(std::string value) {
    prompt = std::move(value);
    LayOut();
}

void TextInput::LayOut() {
    TextField::LayOut();
    promptLayout = LayOutText(prompt, Format(), Size());
    // The old caret could lie past the end of a new text or inside a character. A resize or a new
    // prompt moves it to the end as well.
    caret = Text().size();
}

void TextInput::Draw(const Canvas& canvas) const {
    if (Overflows()) canvas.painter.Clip(LocalBounds());
    TextField::Draw(canvas);
    if (focused) {
        const float height = Format().size * Layout().shrink;
        // Measured at the shrunk size, so that the caret stands where the drawn text has reached.
        const float before = engine::DefaultFont().Measure(std::string_view(Text()).substr(0, caret), {.size = height});
        const float top = (Height() - height) * static_cast<float>(Format().verticalAlign) / 2;
        canvas.painter.FillRect({Layout().bounds.x + before, top, kCaretWidth, height}, canvas.Shade(GetColor()));
    } else if (Text().empty()) {
        canvas.painter.Fade(kPromptAlpha);
        DrawLayout(canvas, promptLayout);
    }
}

void TextInput::OnShownChanged() {
    // Elements may outlive the stage, and `Current` would throw then.
    if (focused && Stage::Exists()) Stage::Current().SetFocus(nullptr);
}

void TextInput::SetFocused(bool value) {
    Change(focused, value);
    caret = Text().size();
}

void TextInput::Type(std::string_view typed) {
    std::string printable(typed);
    // Drops line breaks and tabs among others. The byte is taken as unsigned, or those of
    // non-ASCII characters could count as negative and be lost.
    std::erase_if(printable, [](unsigned char byte) { return byte < ' '; });
    Replace(caret, caret, printable);
}

void TextInput::Press(engine::Key key) {
    using engine::Key;
    switch (key) {
        case Key::Backspace:
            // At the start `Before` equals the caret, so `Replace` does nothing and raises no
            // event.
            return Replace(Before(), caret, "");
        case Key::Delete:
            return Replace(caret, After(), "");
        case Key::Left:
            return Change(caret, Before());
        case Key::Right:
            return Change(caret, After());
        case Key::Home:
            return Change(caret, std::size_t{0});
        case Key::End:
            return Change(caret, Text().size());
        case Key::Enter:
        case Key::Tab:
        case Key::Escape:
            Stage::Current().SetFocus(nullptr);
    }
    // Raised after the focus is gone, so a handler may give it back.
    if (key == Key::Enter) onSubmit.Raise();
}

void TextInput::Replace(std::size_t begin, std::size_t end, std::string_view with) {
    if (begin == end && with.empty()) return;
    SetText(std::string(Text()).replace(begin, end - begin, with));
    // Must follow `SetText`, whose layout puts the caret at the end.
    caret = begin + with.size();
    onChanged.Raise();
}

// For the bytes 61 C3 A9 with the caret at 3, it passes A9 and stops at C3, answering 1.
std::size_t TextInput::Before() const {
    std::size_t at = caret;
    while (at > 0) {
        if (!ContinuesCharacter(Text()[--at])) break;
    }
    return at;
}

std::size_t TextInput::After() const {
    std::size_t at = caret;
    while (at < Text().size()) {
        // At the end this reads the string's terminating null, which is no continuation byte and
        // ends the loop.
        if (!ContinuesCharacter(Text()[++at])) break;
    }
    return at;
}

}  // namespace tessaly::toolkit
