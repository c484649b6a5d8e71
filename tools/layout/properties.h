#pragma once

#include <array>
#include <string>
#include <vector>

#include "layout/compiler.h"
#include "layout/sources.h"
#include "platform/toolkit/layout/description.h"

namespace tessaly::layout_tools {

// Compiles sets of properties for one child: its own, and those that it takes on a controller's pages. Properties may
// reach into an instance ("title", "icon", "set"), and "center" depends on sizes, so this looks into other components.
class PropertyCompiler {
public:
    PropertyCompiler(Compiler& compiler, const PackageSource& package, const layout::Component& parent,
                     const layout::Child& child);

    // In the order in which they must be applied.
    [[nodiscard]] layout::Properties Compile(const Json& properties);

    // What the child has, by its own properties, of the setting that `property` changes.
    [[nodiscard]] layout::Property OwnValue(const layout::Property& property);

    // The rectangle that the child's own properties give it, as left, top, right and bottom.
    [[nodiscard]] std::array<float, 4> Bounds();

private:
    // The children passed on the way down a target path, starting with the child itself, each with its parent.
    struct Step {
        const layout::Component* parent;
        const layout::Child* child;
        std::string rest;
    };
    std::vector<Step> Walk(const std::string& target);

    void Add(const std::string& target, const Json& properties);
    void Add(const std::string& target, const std::string& name, const Json& value);
    void AddForwarded(const std::string& target, const std::string& name, const Json& value);
    void AddPages(const std::string& target, const Json& pages);
    void AddPosition(const std::string& target, const Json& position);
    void Put(const std::string& target, layout::Property property);

    // With the properties being compiled taken into account.
    std::array<float, 4> Numbers(const std::string& target, layout::Key key);
    layout::Property BuiltInValue(const layout::Child& element, const layout::Property& wanted);

    Compiler& compiler;
    const PackageSource& package;
    const layout::Component& parent;
    const layout::Child& child;
    layout::Properties result;
};

// Throws for a page that the controller lacks.
void CheckPage(const layout::Controller& controller, int page);

}  // namespace tessaly::layout_tools
