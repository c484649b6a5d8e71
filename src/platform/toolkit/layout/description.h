#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A compiled UI package as plain data: what the package compiler writes and the toolkit builds from. Styles, colours,
// repeats and defaults are all resolved, and every reference reads "Package/name".
namespace tessaly::toolkit::layout {

// A layout that cannot be compiled, read or built.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Kind {
    Empty,  // fills a gap between positions
    Image,
    Loader,
    Text,
    RichText,
    TextInput,
    Graph,
    AnimationLoader,
    Group,
    List,
    Component,
    Button,
    ProgressBar,
};

[[nodiscard]] constexpr bool IsContainer(Kind kind) {
    return kind >= Kind::List;
}

// In the order in which an element's own properties are applied, and grouped by the kind of element that has them:
// any, image, loader, graph, text, component, button, progress bar, list.
enum class Key {
    Anchor,
    Pivot,
    PivotAsAnchor,
    Size,
    Position,
    Scale,
    Rotation,
    Alpha,
    Visible,
    Color,
    Grey,
    Opaque,
    Touchable,
    Picture,
    Flip,
    Stretch,
    Round,
    Shape,
    Fill,
    Line,
    Radius,
    FontSize,
    Bold,
    Underline,
    Align,
    VerticalAlign,
    Outline,
    Shadow,
    Leading,
    Markup,
    Prompt,
    Fit,
    Text,
    Clip,
    Scroll,
    Soft,
    Page,
    Press,
    Format,
    Max,
    Value,
    Row,
    Flow,
    Gap,
    Items,
};

// One setting of an element. Flags and choices are numbers too.
struct Property {
    Key key{};
    std::array<float, 4> numbers{};
    std::uint32_t color = 0;  // 0xRRGGBBAA
    std::string text{};
    std::string target{};  // child names joined by dots; empty for the element itself

    [[nodiscard]] bool Flag() const { return numbers[0] != 0; }
    template <class Enum>
    [[nodiscard]] Enum Choice() const {
        return static_cast<Enum>(static_cast<int>(numbers[0]));
    }
};
using Properties = std::vector<Property>;

inline constexpr int kMaxPages = 32;

// Some pages of one of the parent's controllers.
struct Pages {
    int controller = 0;
    std::uint32_t mask = 0;

    [[nodiscard]] bool Has(int page) const { return page >= 0 && page < kMaxPages && (mask >> page & 1U) != 0; }
};

struct PageRule {
    Pages pages;
    Properties properties;
};

inline constexpr int kNone = -1;

struct Child {
    std::string name;
    Kind kind = Kind::Empty;
    std::string component;  // what an instance is an instance of
    bool exported = false;
    Properties properties;
    std::vector<Pages> shownOn;
    std::vector<PageRule> resets;  // undo what the rules of a controller may have set
    std::vector<PageRule> rules;
    std::vector<Pages> selects;
    // Positions of siblings.
    int group = kNone;
    int hug = kNone;
    int follow = kNone;
    int hole = kNone;
};

struct Controller {
    std::string name;
    int pages = 1;
    int start = 0;
};

enum class Channel { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha, Visible };

struct Keyframe {
    float time = 0;
    float value = 0;
    int ease = 0;  // a tween::Ease, leading into this key
};

struct Track {
    int child = kNone;  // kNone: the component itself
    Channel channel{};
    std::vector<Keyframe> keys;
};

struct Transition {
    std::string name;
    bool automatic = false;
    bool loop = false;
    std::vector<Track> tracks;
    // Of a loop that may move in steps, such as a button that breathes: how many times a second it shows a new pose,
    // on the game's clock, so that all such loops step in the same frames. None shows one in every frame.
    float rate = 0;
};

struct Component {
    std::string name;
    std::string id;
    Kind kind = Kind::Component;
    bool bound = false;
    float width = 0;
    float height = 0;
    Properties properties;
    std::vector<Child> children;  // by position
    std::vector<int> drawOrder;   // positions, back to front; without the gaps
    std::vector<Controller> controllers;
    std::vector<Transition> transitions;
};

struct Picture {
    std::string name;
    float width = 0;  // UI units
    float height = 0;
    std::array<float, 4> slice{};  // left, top, right, bottom in UI units; all 0 when it is not a nine-slice
    std::array<int, 4> region{};   // x, y, width, height in the atlas
    bool alone = false;            // It is not in the atlas, but a texture of its own.
};

struct Package {
    std::string name;
    std::string id;
    std::vector<std::string> dependencies;
    std::vector<Picture> pictures;
    std::vector<Component> components;
};

// The entries of a package's two bundles.
inline constexpr std::string_view kDescriptionEntry = "package.json";
inline constexpr std::string_view kAtlasEntry = "atlas.png";

// Each picture is also there by itself, for those that stand alone and for grey copies.
[[nodiscard]] inline std::string PictureEntry(const std::string& name) {
    return "pictures/" + name + ".png";
}

// Controllers and transitions of such a name get no member in the binding class.
[[nodiscard]] inline bool IsPrivate(std::string_view name) {
    return name.starts_with('_');
}

// Throws Error unless every position and controller number is in range and no relation is circular.
void Check(const Component& component);

[[nodiscard]] std::string Write(const Package& package);

// Throws Error for damaged text. Every component that it returns has passed Check.
[[nodiscard]] Package Read(std::string_view text);

}  // namespace tessaly::toolkit::layout
