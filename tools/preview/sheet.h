#pragma once

#include <memory>

#include "platform/toolkit/component.h"
#include "platform/toolkit/package.h"

namespace tessaly::preview {

// Contact sheets: every item of a package side by side, each under its name. Large ones are scaled down.
[[nodiscard]] std::unique_ptr<toolkit::Component> ComponentSheet(const toolkit::Package& package);
[[nodiscard]] std::unique_ptr<toolkit::Component> PictureSheet(const toolkit::Package& package);

}  // namespace tessaly::preview
