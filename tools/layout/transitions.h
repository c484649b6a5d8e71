#pragma once

#include <string>

#include "layout/sources.h"
#include "platform/toolkit/layout/description.h"

namespace tessaly::layout_tools {

// `json` is a transition, or the name of one in the theme. The owner's children must have their positions.
[[nodiscard]] layout::Transition CompileTransition(const Sources& sources, const layout::Component& owner,
                                                   const std::string& name, const Json& json);

}  // namespace tessaly::layout_tools
