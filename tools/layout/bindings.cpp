#include "layout/bindings.h"

#include <fmt/core.h>

#include <algorithm>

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
    std::string text = fmt::format("{}#pragma once\n\n#include \"platform/toolkit/elements.h\"\n", kNotice);
    for (const std::string& other : package.dependencies) text += fmt::format("#include \"ui/bindings/{}.h\"\n", other);
    text += "\nnamespace tessaly {\n\n";
    std::set<std::string> mentioned;
    for (const Class& bound : classes) {
        for (const Member& member : bound.members) {
            if (member.type.starts_with("fui_")) mentioned.insert(member.type);
        }
    }
    for (const std::string& name : mentioned) text += fmt::format("class {};\n", name);
    for (const Class& bound : classes) text += Declaration(package, bound);
    return text +
           fmt::format("\nclass {}Binder {{\npublic:\n    static void BindAll();\n}};\n\n}}  // namespace tessaly\n",
                       package.name);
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

// The parts of bindings.cpp, gathered package by package.
struct Bodies {
    std::string includes;
    std::string definitions;
    std::string binders;
    std::string catalogue;

    void Add(const layout::Package& package, const std::vector<Class>& classes) {
        includes += fmt::format("#include \"ui/bindings/{}.h\"\n", package.name);
        binders += fmt::format("        {{\"{0}\", \"Game.UI.{0}Binder\", &{0}Binder::BindAll}},\n", package.name);
        std::string registrations;
        for (const Class& bound : classes) {
            definitions += Definition(package, bound);
            registrations +=
                fmt::format("    toolkit::RegisterClass({0}::URL, &toolkit::MakeComponent<{0}>);\n", bound.name);
            catalogue += fmt::format("        {{\"{0}\", \"{1}\", &Inspect_{0}}},\n", bound.name, package.name);
        }
        definitions += fmt::format("\nvoid {}Binder::BindAll() {{\n{}}}\n", package.name, registrations);
    }

    [[nodiscard]] std::string Text() const {
        return fmt::format(R"({}#include "platform/toolkit/binding.h"
#include "ui/bindings/catalogue.h"
{}
namespace tessaly {{
{}
std::vector<PackageBinder> PackageBinders() {{
    return {{
{}    }};
}}

std::vector<BindingClass> BindingClasses() {{
    return {{
{}    }};
}}

}}  // namespace tessaly
)",
                           kNotice, includes, definitions, binders, catalogue);
    }
};

}  // namespace

std::map<std::string, std::string> GenerateBindings(Compiler& compiler) {
    std::map<std::string, std::string> files;
    Bodies bodies;
    for (const auto& [name, source] : compiler.Source().Packages()) {
        const layout::Package package = compiler.Package(name);
        const std::vector<Class> classes = BoundClasses(compiler, package);
        files[name + ".h"] = PackageHeader(package, classes);
        bodies.Add(package, classes);
        for (const Class& bound : classes) {
            const auto header = fmt::format("{}#pragma once\n\n#include \"ui/bindings/{}.h\"\n", kNotice, name);
            if (files.emplace(bound.name + ".h", header).second) continue;
            throw Error(fmt::format("{}: another package already has a class {}",
                                    source.components.at(bound.component).file.string(), bound.name));
        }
    }
    files["bindings.cpp"] = bodies.Text();
    return files;
}

}  // namespace tessaly::layout_tools
