/*
 * Translates single JSON values into settings with the help of one table, kRules. ParseValue finds
 * a rule by the written name, and Parse reads the value in the rule's form, resolving colours,
 * pictures and components through Sources. DefaultValue searches the same table by key, so the
 * fallbacks live beside the names. Choose and AppliesTo depend on the order of enumerations
 * declared elsewhere, which must stay in step with the code here.
 */
#include "layout/values.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "layout/expand.h"
#include "layout/sources.h"
#include "platform/toolkit/layout/description.h"

namespace tessaly::layout_tools {
namespace {

using layout::Key;
using layout::Kind;
using layout::Property;

enum class Form { Flag, Number, Pair, Choice, Color, ColorAndNumbers, Text, Picture, Component, Anchor };

struct Rule {
    std::string_view name;
    Key key;
    Form form;
    // Fills the first two numbers of a default. For a choice it is the index of a word, so the 1
    // of "align" means "center".
    float fallback = 0;
    const char* choices = "";  // in the order of the toolkit's enumeration
};

// Several names can share a key, as "text", "rich" and "input" do. A search by key stops at the
// first of them, so a fallback has to stand on that one.
constexpr Rule kRules[] = {
    {"anchor", Key::Anchor, Form::Anchor},
    {"pivot", Key::Pivot, Form::Pair, 0.5F},
    {"pivotAsAnchor", Key::PivotAsAnchor, Form::Flag},
    {"scale", Key::Scale, Form::Pair, 1},
    {"rotation", Key::Rotation, Form::Number},
    {"alpha", Key::Alpha, Form::Number, 1},
    {"visible", Key::Visible, Form::Flag, 1},
    {"color", Key::Color, Form::Color},
    {"grey", Key::Grey, Form::Flag},
    {"opaque", Key::Opaque, Form::Flag},
    {"touchable", Key::Touchable, Form::Flag, 1},
    {"image", Key::Picture, Form::Picture},
    {"loader", Key::Picture, Form::Picture},
    {"flip", Key::Flip, Form::Choice, 0, "none x y xy"},
    {"stretch", Key::Stretch, Form::Flag},
    {"round", Key::Round, Form::Flag},
    {"graph", Key::Shape, Form::Choice, 0, "rect ellipse"},
    {"fill", Key::Fill, Form::Color},
    {"line", Key::Line, Form::ColorAndNumbers},
    {"radius", Key::Radius, Form::Number},
    {"size", Key::FontSize, Form::Number, 28},
    {"bold", Key::Bold, Form::Flag},
    {"underline", Key::Underline, Form::Flag},
    {"align", Key::Align, Form::Choice, 1, "left center right"},
    {"valign", Key::VerticalAlign, Form::Choice, 1, "top middle bottom"},
    {"outline", Key::Outline, Form::ColorAndNumbers},
    {"shadow", Key::Shadow, Form::ColorAndNumbers},
    {"leading", Key::Leading, Form::Number, 1.3F},
    {"markup", Key::Markup, Form::Flag},
    {"prompt", Key::Prompt, Form::Text},
    {"fit", Key::Fit, Form::Choice, 0, "shrink wrap grow tall"},
    {"text", Key::Text, Form::Text},
    {"rich", Key::Text, Form::Text},
    {"input", Key::Text, Form::Text},
    {"clip", Key::Clip, Form::Flag},
    {"soft", Key::Soft, Form::Flag},
    {"scroll", Key::Scroll, Form::Choice, 0, "none vertical horizontal"},
    {"press", Key::Press, Form::Number, 0.95F},
    {"format", Key::Format, Form::Choice, 0, "percent fraction"},
    {"max", Key::Max, Form::Number, 100},
    {"value", Key::Value, Form::Number},
    {"list", Key::Row, Form::Component},
    {"flow", Key::Flow, Form::Choice, 0, "column row grid"},
    {"gap", Key::Gap, Form::Pair},
    {"items", Key::Items, Form::Number},
};

std::uint32_t ParseColor(const Sources& sources, const std::string& written) {
    static constexpr std::size_t kOpaqueLength = std::string_view("#RRGGBB").size();
    // Anything without a leading # is a name in the theme. What the theme gives is not looked up
    // again, so it must be the colour itself.
    std::string text = written.starts_with('#') ? written : sources.Themed("colors", written).get<std::string>();
    // A colour without alpha becomes opaque: "#FF8800" is read as FF8800FF, with the alpha in the
    // lowest byte.
    if (text.size() == kOpaqueLength) text += "FF";
    if (text.size() != kOpaqueLength + 2 || text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
        throw Error(fmt::format("\"{}\" is not a colour", written));
    }
    return static_cast<std::uint32_t>(std::stoul(text.substr(1), nullptr, 16));
}

std::array<float, 4> ParseAnchor(const Json& value) {
    if (value.is_array()) return value;
    // The shares of x, y, width and height for each word.
    static constexpr std::array<float, 4> kShares[] = {
        {}, {0.5F, 0, 0, 0}, {1, 0, 0, 0}, {0, 0, 1, 0}, {}, {0, 0.5F, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 1}, {0, 0, 1, 1},
    };
    std::array<float, 4> shares{};
    for (const std::string& word : Words(value, ' ')) {
        // The position of a word in the list is its index in kShares, so both must change
        // together. Shares add up: "right middle" gives 1 and 0.5 for x and y, and nothing for the
        // size. "left" and "top" add nothing, being where an element is anyway.
        const auto& more = kShares[Choose(word, "left center right width top middle bottom height fill")];
        std::ranges::transform(shares, more, shares.begin(), std::plus{});
    }
    return shares;
}

Property Parse(const Sources& sources, const PackageSource& package, const Rule& rule, const Json& value) {
    Property property{rule.key};
    // With a single value, the front and the back of this list are the same element, which the
    // forms with two numbers use.
    const Json list = AsList(value);
    switch (rule.form) {
        case Form::Flag:
            property.numbers[0] = value.get<bool>() ? 1 : 0;
            break;
        case Form::Number:
            property.numbers[0] = value;
            // The limit applies to sizes written in a layout; those in the theme's styles are
            // checked when Sources is built.
            if (rule.key == Key::FontSize && property.numbers[0] < sources.SmallestText()) {
                throw Error(fmt::format("size {} is under the theme's smallest text, {}", value.dump(),
                                        sources.SmallestText()));
            }
            if (rule.key == Key::FontSize) sources.CheckTypeSize(property.numbers[0]);
            break;
        case Form::Pair:
            // A scale of 2 gives 2 and 2, while [2, 3] gives 2 and 3.
            property.numbers = {list.at(0), list.back()};
            break;
        case Form::Choice:
            property.numbers[0] = static_cast<float>(Choose(value, rule.choices));
            break;
        case Form::Color:
            property.color = ParseColor(sources, value);
            break;
        case Form::ColorAndNumbers:
            property.color = ParseColor(sources, list.at(0));
            // The second number may be left out: a colour with 2 gives 2 and 2, a colour with 1
            // and 3 gives both. A colour alone is an error, as at(1) throws.
            property.numbers = {list.at(1), list.back()};
            break;
        case Form::Text:
            property.text = value;
            break;
        case Form::Picture:
            // An empty name means no picture and skips the lookup. Otherwise the full name is
            // stored, which no longer depends on the package the layout belongs to.
            if (!value.get<std::string>().empty()) property.text = sources.FindPicture(package, value).FullName();
            break;
        case Form::Component:
            if (!value.get<std::string>().empty()) property.text = sources.FindComponent(package, value).FullName();
            break;
        case Form::Anchor:
            property.numbers = ParseAnchor(value);
            break;
    }
    return property;
}

}  // namespace

// An unknown name gives nothing instead of an error, so the caller decides how to report it.
std::optional<Property> ParseValue(const Sources& sources, const PackageSource& package, const std::string& name,
                                   const Json& value) {
    const auto* rule = std::ranges::find(kRules, name, &Rule::name);
    if (rule == std::end(kRules)) return std::nullopt;
    return Parse(sources, package, *rule, value);
}

Property DefaultValue(Key key, Kind kind) {
    static constexpr std::uint32_t kWhite = 0xFFFFFFFF;
    Property property{key};
    // Keys without a rule, such as the position, keep the numbers of a fresh property.
    if (const auto* rule = std::ranges::find(kRules, key, &Rule::key); rule != std::end(kRules)) {
        property.numbers = {rule->fallback, rule->fallback};
    }
    if (key == Key::Color) property.color = kWhite;
    // The one default that depends on the kind of element: rich text interprets markup unless told
    // otherwise.
    if (key == Key::Markup && kind == Kind::RichText) property.numbers[0] = 1;
    return property;
}

// Each test covers the keys after the previous bound, up to and including its own. The order of
// the tests matters, and a new key must be placed in the enumeration within the group of the kinds
// it belongs to.
bool AppliesTo(Key key, Kind kind) {
    if (key <= Key::Touchable) return true;
    if (key <= Key::Flip) return kind == Kind::Image || kind == Kind::Loader;
    if (key <= Key::Round) return kind == Kind::Loader;
    if (key <= Key::Radius) return kind == Kind::Graph;
    if (key <= Key::Text) return kind == Kind::Text || kind == Kind::RichText || kind == Kind::TextInput;
    if (key <= Key::Page) return layout::IsContainer(kind);
    if (key == Key::Press) return kind == Kind::Button;
    // What is left after Press belongs to progress bars up to Value, and to lists beyond it.
    return kind == (key <= Key::Value ? Kind::ProgressBar : Kind::List);
}

// Gives the index of the word, counted from 0: "wrap" in "shrink wrap grow tall" is 1. Callers
// cast it to an enumeration or use it as an array index.
int Choose(const std::string& word, const std::string& choices) {
    const auto words = Words(choices, ' ');
    const auto found = std::ranges::find(words, word);
    if (found == words.end()) throw Error(fmt::format("\"{}\" is not one of: {}", word, choices));
    return static_cast<int>(found - words.begin());
}

}  // namespace tessaly::layout_tools
