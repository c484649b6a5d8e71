#include "layout/bindings.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "layout/compiler.h"
#include "layout/sources.h"
#include "platform/toolkit/layout/description.h"

namespace tessaly::layout_tools {
namespace {

using layout::Kind;

constexpr std::string_view kNotice = "// Generated from the layouts under assets/ui. Do not edit.\n";

struct Member {
    std::string type;
    std::string name;
    std::string lookup;
};

struct Class {
    std::string name;
    std::string base;
    std::string component;
    std::string url;
    std::vector<Member> members;
};

std::string ToolkitType(Kind kind) {
    static constexpr const char* kNames[] = {"Element",   "Image",  "Loader",          "TextField", "RichText",
                                             "TextInput", "Graph",  "AnimationLoader", "Group",     "List",
                                             "Component", "Button", "ProgressBar"};
    return std::string("toolkit::") + kNames[static_cast<int>(kind)];
}

void AddPublic(std::vector<Member>& members, const auto& items, const std::string& kind) {
    for (std::size_t i = 0; i < items.size() && !layout::IsPrivate(items[i].name); ++i) {
        members.push_back({"toolkit::" + kind, items[i].name, fmt::format("Bind{}({})", kind, i)});
    }
}

Class Describe(Compiler& compiler, const layout::Package& package, const layout::Component& component) {
    Class result{
        "fui_" + component.name, ToolkitType(component.kind), component.name, "ui://" + package.id + component.id, {}};
    AddPublic(result.members, component.controllers, "Controller");
    for (std::size_t i = 0; i < component.children.size(); ++i) {
        const layout::Child& child = component.children[i];
        if (!child.exported) continue;
        const layout::Component* used = child.component.empty() ? nullptr : &compiler.Component(child.component);
        const std::string type = used != nullptr && used->bound ? "fui_" + used->name : ToolkitType(child.kind);
        result.members.push_back({type, child.name, fmt::format("BindChild<{}>({})", type, i)});
    }
    AddPublic(result.members, component.transitions, "Transition");
    return result;
}

// In the order of their URLs.
std::vector<Class> BoundClasses(Compiler& compiler, const layout::Package& package) {
    std::vector<Class> classes;
    for (const layout::Component& component : package.components) {
        if (component.bound) classes.push_back(Describe(compiler, package, component));
    }
    std::ranges::sort(classes, {}, &Class::url);
    return classes;
}

std::string Declaration(const layout::Package& package, const Class& bound) {
    std::string members;
    for (const Member& member : bound.members) {
        members += fmt::format("    {}* {} = nullptr;\n", member.type, member.name);
    }
    return fmt::format(R"(
class {0} : public {1} {{
public:
    static constexpr std::string_view URL = "{2}";
    static constexpr std::string_view kPackageName = "{4}";
    static constexpr std::string_view kComponentName = "{5}";
    [[nodiscard]] static std::unique_ptr<{0}> CreateInstance();

{3}
protected:
    void ConstructFromXML() override;
}};
)",
                       bound.name, bound.base, bound.url, members, package.name, bound.component);
}

std::string PackageHeader(const layout::Package& package, const std::vector<Class>& classes) {
    // A window that uses the classes sees the elements and the classes of the packages that they come from.
    std::string text = fmt::format(
        "{}#pragma once\n\n// IWYU pragma: begin_exports\n#include \"platform/toolkit/elements.h\"\n", kNotice);
    for (const std::string& other : package.dependencies) text += fmt::format("#include \"ui/bindings/{}.h\"\n", other);
    text += fmt::format("#include \"ui/bindings/{}Binder.h\"\n// IWYU pragma: end_exports\n\nnamespace tessaly {{\n\n",
                        package.name);
    std::set<std::string> mentioned;
    for (const Class& bound : classes) {
        for (const Member& member : bound.members) {
            if (member.type.starts_with("fui_")) mentioned.insert(member.type);
        }
    }
    for (const std::string& name : mentioned) text += fmt::format("class {};\n", name);
    for (const Class& bound : classes) text += Declaration(package, bound);
    return text + "\n}  // namespace tessaly\n";
}

// Apart from the classes, so that the catalogue, which names every binder, does not change with a layout.
std::string BinderHeader(const layout::Package& package) {
    return fmt::format(R"({0}#pragma once

#include <vector>

namespace tessaly {{

struct BindingClass;

class {1}Binder {{
public:
    // Registers the package's classes with the toolkit, by their URLs.
    static void BindAll();
    // Appends the package's classes, in the order of their URLs.
    static void ListClasses(std::vector<BindingClass>& classes);
}};

}}  // namespace tessaly
)",
                       kNotice, package.name);
}

