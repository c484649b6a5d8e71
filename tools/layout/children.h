#pragma once

#include "layout/compiler.h"
#include "layout/sources.h"
#include "platform/toolkit/layout/description.h"

namespace tessaly::layout_tools {

// Fills in the children of `component` and their drawing order from the list as written. The component must have its
// size and its controllers. `panel` is the component's own "panel", if it names one.
void CompileChildren(Compiler& compiler, const PackageSource& package, const Json& written,
                     layout::Component& component, const Json& panel = nullptr);

}  // namespace tessaly::layout_tools
