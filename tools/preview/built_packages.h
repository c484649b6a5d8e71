#pragma once

#include <memory>
#include <string>

#include "platform/toolkit/package.h"

namespace tessaly::preview {

// `part` is "Desc" or "Res". Throws std::runtime_error when the build has not packed that bundle.
[[nodiscard]] std::shared_ptr<engine::AssetSource> OpenBuiltBundle(const std::string& package, const std::string& part);

// Adds a package that the build has packed, and those that it depends on, to the current stage, without the game's
// asset system. Throws std::runtime_error when one cannot be loaded.
const toolkit::Package& LoadBuiltPackage(const std::string& name);

}  // namespace tessaly::preview
