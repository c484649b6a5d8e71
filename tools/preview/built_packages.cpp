/*
 * Finds packed bundles among the streaming assets and loads a package with all that it needs into
 * the current stage, one dependency after another.
 */
#include "preview/built_packages.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/base/text.h"
#include "platform/engine/asset_source.h"
#include "platform/engine/bundle.h"
#include "platform/engine/engine.h"
#include "platform/toolkit/package.h"
#include "platform/toolkit/stage.h"

namespace tessaly::preview {

std::shared_ptr<engine::AssetSource> OpenBuiltBundle(const std::string& package, const std::string& part) {
    // The package "Main" and the part "Desc" give the file name main_desc.
    const std::string path =
        engine::Engine::Current().StreamingAssetsPath() + "/Android/Assets/ui/" + ToLower(package + "_" + part);
    auto bundle = engine::Bundle::Open(path);
    if (!bundle) throw std::runtime_error("there is no bundle " + path);
    return bundle;
}

const toolkit::Package& LoadBuiltPackage(const std::string& name) {
    toolkit::PackageSet& packages = toolkit::Stage::Current().Packages();
    // Also ends the recursion when packages share a dependency or need each other, since a package
    // is added before its dependencies are loaded.
    if (const toolkit::Package* loaded = packages.Find(name)) return *loaded;

    const toolkit::Package* package = packages.Add(*OpenBuiltBundle(name, "Desc"), OpenBuiltBundle(name, "Res"));
    if (package == nullptr) throw std::runtime_error("the package " + name + " cannot be loaded");
    // The package is still used after these calls, so adding others must not move it.
    for (const std::string& dependency : package->Dependencies()) LoadBuiltPackage(dependency);
    return *package;
}

}  // namespace tessaly::preview
