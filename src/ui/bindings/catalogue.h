#pragma once

#include <string_view>
#include <utility>
#include <vector>

// Tables of the binders and binding classes that the build generates from the layouts. A class is declared in
// "ui/bindings/fui_<Component>.h", and with all others of its package in "ui/bindings/<Package>.h".
namespace tessaly {

struct PackageBinder {
    std::string_view package;
    std::string_view fullName;  // "Game.UI.<Package>Binder"
    void (*BindAll)();
};

// Each member's name, and the position at which its controller, child or transition was found.
using MemberPositions = std::vector<std::pair<std::string_view, int>>;

struct BindingClass {
    std::string_view name;
    std::string_view package;
    // Builds an instance and looks its members up in it. False when it cannot be built.
    bool (*Inspect)(MemberPositions& found);
};

[[nodiscard]] std::vector<PackageBinder> PackageBinders();
[[nodiscard]] std::vector<BindingClass> BindingClasses();

}  // namespace tessaly
