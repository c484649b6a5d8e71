/*
 * Turns a package description into JSON text and back. Read parses the text, converts it and runs
 * Check on each component, so that code which builds from the result can use its positions as
 * indices. Write does not check anything. Damaged JSON and broken rules both reach the caller of
 * Read as Error.
 */
#include "platform/toolkit/layout/description.h"

#include <algorithm>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly::toolkit::layout {

// Properties are by far the most numerous, so they are rows without keys.
static void to_json(nlohmann::json& json, const Property& property) {
    // The order of the values is the format: from_json reads them back by position, so both must
    // change together.
    json = nlohmann::json::array({property.key, property.numbers, property.color, property.text, property.target});
}

static void from_json(const nlohmann::json& json, Property& property) {
    json.at(0).get_to(property.key);
    json.at(1).get_to(property.numbers);
    json.at(2).get_to(property.color);
    json.at(3).get_to(property.text);
    json.at(4).get_to(property.target);
}

// The member names listed here are the keys in the text, and reading throws when one is missing.
// Enums are stored as their numbers, so reordering Kind, Key or Channel changes the meaning of
// packages already written.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Pages, controller, mask)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PageRule, pages, properties)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Child, name, kind, component, exported, properties, shownOn, resets, rules, selects,
                                   group, hug, follow, hole)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Controller, name, pages, start)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Keyframe, time, value, ease)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Track, child, channel, keys)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Transition, name, automatic, loop, tracks, rate)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Component, name, id, kind, bound, width, height, properties, children, drawOrder,
                                   controllers, transitions)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Picture, name, width, height, slice, region, alone)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Package, name, id, dependencies, pictures, components)

namespace {

void Require(bool holds, const Component& component, std::string_view what) {
    if (!holds) throw Error(component.name + ": " + std::string(what));
}

// kNone is out of range here, so callers that allow it must test for it first.
bool InRange(int index, const auto& list) {
    return index >= 0 && index < std::ssize(list);
}

// Moving a child moves its dependents, so a child must not depend on itself, however indirectly.
bool HasCircularRelation(const std::vector<Child>& children) {
    // Settles the children that depend on nothing unsettled, round after round, until a round
    // settles none. If child 0 follows 1 and 1 follows nobody, the first round settles 1 and the
    // second 0. If they follow each other, neither is ever settled. The positions must already be
    // in range, because they are used as indices. A hole is no such relation and is left out.
    std::vector<bool> settled(children.size());
    const auto isSettled = [&](int position) { return position == kNone || settled[position]; };
    for (bool progress = true; progress;) {
        progress = false;
        for (std::size_t i = 0; i < children.size(); ++i) {
            const Child& child = children[i];
            if (settled[i] || !isSettled(child.group) || !isSettled(child.hug) || !isSettled(child.follow)) continue;
            settled[i] = progress = true;
        }
    }
    return std::ranges::find(settled, false) != settled.end();
}

void CheckChild(const Child& child, const Component& parent) {
    // The kind was read as a bare number, so it may lie outside the enum.
    Require(child.kind >= Kind::Empty && child.kind <= Kind::ProgressBar, parent, "unknown kind of child");
    for (const int sibling : {child.group, child.hug, child.follow, child.hole}) {
        Require(sibling == kNone || InRange(sibling, parent.children), parent, "no such sibling");
    }
    const auto check = [&](const Pages& pages) {
        Require(InRange(pages.controller, parent.controllers), parent, "no such controller");
    };
    std::ranges::for_each(child.shownOn, check);
    std::ranges::for_each(child.selects, check);
    std::ranges::for_each(child.resets, check, &PageRule::pages);
    std::ranges::for_each(child.rules, check, &PageRule::pages);
}

}  // namespace

void Check(const Component& component) {
    Require(component.kind >= Kind::Component && component.kind <= Kind::ProgressBar, component, "unknown kind");
    for (const Child& child : component.children) CheckChild(child, component);
    // Must come after CheckChild has passed all children, for the search indexes by their sibling
    // positions.
    Require(!HasCircularRelation(component.children), component, "children follow each other in a circle");

    std::vector<bool> drawn(component.children.size());
    for (const int position : component.drawOrder) {
        // Each position may appear once, but not all need to: with three children, 2, 0 passes and
        // 0, 0 fails.
        Require(InRange(position, drawn) && !drawn[position], component, "bad drawing order");
        drawn[position] = true;
    }
    for (const Transition& transition : component.transitions) {
        for (const Track& track : transition.tracks) {
            Require(track.child == kNone || InRange(track.child, component.children), component, "no such child");
            Require(!track.keys.empty(), component, "a track has no keys");
            // For an automatic transition, a track on the component itself may use all channels
            // but Visible.
            Require(!transition.automatic || track.child != kNone || track.channel != Channel::Visible, component,
                    "an automatic transition cannot hide its own component");
        }
    }
}

std::string Write(const Package& package) {
    return nlohmann::json(package).dump();
}

Package Read(std::string_view text) {
    try {
        auto package = nlohmann::json::parse(text).get<Package>();
        // An Error from Check is not a JSON exception, so it passes the handler below unchanged,
        // with the component's name in front.
        std::ranges::for_each(package.components, Check);
        return package;
    } catch (const nlohmann::json::exception& error) {
        throw Error(error.what());
    }
}

}  // namespace tessaly::toolkit::layout
