#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/base/delegate.h"
#include "platform/engine/input.h"
#include "platform/toolkit/element.h"
#include "platform/toolkit/text_field.h"
#include "platform/toolkit/text_layout.h"

namespace tessaly::toolkit {

// One line of text that the player can edit. A tap gives it the focus; a tap elsewhere, Enter or Escape takes it.
class TextInput : public TextField {
public:
    TextInput() { SetOpaque(true); }

    // Shown faintly while the text is empty.
    void SetPrompt(std::string value);
    [[nodiscard]] bool HasFocus() const { return focused; }

    // After each edit by the player, and on Enter.
    [[nodiscard]] Event<>& OnChanged() { return onChanged; }
    [[nodiscard]] Event<>& OnSubmit() { return onSubmit; }

protected:
    void Draw(const Canvas& canvas) const override;
    void LayOut() override;
    void OnShownChanged() override;

private:
    friend class Stage;

    void SetFocused(bool value);
    void Type(std::string_view typed);
    void Press(engine::Key key);
    void Replace(std::size_t begin, std::size_t end, std::string_view with);
    // The start of the character before the caret, and the end of the one after it.
    [[nodiscard]] std::size_t Before() const;
    [[nodiscard]] std::size_t After() const;

    std::string prompt;
    TextLayout promptLayout;
    std::size_t caret = 0;  // In bytes.
    bool focused = false;
    Event<> onChanged;
    Event<> onSubmit;
};

}  // namespace tessaly::toolkit
