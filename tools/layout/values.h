#pragma once

#include <optional>
#include <string>

#include "layout/sources.h"
#include "platform/toolkit/layout/description.h"

// The properties of the layout format that mean the same wherever they stand: their names, values and defaults.
namespace tessaly::layout_tools {

// Nothing for a name that is not such a property.
[[nodiscard]] std::optional<layout::Property> ParseValue(const Sources& sources, const PackageSource& package,
                                                         const std::string& name, const Json& value);

// What an element of that kind has when its layout does not say.
[[nodiscard]] layout::Property DefaultValue(layout::Key key, layout::Kind kind);

[[nodiscard]] bool AppliesTo(layout::Key key, layout::Kind kind);

// The place of `word` among the space-separated `choices`.
[[nodiscard]] int Choose(const std::string& word, const std::string& choices);

}  // namespace tessaly::layout_tools
