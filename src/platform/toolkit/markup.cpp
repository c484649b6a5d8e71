/*
 * Walks the text once from front to back and gives each character the style of the tags open at
 * that point. A bracketed run that parses as a tag changes the open tags and leaves no character.
 * What does not parse loses just its bracket to the output, and reading goes on right behind it.
 */
#include "platform/toolkit/markup.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/text.h"
#include "platform/toolkit/element.h"
#include "platform/toolkit/text_layout.h"

namespace tessaly::toolkit {
namespace {

constexpr double kLargestSize = 400;

// The tags that are open, innermost last, and the style that they make together.
class OpenTags {
public:
    explicit OpenTags(const CharacterStyle& base) : plain(base), style(base) {}

    [[nodiscard]] const CharacterStyle& Style() const { return style; }

    // `tag` is what stands between the brackets. False when it is no tag of ours.
    bool Read(std::string_view tag) {
        if (tag.starts_with('/')) return Close(tag.substr(1));
        if (!Apply(tag)) return false;
        tags.push_back(tag);
        return true;
    }

private:
    static std::string_view NameOf(std::string_view tag) { return tag.substr(0, tag.find('=')); }

    bool Apply(std::string_view tag) {
        // Without a '=' the position wraps from npos to 0, so the value is the whole tag.
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag == "b") {
            style.bold = true;
        } else if (tag == "u") {
            style.underline = true;
        } else if (const auto color = NameOf(tag) == "color" ? Color::Parse(value) : std::nullopt) {
            style.color = color;
        } else if (const auto size = NameOf(tag) == "size" ? ParseNumber(value) : std::nullopt) {
            style.size = static_cast<float>(std::clamp(*size, 1.0, kLargestSize));
        } else {
            return false;
        }
        return true;
    }

    bool Close(std::string_view name) {
        const auto open = std::find_if(tags.rbegin(), tags.rend(), [&](auto tag) { return NameOf(tag) == name; });
        if (open == tags.rend()) return false;
        // The base of the next reverse iterator points forward to the very tag that was found.
        tags.erase(std::next(open).base());
        // Tags may close out of order, so the style is built again: after "[b][size=20]", "[/b]"
        // leaves size 20 without bold.
        style = plain;
        for (const std::string_view tag : tags) Apply(tag);
        return true;
    }

    CharacterStyle plain;
    CharacterStyle style;
    std::vector<std::string_view> tags;
};

}  // namespace

std::vector<StyledCharacter> ReadMarkup(std::string_view text, const TextFormat& format) {
    std::vector<StyledCharacter> characters;
    OpenTags tags({format.size, format.bold, format.underline});
    while (!text.empty()) {
        // In "[[b]" the first try reads "[b" and fails, so one '[' is kept as a character and
        // "[b]" is then read as a tag.
        const std::size_t end = format.markup && text.front() == '[' ? text.find(']') : std::string_view::npos;
        if (end != std::string_view::npos && tags.Read(text.substr(1, end - 1))) {
            text.remove_prefix(end + 1);
        } else if (const char32_t code = TakeCodePoint(text); code != U'\r') {
            characters.push_back({code == U'\t' ? U' ' : code, tags.Style()});
        }
    }
    return characters;
}

}  // namespace tessaly::toolkit
