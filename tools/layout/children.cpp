/*
 * Turns the list of children written for a component into the child entries of its description. A
 * child has two orders: its place in the written list, in which it is drawn, and its position in
 * component.children, by which siblings and generated bindings refer to it. CompileChildren
 * settles positions and names for the whole list first, so that a child can name a sibling written
 * after it, then has ChildCompiler fill in the entries one by one. Groups are fitted last, because
 * the rectangle around the members needs the members' properties.
 */
#include "layout/children.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "layout/compiler.h"
#include "layout/expand.h"
#include "layout/properties.h"
#include "layout/sources.h"
#include "platform/toolkit/layout/description.h"

namespace tessaly::layout_tools {
namespace {

using layout::Child;
using layout::Key;
using layout::Kind;

// component.children reaches up to the highest position in use, so this limit keeps one large "at"
// from making it huge.
constexpr int kMaxPosition = 1000;

constexpr std::pair<const char*, Kind> kKinds[] = {
    {"image", Kind::Image},     {"loader", Kind::Loader}, {"text", Kind::Text},
    {"rich", Kind::RichText},   {"graph", Kind::Graph},   {"animation", Kind::AnimationLoader},
    {"input", Kind::TextInput}, {"group", Kind::Group},   {"list", Kind::List},
    {"use", Kind::Component},
};

// The position of each child, in the order written.
std::vector<int> AssignPositions(const Json& children) {
    // Three passes, so that fixed positions are known before others are handed out. For a child
    // with "at": 5, an exported one and a plain one, the result is 5, 6, 0.
    std::vector<int> positions(children.size(), layout::kNone);
    std::set<int> taken;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (!children[i].contains("at")) continue;
        positions[i] = children[i]["at"];
        if (positions[i] < 0 || positions[i] > kMaxPosition || !taken.insert(positions[i]).second) {
            throw Error(fmt::format("{}: position {} is not free", children[i].value("name", "?"), positions[i]));
        }
    }
    // Exported children without "at" go after the highest position taken so far. Plain children
    // play no part here, so adding one leaves the positions in the generated BindChild calls as
    // they were.
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (positions[i] != layout::kNone || !children[i].value("export", false)) continue;
        positions[i] = taken.empty() ? 0 : *taken.rbegin() + 1;
        taken.insert(positions[i]);
    }
    int next = 0;
    // The rest fill the lowest gaps. Nothing below next is free any more, so it only moves
    // forward.
    for (int& position : positions) {
        if (position != layout::kNone) continue;
        while (taken.contains(next)) ++next;
        position = next++;
    }
    return positions;
}

Kind KindOf(const Json& json) {
    const auto named = [&](const auto& kind) { return json.contains(kind.first); };
    if (std::ranges::count_if(kKinds, named) != 1) {
        throw Error("a child needs exactly one of: image loader text rich input graph animation group list use");
    }
    return std::ranges::find_if(kKinds, named)->second;
}

// Compiles one child of a component whose children all have their names and positions.
class ChildCompiler {
public:
    // Binds child to an entry of holder.children, so that vector must not be resized while this
    // object lives.
    ChildCompiler(Compiler& owner, const PackageSource& scope, layout::Component& holder, int position)
        : compiler(owner),
          package(scope),
          parent(holder),
          child(holder.children[position]),
          properties(owner, scope, holder, child) {}

    // Works on a copy, because keys are removed as they are read and what is left over is compiled
    // as properties. Keys such as "in" and "when" are read before the styles are laid in, so a
    // style cannot supply them.
    void Compile(Json json) {
        ReadIdentity(json);
        child.group = Sibling(Take(json, "in"));
        child.hug = Sibling(Take(json, "hug"));
        child.follow = Sibling(Take(json, "follow"));
        child.hole = Sibling(Take(json, "hole"));
        child.shownOn = PageSets(Take(json, "when"));
        child.selects = PageSets(Take(json, "selects"));
        const Json pages = Take(json, "pages");

        // Styles come before the geometry, since a style may bring the "rect", "pos" or "size"
        // that would otherwise be filled in.
        json = ExpandStyles(compiler.Source(), json);
        CompleteGeometry(json);
        child.properties = properties.Compile(json);
        for (const auto& item : pages.items()) Within("pages", [&] { AddRules(item.key(), item.value()); });
    }

private:
    void ReadIdentity(Json& json) {
        child.kind = KindOf(json);
        // A written "at" exports the child too, so this test has to run before "at" is erased
        // below.
        child.exported = Take(json, "export", false).get<bool>() || json.contains("at");
        if (child.exported && child.name.empty()) throw Error("a member needs a name");
        if (const Json used = Take(json, "use"); !used.is_null()) {
            // The used component is compiled here if it is not yet done, since its kind replaces
            // the general one from kKinds: an instance of a button is a button.
            child.component = compiler.Source().FindComponent(package, used).FullName();
            child.kind = compiler.Component(child.component).kind;
        }
        for (const char* key : {"name", "at", "group", "animation"}) json.erase(key);
    }

