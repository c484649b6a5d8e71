#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/toolkit/component.h"
#include "platform/toolkit/element.h"

// Looking over a tree of elements, for tools and tests.
namespace tessaly::toolkit {

// Visits every element inside `top` that is shown, parents first and back to front. A path is the child names below
// `top` joined by dots; a child without a name is "#" and its position.
void VisitShown(const Component& top, const std::function<void(const std::string& path, Element& element)>& visit);

// "path: text" for every shown text inside `top` that sticks out of its box.
[[nodiscard]] std::vector<std::string> OverflowingTexts(const Component& top);

}  // namespace tessaly::toolkit
