#pragma once

#include <string_view>
#include <vector>

#include "platform/toolkit/text_layout.h"

namespace tessaly::toolkit {

struct StyledCharacter {
    char32_t code = 0;
    CharacterStyle style;
};

// The characters of a text, with its tags, if the format reads them, turned into styles.
[[nodiscard]] std::vector<StyledCharacter> ReadMarkup(std::string_view text, const TextFormat& format);

}  // namespace tessaly::toolkit