    // Without a place a child fills its parent, and a picture without a size has its own.
    void CompleteGeometry(Json& json) const {
        if (json.contains("rect") || child.kind == Kind::Group) return;
        if (!json.contains("pos")) {
            json["rect"] = {"center", "center", parent.width, parent.height};
            if (!json.contains("anchor")) json["anchor"] = "fill";
            return;
        }
        // With "pos" given, only the size can be missing. A used component has its own, and a
        // loader counts as a picture when it names one.
        if (!child.component.empty() || json.value("size", Json()).is_array()) return;
        const std::string picture = json.value("image", json.value("loader", ""));
        if (picture.empty()) throw Error("this child has no size of its own: give it a \"rect\"");
        const layout::Picture& natural = compiler.Source().FindPicture(package, picture).source.picture;
        json["size"] = {natural.width, natural.height};
    }

    int Sibling(const Json& name) const {
        return name.is_null() ? layout::kNone : IndexOf(parent.children, name, "sibling");
    }

    // Turns page numbers into a bit mask: [0, 2] gives 1 | 4 = 5, and a single number works as a
    // list of one. An empty list gives mask 0, which AddRules uses for its reset.
    layout::Pages PageSet(const std::string& controller, const Json& numbers) const {
        layout::Pages pages{IndexOf(parent.controllers, controller, "controller")};
        for (const int page : AsList(numbers)) {
            // Checked before the shift, which is undefined for a negative page or one beyond the
            // width of the mask.
            CheckPage(parent.controllers[pages.controller], page);
            pages.mask |= 1U << page;
        }
        return pages;
    }

    std::vector<layout::Pages> PageSets(const Json& json) const {
        std::vector<layout::Pages> sets;
        for (const auto& [controller, numbers] : json.items()) sets.push_back(PageSet(controller, numbers));
        return sets;
    }

    // Makes one rule per entry under a controller, and a single reset that gathers OwnValue for
    // the properties those rules set. A property set by two rules is in the reset twice.
    void AddRules(const std::string& controller, const Json& byPage) {
        layout::PageRule reset{PageSet(controller, Json::array()), {}};
        for (const auto& [numbers, json] : byPage.items()) {
            // The key "0,2" is parsed as the list [0,2], so one rule can cover several pages.
            const layout::PageRule rule{PageSet(controller, Json::parse("[" + numbers + "]")),
                                        properties.Compile(json)};
            for (const auto& property : rule.properties) reset.properties.push_back(properties.OwnValue(property));
            child.rules.push_back(rule);
        }
        child.resets.push_back(std::move(reset));
    }

    Compiler& compiler;
    const PackageSource& package;
    const layout::Component& parent;
    Child& child;
    // Declared after child, which the constructor passes to it: members are initialised in the
    // order of declaration.
    PropertyCompiler properties;
};

// Gives a group that has no rectangle of its own the one around its members.
void FitGroup(Compiler& compiler, const PackageSource& package, layout::Component& component, int position, int depth) {
    Child& group = component.children[position];
    // Nested groups cannot go deeper than the number of children, so a greater depth means that a
    // group contains itself.
    if (depth > std::ssize(component.children)) throw Error("groups are in each other in a circle");
    // The size was written, or set by an earlier call that came through an outer group.
    if (std::ranges::count(group.properties, Key::Size, &layout::Property::key) > 0) return;
    std::optional<std::array<float, 4>> bounds;
    for (int i = 0; i < std::ssize(component.children); ++i) {
        const Child& member = component.children[i];
        if (member.group != position) continue;
        // An inner group needs its rectangle before its bounds are read below.
        if (member.kind == Kind::Group) FitGroup(compiler, package, component, i, depth + 1);
        const auto own = PropertyCompiler(compiler, package, component, member).Bounds();
        const auto all = bounds.value_or(own);
        // Members at [10, 10, 50, 30] and [40, 0, 90, 20] give [10, 0, 90, 30], so the group is 80
        // by 30 at 10, 0.
        bounds = {std::min(all[0], own[0]), std::min(all[1], own[1]), std::max(all[2], own[2]),
                  std::max(all[3], own[3])};
    }
    // A group without members gets size 0 by 0 at 0, 0.
    const auto [left, top, right, bottom] = bounds.value_or(std::array<float, 4>{});
    group.properties.insert(group.properties.begin(),
                            {{Key::Size, {right - left, bottom - top}}, {Key::Position, {left, top}}});
}

