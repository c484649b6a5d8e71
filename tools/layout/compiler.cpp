/*
 * Compiles components from their expanded JSON and keeps the results by full name.
 * CompileStructure takes out the keys for size, controllers, children and transitions, and
 * Compiler::Component compiles whatever is left as the default properties. A child that uses
 * another component leads back into Compiler::Component, so a nested component is finished before
 * the one around it. Package gathers the results for one package and adds its picture regions.
 */
#include "layout/compiler.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "layout/atlas_plan.h"
#include "layout/children.h"
#include "layout/expand.h"
#include "layout/properties.h"
#include "layout/sources.h"
#include "layout/transitions.h"
#include "layout/values.h"
#include "platform/toolkit/layout/description.h"

namespace tessaly::layout_tools {
namespace {

// An id that stays the same as long as the name does: its FNV-1a hash.
std::string ItemId(const std::string& name) {
    std::uint32_t hash = 2166136261U;
    // The bytes are unsigned so that one above 127 is not sign-extended, and the product wraps at
    // 32 bits.
    for (const unsigned char c : name) hash = (hash ^ c) * 16777619U;
    return fmt::format("{:08x}", hash);
}

// A bare 3 means three pages starting on page 0, the same as {"pages": 3}.
layout::Controller CompileController(const std::string& name, const Json& json) {
    layout::Controller controller{name, json.is_number() ? json : json.at("pages"),
                                  json.is_number() ? 0 : json.value("start", 0)};
    if (controller.pages > layout::kMaxPages) throw Error(fmt::format("more than {} pages", layout::kMaxPages));
    CheckPage(controller, controller.start);
    return controller;
}

constexpr auto kIsPublic = [](const auto& item) { return !layout::IsPrivate(item.name); };

bool ExportsAnything(const layout::Component& component) {
    return std::ranges::any_of(component.children, &layout::Child::exported) ||
           std::ranges::any_of(component.controllers, kIsPublic) ||
           std::ranges::any_of(component.transitions, kIsPublic);
}

// Fills in all but the default properties, and leaves those in `json`.
layout::Component CompileStructure(Compiler& compiler, const PackageSource& package, Json& json) {
    // In the same order as the words given to Choose below, whose result is the index.
    static constexpr layout::Kind kKinds[] = {layout::Kind::Component, layout::Kind::Button, layout::Kind::ProgressBar};
    layout::Component component;
    component.kind = kKinds[Choose(Take(json, "kind", "component"), "component button progress")];
    const Json size = Take(json, "size");
    if (!size.is_array() || size.size() != 2) throw Error("a component needs a \"size\": [width, height]");
    component.width = size[0];
    component.height = size[1];

    const Json controllers = Take(json, "controllers");
    for (const auto& item : controllers.items()) {
        Within(item.key(), [&] { component.controllers.push_back(CompileController(item.key(), item.value())); });
    }
    // Has to happen before the children are compiled, because their page sets store a controller's
    // index. Public ones go first, since the bindings stop listing at the first private name.
    std::ranges::stable_partition(component.controllers, kIsPublic);

    const Json panel = Take(json, "panel");
    CompileChildren(compiler, package, Take(json, "children"), component, panel);

    const Json transitions = Take(json, "transitions");
    for (const auto& item : transitions.items()) {
        Within(item.key(), [&] {
            component.transitions.push_back(CompileTransition(compiler.Source(), component, item.key(), item.value()));
        });
    }
    std::ranges::stable_partition(component.transitions, kIsPublic);

    // Needs the finished children, controllers and transitions. A component that exports nothing
    // is not bound, whatever "bind" says.
    component.bound = Take(json, "bind", true).get<bool>() && ExportsAnything(component);
    return component;
}

}  // namespace

const layout::Component& Compiler::Component(const std::string& fullName) {
    if (const auto done = compiled.find(fullName); done != compiled.end()) return done->second;
    // When A uses B and B uses A, the second call for A finds it begun but not compiled and ends
    // here instead of recursing without end.
    if (!begun.insert(fullName).second) throw Error("\"" + fullName + "\" contains itself");
    const auto found = sources.FindComponent(sources.Packages().at(fullName.substr(0, fullName.find('/'))), fullName);

    Within<LocatedError>(found.source.file.string() + ": " + found.name, [&] {
        Json json = ExpandComponent(sources, found.package, found.source.json);
        // The right side runs before the entry is made, so a nested request for the same name
        // reaches the check above and does not find an empty component.
        layout::Component& component = compiled[fullName] = CompileStructure(*this, found.package, json);
        component.name = found.name;
        component.id = ItemId(found.name);

        // The defaults are compiled as the properties of an instance.
        layout::Child instance;
        instance.kind = component.kind;
        instance.component = fullName;
        component.properties = PropertyCompiler(*this, found.package, component, instance).Compile(json);
        layout::Check(component);
    });
    // The reference stays valid while more components are compiled, because a std::map does not
    // move its entries.
    return compiled.at(fullName);
}

layout::Package Compiler::Package(const std::string& name) {
    const auto source = sources.Packages().find(name);
    if (source == sources.Packages().end()) throw Error("no package \"" + name + "\"");
    layout::Package package{name, source->second.id, source->second.dependencies, {}, {}};
    package.pictures = PlanAtlas(source->second).pictures;
    const std::string prefix = name + "/";
    for (const auto& [item, component] : source->second.components) {
        package.components.push_back(Component(prefix + item));
    }
    return package;
}

}  // namespace tessaly::layout_tools
