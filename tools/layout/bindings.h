#pragma once

#include <map>
#include <string>

#include "layout/compiler.h"

namespace tessaly::layout_tools {

// The generated sources by their names in the folder ui/bindings. For each package: <Package>.h with its classes,
// <Package>.cpp with their bodies, and <Package>Binder.h with its binder alone; for each class, a header that includes
// its package's; and catalogue.cpp with the tables, which names the binders only. A layout change thus rewrites its own
// package's files and no other.
[[nodiscard]] std::map<std::string, std::string> GenerateBindings(Compiler& compiler);

}  // namespace tessaly::layout_tools