// Every window closes by the same button, in the same corner of its panel: the panel is the component itself, the
// sibling drawn as a dialog where a full-screen window carries one, or the "panel" that a component or a sibling's
// component names, where the card that it draws is narrower than the component. A button that says what it does in a
// title is not such a close, whatever its name.
constexpr std::string_view kSharedClose = "A_Common/BtnClose_Bule";
constexpr std::string_view kCloseNames[] = {"btn_close", "btnClose", "ButtonClose", "Close", "close"};
constexpr std::string_view kPanels[] = {"A_Common/Dialog", "A_Common/FestiveDialog"};
constexpr float kCloseInset = 72;
constexpr float kCloseTop = 22;

// Reads the children before their styles are laid in, so a close button must carry its "pos"
// itself. A later find replaces an earlier one: the whole component, its own "panel", the "panel"
// of a component used without a place, and last the first sibling dialog that has a "rect".
void CheckCloses(const Compiler& compiler, const PackageSource& package, const Json& written,
                 const layout::Component& component, const Json& ownPanel) {
    const auto uses = [&](const Json& child) {
        return child.contains("use") ? compiler.Source().FindComponent(package, child["use"]).FullName() : "";
    };
    std::array<float, 4> panel{0, 0, component.width, component.height};
    const auto named = [](const Json& rect, float x, float y) {
        if (!rect.is_array() || rect.size() != 4) throw Error("a \"panel\" is [x, y, width, height]");
        return std::array<float, 4>{x + rect[0].get<float>(), y + rect[1].get<float>(), rect[2].get<float>(),
                                    rect[3].get<float>()};
    };
    if (!ownPanel.is_null()) panel = named(ownPanel, 0, 0);
    for (const Json& child : written) {
        if (!child.contains("use") || child.contains("rect") || child.contains("pos")) continue;
        const Json& used = compiler.Source().FindComponent(package, child["use"]).source.json;
        if (used.contains("panel")) panel = named(used["panel"], 0, 0);
    }
    for (const Json& child : written) {
        if (std::ranges::find(kPanels, uses(child)) == std::end(kPanels) || !child.contains("rect")) continue;
        const Json& rect = child["rect"];
        if (!rect[0].is_number() || !rect[1].is_number()) throw Error("a dialog's panel needs a numeric place");
        panel = {rect[0].get<float>(), rect[1].get<float>(), rect[2].get<float>(), rect[3].get<float>()};
        break;
    }
    for (const Json& child : written) {
        const std::string name = child.value("name", "");
        if (std::ranges::find(kCloseNames, name) == std::end(kCloseNames) || child.contains("title")) continue;
        if (uses(child) != kSharedClose) {
            throw Error(fmt::format("{}: a close button is an instance of {}", name, kSharedClose));
        }
        // For a panel [100, 50, 800, 600] the button belongs at x = 100 + 800 - 72 = 828 and y =
        // 50 + 22 = 72.
        const float x = panel[0] + panel[2] - kCloseInset;
        const float y = panel[1] + kCloseTop;
        // Numbers compare by value, so a written 828 equals 828.0. A missing "pos" is null and
        // fails too.
        if (child.value("pos", Json()) != Json{x, y}) {
            throw Error(fmt::format(
                "{}: a close button sits at \"pos\": [{}, {}], in the top right corner of its panel", name, x, y));
        }
    }
}

// Runs for the whole list before the first child is compiled, because Sibling looks names up in
// component.children. Children without a name do not clash.
void NameChildren(const Json& written, layout::Component& component) {
    std::set<std::string> names;
    for (std::size_t i = 0; i < written.size(); ++i) {
        const std::string name = written[i].value("name", "");
        if (!name.empty() && !names.insert(name).second) throw Error("two children are named \"" + name + "\"");
        component.children[component.drawOrder[i]].name = name;
    }
}

}  // namespace

void CompileChildren(Compiler& compiler, const PackageSource& package, const Json& written,
                     layout::Component& component, const Json& panel) {
    // The maximum taken below is undefined for an empty list.
    if (written.empty()) return;
    component.drawOrder = AssignPositions(written);
    // Positions may leave gaps: a single child at 5 makes six entries, of which 0 to 4 keep their
    // defaults and do not appear in drawOrder.
    component.children.resize(std::ranges::max(component.drawOrder) + 1);
    NameChildren(written, component);
    CheckCloses(compiler, package, written, component, panel);
    for (std::size_t i = 0; i < written.size(); ++i) {
        Within(written[i].value("name", fmt::format("child {} of {}", i + 1, written.size())),
               [&] { ChildCompiler(compiler, package, component, component.drawOrder[i]).Compile(written[i]); });
    }
    // A sibling's kind is known once it has been compiled, so whether "in" names a group is
    // checked here and not in ChildCompiler.
    for (const int position : component.drawOrder) {
        const Child& child = component.children[position];
        if (child.group != layout::kNone && component.children[child.group].kind != Kind::Group) {
            throw Error("\"" + component.children[child.group].name + "\" is not a group");
        }
        if (child.kind == Kind::Group) FitGroup(compiler, package, component, position, 0);
    }
}

}  // namespace tessaly::layout_tools
