/*
 * Turns the JSON properties of one child into a flat list of settings, each with a dotted target
 * path that may lead into nested instances. Compile runs the recursive Add functions, which all
 * end in Put, where a setting is checked and appended to the shared `result`. Numbers reads that
 * list back while it is still being filled, and falls back to OwnValue, which searches the
 * components along the path that Walk finds. The order in which Add handles its keys therefore
 * affects the outcome.
 */
#include "layout/properties.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "layout/compiler.h"
#include "layout/expand.h"
#include "layout/sources.h"
#include "layout/values.h"
#include "platform/toolkit/layout/description.h"

namespace tessaly::layout_tools {
namespace {

using layout::Key;
using layout::Property;

std::string Join(const std::string& path, const std::string& name) {
    return path.empty() ? name : path + "." + name;
}

// The last of `properties` that sets, on `target`, what `wanted` sets.
const Property* FindSetting(const layout::Properties& properties, const std::string& target, const Property& wanted) {
    // Searches from the back, so that a later setting wins over an earlier one. Pages also compare
    // the text, which holds the controller's name, because one instance can have a page set for
    // several controllers.
    const auto found = std::find_if(properties.rbegin(), properties.rend(), [&](const Property& property) {
        return property.key == wanted.key && property.target == target &&
               (wanted.key != Key::Page || property.text == wanted.text);
    });
    return found == properties.rend() ? nullptr : &*found;
}

}  // namespace

PropertyCompiler::PropertyCompiler(Compiler& owner, const PackageSource& scope, const layout::Component& holder,
                                   const layout::Child& element)
    : compiler(owner), package(scope), parent(holder), child(element) {}

layout::Properties PropertyCompiler::Compile(const Json& properties) {
    Add("", properties);
    // A path is longer than any path it passes through, so outer settings come before those
    // further in. The sort is stable: when the same setting is given twice, the written order
    // remains and the later one is applied last.
    std::ranges::stable_sort(result, {}, [](const Property& p) { return std::pair(p.target.size(), p.key); });
    // Hands the list over and leaves an empty one, so that Numbers does not take these settings
    // for pending ones in the next call.
    return std::exchange(result, {});
}

// An empty target has no words and yields one step, the child itself. Each further name must be a
// child of the component that the previous child is an instance of.
std::vector<PropertyCompiler::Step> PropertyCompiler::Walk(const std::string& target) {
    std::vector<Step> steps{{&parent, &child, target}};
    for (const std::string& name : Words(target, '.')) {
        // A copy, because push_back below may move the steps in memory.
        const Step last = steps.back();
        if (last.child->component.empty()) throw Error(fmt::format("no child \"{}\": not an instance", name));
        const layout::Component& inner = compiler.Component(last.child->component);
        const int position = IndexOf(inner.children, name, "child of " + inner.name + " named");
        // Drops the name and the dot after it. For "row.title" the rests are "row.title", "title"
        // and "": the last name has no dot, and the minimum keeps substr within the string.
        steps.push_back(
            {&inner, &inner.children[position], last.rest.substr(std::min(last.rest.size(), name.size() + 1))});
    }
    return steps;
}

void PropertyCompiler::Add(const std::string& target, const Json& properties) {
    Json rest = ExpandStyles(compiler.Source(), properties);
    // These come last, because centring needs the size and the pivot, and "set" may centre too.
    const Json rect = Take(rest, "rect");
    // A "rect" starts with x and y, so it serves as the position too unless "pos" is given, which
    // then wins.
    const Json position = Take(rest, "pos", rect);
    const Json inner = Take(rest, "set");
    for (const auto& item : rest.items()) Within(item.key(), [&] { Add(target, item.key(), item.value()); });
    // Must come before the position, which reads the pending size through Numbers.
    if (!rect.is_null()) Within("rect", [&] { Put(target, {Key::Size, {rect.at(2), rect.at(3)}}); });
    if (!position.is_null()) Within("position", [&] { AddPosition(target, position); });
    for (const auto& item : inner.items()) Within(item.key(), [&] { Add(Join(target, item.key()), item.value()); });
}

void PropertyCompiler::Add(const std::string& target, const std::string& name, const Json& value) {
    if (name == "title" || name == "icon") return AddForwarded(target, name, value);
    if (name == "page") return AddPages(target, value);
    // An array is the width and height of the element; a single number falls through to the rule
    // for the font size.
    if (name == "size" && value.is_array()) return Put(target, {Key::Size, {value.at(0), value.at(1)}});
    const auto property = ParseValue(compiler.Source(), package, name, value);
    if (!property) throw Error("unknown key");
    if (property->key == Key::Row && !property->text.empty()) compiler.Component(property->text);
    Put(target, *property);
}

// Follows children of the same name until one is not a container. If the "title" of a button is
// itself an instance with a "title", the value ends up as the "text" of "title.title".
void PropertyCompiler::AddForwarded(const std::string& target, const std::string& name, const Json& value) {
    const std::string inner = Join(target, name);
    if (layout::IsContainer(Walk(inner).back().child->kind)) return AddForwarded(inner, name, value);
    Add(inner, name == "title" ? "text" : "loader", value);
}

void PropertyCompiler::AddPages(const std::string& target, const Json& pages) {
    const std::string& component = Walk(target).back().child->component;
    if (component.empty()) throw Error("only an instance has controllers");
    const auto& controllers = compiler.Component(component).controllers;
    for (const auto& [name, page] : pages.items()) {
        CheckPage(controllers[IndexOf(controllers, name, "controller")], page);
        Put(target, {.key = Key::Page, .numbers = {page}, .text = name});
    }
}

void PropertyCompiler::AddPosition(const std::string& target, const Json& position) {
    // The component that directly holds the target, which for an empty target is the parent.
    // Centring is relative to its size.
    const layout::Component& holder = *Walk(target).back().parent;
    const float room[] = {holder.width, holder.height};
    const auto size = Numbers(target, Key::Size);
    // With the pivot as anchor, a position places the pivot and not the corner, so the pivot's
    // offset is added below.
    const auto origin =
        Numbers(target, Key::PivotAsAnchor)[0] != 0 ? Numbers(target, Key::Pivot) : std::array<float, 4>{};
    Property property{Key::Position};
    for (std::size_t axis = 0; axis < std::size(room); ++axis) {
        // With a room of 200 and a size of 50 this gives 75; with a pivot of 0.5 as anchor it
        // gives 75 + 25 = 100. Each axis can be centred on its own, and a number is taken as
        // written.
        const float centred = (room[axis] - size[axis]) / 2 + origin[axis] * size[axis];
        property.numbers[axis] = position.at(axis) == "center" ? centred : position.at(axis).get<float>();
    }
    Put(target, property);
}

void PropertyCompiler::Put(const std::string& target, Property property) {
    // Walk also rejects a path that leads through something other than an instance.
    if (!AppliesTo(property.key, Walk(target).back().child->kind))
        throw Error("not a property of this kind of element");
    property.target = target;
    result.push_back(std::move(property));
}

std::array<float, 4> PropertyCompiler::Numbers(const std::string& target, Key key) {
    const Property wanted{.key = key, .target = target};
    const Property* pending = FindSetting(result, target, wanted);
    return pending != nullptr ? pending->numbers : OwnValue(wanted).numbers;
}

// The outermost step comes first, since an instance's settings override what its component says.
// At each step the child's own properties are tried before the defaults of its component, both
// with the rest of the path from there.
Property PropertyCompiler::OwnValue(const Property& property) {
    // A setting found further in has a path relative to that place, so it gets the full path that
    // was asked for.
    const auto retargeted = [&](Property value) {
        value.target = property.target;
        return value;
    };
    const std::vector<Step> steps = Walk(property.target);
    for (const Step& step : steps) {
        if (const auto* found = FindSetting(step.child->properties, step.rest, property)) return retargeted(*found);
        if (step.child->component.empty()) continue;
        const auto& defaults = compiler.Component(step.child->component).properties;
        if (const auto* found = FindSetting(defaults, step.rest, property)) return retargeted(*found);
    }
    return retargeted(BuiltInValue(*steps.back().child, property));
}

// An instance takes its size from its component and its page from the controller's start; the rest
// comes from the table of defaults.
Property PropertyCompiler::BuiltInValue(const layout::Child& element, const Property& wanted) {
    if (!element.component.empty()) {
        const layout::Component& component = compiler.Component(element.component);
        if (wanted.key == Key::Size) return {Key::Size, {component.width, component.height}};
        if (wanted.key == Key::Page) {
            const auto& controller = component.controllers[IndexOf(component.controllers, wanted.text, "controller")];
            return {.key = Key::Page, .numbers = {static_cast<float>(controller.start)}, .text = wanted.text};
        }
    }
    return DefaultValue(wanted.key, element.kind);
}

std::array<float, 4> PropertyCompiler::Bounds() {
    const auto size = Numbers("", Key::Size);
    auto corner = Numbers("", Key::Position);
    if (Numbers("", Key::PivotAsAnchor)[0] != 0) {
        const auto pivot = Numbers("", Key::Pivot);
        // A position of 100 with a pivot of 0.5 and a size of 50 puts the corner at 75, and so the
        // far edge at 125.
        corner = {corner[0] - pivot[0] * size[0], corner[1] - pivot[1] * size[1]};
    }
    return {corner[0], corner[1], corner[0] + size[0], corner[1] + size[1]};
}

void CheckPage(const layout::Controller& controller, int page) {
    // Pages count from 0, so a controller with 3 pages accepts 0 to 2.
    if (page >= 0 && page < controller.pages) return;
    throw Error(fmt::format("controller \"{}\" has no page {}", controller.name, page));
}

}  // namespace tessaly::layout_tools
