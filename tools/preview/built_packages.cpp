#include "preview/built_packages.h"

#include "platform/base/text.h"
#include "platform/engine/bundle.h"
#include "platform/engine/engine.h"
#include "platform/toolkit/stage.h"

namespace tessaly::preview {

const toolkit::Package& LoadBuiltPackage(const std::string& name) {
    toolkit::PackageSet& packages = toolkit::Stage::Current().Packages();
    if (const toolkit::Package* loaded = packages.Find(name)) return *loaded;

    const std::string path = engine::Engine::Current().StreamingAssetsPath() + "/Android/Assets/ui/" + ToLower(name);
    const auto description = engine::Bundle::Open(path + "_desc");
    const auto resources = engine::Bundle::Open(path + "_res");
    const toolkit::Package* package = description && resources ? packages.Add(*description, resources) : nullptr;
    if (package == nullptr) throw std::runtime_error("the package " + name + " cannot be loaded");
    for (const std::string& dependency : package->Dependencies()) LoadBuiltPackage(dependency);
    return *package;
}

}  // namespace tessaly::preview