std::string Definition(const layout::Package& package, const Class& bound) {
    std::string assignments;
    std::string positions;
    for (const Member& member : bound.members) {
        assignments += fmt::format("    {} = {};\n", member.name, member.lookup);
        positions += fmt::format("    found.emplace_back(\"{0}\", view->IndexOf(view->{0}));\n", member.name);
    }
    return fmt::format(R"(
std::unique_ptr<{0}> {0}::CreateInstance() {{
    return toolkit::CreateAs<{0}>("{2}", "{3}");
}}

void {0}::ConstructFromXML() {{
    {1}::ConstructFromXML();
{4}}}

static bool Inspect_{0}(MemberPositions& found) {{
    const auto view = {0}::CreateInstance();
    if (!view) return false;
{5}    return true;
}}
)",
                       bound.name, bound.base, package.name, bound.component, assignments, positions);
}

// The bodies of a package's classes and of its binder: the one unit that a change to the package's layouts rebuilds.
std::string PackageUnit(const layout::Package& package, const std::vector<Class>& classes) {
    std::string definitions;
    std::string registrations;
    std::string listing;
    for (const Class& bound : classes) {
        definitions += Definition(package, bound);
        registrations +=
            fmt::format("    toolkit::RegisterClass({0}::URL, &toolkit::MakeComponent<{0}>);\n", bound.name);
        listing +=
            fmt::format("    classes.push_back({{\"{0}\", \"{1}\", &Inspect_{0}}});\n", bound.name, package.name);
    }
    return fmt::format(R"({0}#include "ui/bindings/{1}.h"

#include "platform/toolkit/binding.h"
#include "ui/bindings/catalogue.h"

namespace tessaly {{
{2}
void {1}Binder::BindAll() {{
{3}}}

void {1}Binder::ListClasses([[maybe_unused]] std::vector<BindingClass>& classes) {{
{4}}}

}}  // namespace tessaly
)",
                       kNotice, package.name, definitions, registrations, listing);
}

// The tables of catalogue.h. It sees only the binders, never the classes.
std::string CatalogueSource(const std::vector<layout::Package>& packages) {
    std::string includes;
    std::string binders;
    std::string listings;
    for (const layout::Package& package : packages) {
        includes += fmt::format("#include \"ui/bindings/{}Binder.h\"\n", package.name);
        binders += fmt::format("        {{\"{0}\", \"Game.UI.{0}Binder\", &{0}Binder::BindAll}},\n", package.name);
        listings += fmt::format("    {}Binder::ListClasses(classes);\n", package.name);
    }
    return fmt::format(R"({}#include "ui/bindings/catalogue.h"
{}
namespace tessaly {{

std::vector<PackageBinder> PackageBinders() {{
    return {{
{}    }};
}}

std::vector<BindingClass> BindingClasses() {{
    std::vector<BindingClass> classes;
{}    return classes;
}}

}}  // namespace tessaly
)",
                       kNotice, includes, binders, listings);
}

}  // namespace

std::map<std::string, std::string> GenerateBindings(Compiler& compiler) {
    std::map<std::string, std::string> files;
    std::vector<layout::Package> packages;
    const auto add = [&files](const std::string& name, std::string text, const auto& where) {
        if (!files.emplace(name, std::move(text)).second)
            throw Error(fmt::format("{}: the file {} would be written twice", where, name));
    };
    for (const auto& [name, source] : compiler.Source().Packages()) {
        const layout::Package& package = packages.emplace_back(compiler.Package(name));
        const std::vector<Class> classes = BoundClasses(compiler, package);
        add(name + ".h", PackageHeader(package, classes), "package " + name);
        add(name + "Binder.h", BinderHeader(package), "package " + name);
        add(name + ".cpp", PackageUnit(package, classes), "package " + name);
        for (const Class& bound : classes) {
            const auto header =
                fmt::format("{}#pragma once\n\n#include \"ui/bindings/{}.h\"  // IWYU pragma: export\n", kNotice, name);
            if (files.emplace(bound.name + ".h", header).second) continue;
            throw Error(fmt::format("{}: another package already has a class {}",
                                    source.components.at(bound.component).file.string(), bound.name));
        }
    }
    add("catalogue.cpp", CatalogueSource(packages), "the catalogue");
    return files;
}

}  // namespace tessaly::layout_tools
