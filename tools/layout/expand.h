#pragma once

#include <string>

#include "layout/sources.h"

// The shorthands of the layout format, written out.
namespace tessaly::layout_tools {

// The component with "like", "change" and every "repeat" resolved.
[[nodiscard]] Json ExpandComponent(const Sources& sources, const PackageSource& package, const Json& component);

// The properties with those of their "style" in front of them.
[[nodiscard]] Json ExpandStyles(const Sources& sources, const Json& properties);

// Removes a key from an object and gives its value, or `otherwise`.
Json Take(Json& object, const std::string& key, Json otherwise = nullptr);

// A list as it is, and any other value as a list of one.
[[nodiscard]] Json AsList(const Json& value);

}  // namespace tessaly::layout_tools
