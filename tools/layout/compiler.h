#pragma once

#include <map>
#include <set>
#include <string>

#include "layout/sources.h"
#include "platform/toolkit/layout/description.h"

namespace tessaly::layout_tools {

// Turns the layouts as written into descriptions, each component once and on demand. A mistake in a layout is thrown
// as an Error that names the file, the component and the child.
class Compiler {
public:
    explicit Compiler(const Sources& from) : sources(from) {}

    [[nodiscard]] const Sources& Source() const { return sources; }

    // `fullName` is "Package/Component".
    const layout::Component& Component(const std::string& fullName);

    [[nodiscard]] layout::Package Package(const std::string& name);

private:
    const Sources& sources;
    std::map<std::string, layout::Component> compiled;
    std::set<std::string> begun;
};

// The place of the item of that name; throws when there is none.
int IndexOf(const auto& items, const std::string& name, const std::string& what) {
    for (int i = 0; i < std::ssize(items); ++i) {
        if (items[i].name == name) return i;
    }
    throw Error("no " + what + " \"" + name + "\"");
}

}  // namespace tessaly::layout_tools
