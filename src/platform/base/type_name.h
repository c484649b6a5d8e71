#pragma once

#include <string_view>

namespace tessaly {

// The name of a type without its namespaces and enclosing classes: "EventManager" for tessaly::EventManager.
// The arguments of a template are kept as the compiler spells them.
template <class T>
[[nodiscard]] constexpr std::string_view TypeName() {
    constexpr std::string_view kMarker = "T = ";
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find(kMarker) + kMarker.size());
    name = name.substr(0, name.find_first_of(";]"));
    const auto scope = name.rfind("::", name.find('<'));
    return scope == std::string_view::npos ? name : name.substr(scope + 2);
}

}  // namespace tessaly
