#pragma once

#include "layout/compiler.h"

namespace tessaly::layout_tools {

// The generated sources by their names in the folder ui/bindings: a header for each package with its classes and its
// binder, a header for each class that includes its package's, and bindings.cpp with all the bodies and tables.
[[nodiscard]] std::map<std::string, std::string> GenerateBindings(Compiler& compiler);

}  // namespace tessaly::layout_tools
