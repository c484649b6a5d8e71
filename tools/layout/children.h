#pragma once

#include "layout/compiler.h"
#include "layout/sources.h"
#include "platform/toolkit/layout/description.h"

namespace tessaly::layout_tools {

// Fills in the children of `component` and their drawing order from the list as written. The component must have its
// size and its controllers.
void CompileChildren(Compiler& compiler, const PackageSource& package, const Json& written,
                     layout::Component& component);

}  // namespace tessaly::layout_tools
