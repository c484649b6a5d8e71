/*
 * Loads UI packages from their pairs of bundles, binds their classes and records them in
 * packageDic, in three ways: at once, over several frames, or with the reading done on a worker.
 * All three end in AddRead, which adds the package to the stage, binds it and registers it before
 * its dependencies are loaded. The routines can overlap with each other and with AddPackage, so
 * they look at packageDic again after waiting for their own package. They also hold a token of
 * running, which Terminate expires, to notice that the manager has stopped.
 */
#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "framework/assets/asset_path.h"
#include "framework/assets/assets_manager.h"
#include "framework/core/app.h"
#include "framework/core/log_util.h"
#include "framework/hotupdate/assembly.h"
#include "framework/hotupdate/script_update_system.h"
#include "platform/base/lifetime.h"
#include "platform/base/text.h"
#include "platform/engine/routine.h"
#include "platform/engine/workers.h"
#include "platform/toolkit/package.h"
#include "platform/toolkit/stage.h"
#include "ui/bindings/catalogue.h"
#include "ui/fgui_manager.h"

namespace tessaly {
namespace {

std::string DescriptionPath(std::string_view packageName) {
    return fmt::format("{}{}_Desc", AssetPath::UIRelativePath, packageName);
}

std::string ResourcePath(std::string_view packageName) {
    return fmt::format("{}{}_Res", AssetPath::UIRelativePath, packageName);
}

IAssetsManager* AssetsOrWarn() {
    auto* assets = App::GetSystem<IAssetsManager>();
    if (assets == nullptr) LogUtil::LogWaring("资源管理器未初始化");
    return assets;
}

void LogMissingDependency(std::string_view packageName) {
    LogUtil::LogError(fmt::format("加载依赖包失败，包名{}", packageName));
}

// The program's own binders come before those of loaded script modules. A package may have none.
void BindPackage(std::string_view packageName) {
    // For a package named Login this looks for "Game.UI.LoginBinder", so the package name must
    // match the binder's class name, including its case.
    const std::string typeName = fmt::format("Game.UI.{}Binder", packageName);
    const auto binders = PackageBinders();
    if (const auto own = std::ranges::find(binders, typeName, &PackageBinder::fullName); own != binders.end()) {
        return own->BindAll();
    }
    if (const ScriptType* type = FindHotAssembliesType(typeName)) {
        if (const auto bindAll = type->methods.find("BindAll"); bindAll != type->methods.end()) bindAll->second();
    }
}

}  // namespace

// Accepts bundles that may be null and turns a missing one into a logged error. The pointer it
// returns belongs to the package on the stage, so callers copy the list before they load anything
// else.
const std::vector<std::string>* FGUIManager::AddFromBundles(std::string_view packageName,
                                                            const std::shared_ptr<engine::Bundle>& description,
                                                            const std::shared_ptr<engine::Bundle>& resources) {
    if (!description || !resources) {
        LogUtil::LogError(
            fmt::format("{}的Bundle或者{}的Bundle加载失败", DescriptionPath(packageName), ResourcePath(packageName)));
        return nullptr;
    }
    return AddRead(packageName, toolkit::Package::Read(*description, resources));
}

const std::vector<std::string>* FGUIManager::AddRead(std::string_view packageName,
                                                     std::variant<toolkit::Package, std::string> read) {
    // The variant holds either a parsed package or the text of an error. When Add answers null,
    // nothing is bound or registered, so a later call for the same name starts over.
    const toolkit::Package* package = GetStage().Packages().Add(std::move(read));
    if (package == nullptr) return nullptr;
    BindPackage(packageName);
    // Registered before its dependencies load, so that packages may depend on each other.
    packageDic.emplace(packageName);
    return &package->Dependencies();
}

// Recursive. If A needs B and B needs A, A is already in packageDic when B's list is walked, so B
// skips it and the recursion ends. The result speaks for the named package alone: a dependency
// that fails is logged and the loop goes on.
bool FGUIManager::AddPackage(std::string_view packageName) {
    if (packageDic.contains(packageName)) return true;
    IAssetsManager* assets = AssetsOrWarn();
    if (assets == nullptr) return false;
    const auto description = assets->LoadAssetBundle(ToLower(DescriptionPath(packageName)));
    const auto resources = assets->LoadAssetBundle(ToLower(ResourcePath(packageName)));
    const auto* dependencies = AddFromBundles(packageName, description, resources);
    if (dependencies == nullptr) return false;
    LogUtil::Log(fmt::format("加载包{}", packageName));

    // Walks a copy, because each recursive call adds packages to the stage that owns the original
    // list.
    for (const std::string& dependency : std::vector(*dependencies)) {
        if (packageDic.contains(dependency)) {
            LogUtil::Log(fmt::format("依赖包已加载，包名{}", dependency));
        } else if (!AddPackage(dependency)) {
            LogMissingDependency(dependency);
        }
    }
    return true;
}

engine::Routine FGUIManager::AddPackageAsync(std::string packageName) {
    if (packageDic.contains(packageName)) co_return;
    IAssetsManager* assets = AssetsOrWarn();
    if (assets == nullptr) co_return;
    const Lifetime::Token manager = running.Watch();
    // Both loads are started before the first wait, so the second does not have to wait for the
    // first to end.
    const auto description = assets->LoadAssetBundleAsync(DescriptionPath(packageName));
    const auto resources = assets->LoadAssetBundleAsync(ResourcePath(packageName));
    co_await description;
    co_await resources;
    // The token comes first: once it has expired, the members of this object must not be read. The
    // name is checked again because another call may have loaded the package during the two waits.
    if (manager.expired() || packageDic.contains(packageName)) co_return;
    const auto* found = AddFromBundles(packageName, description->Asset(), resources->Asset());
    if (found == nullptr) co_return;

    const std::vector<std::string> dependencies = *found;
    for (const std::string& dependency : dependencies) {
        co_await AddPackageAsync(dependency);
        if (!packageDic.contains(dependency)) co_return LogMissingDependency(dependency);
        LogUtil::Log(fmt::format("加载依赖包{}", dependency));
    }
}

engine::Routine FGUIManager::AddPackageOffThread(std::string packageName) {
    const Lifetime::Token manager = running.Watch();
    // One routine at a time reads a given package; the others wait here frame by frame. There is
    // no wait between the last check of this loop and the insert into packagesReading, so of
    // several routines waiting for one name only the first to resume can start a new read.
    while (packagesReading.contains(packageName)) {
        co_await engine::NextFrame();
        if (manager.expired()) co_return;
    }
    // True when the read that was waited for succeeded. If it failed, this routine goes on and
    // tries for itself.
    if (packageDic.contains(packageName)) co_return;
    IAssetsManager* assets = AssetsOrWarn();
    if (assets == nullptr) co_return;
    const auto description = assets->LoadAssetBundle(ToLower(DescriptionPath(packageName)));
    const auto resources = assets->LoadAssetBundle(ToLower(ResourcePath(packageName)));
    // Called here for its error message, since a null bundle makes it log and return null. The
    // name is not in packagesReading yet, so there is nothing to undo.
    if (!description || !resources) co_return static_cast<void>(AddFromBundles(packageName, description, resources));

    // Shared by the worker and the routine. Each holds a shared_ptr, so the worker can still write
    // its result after the routine has ended early.
    struct Reading {
        std::optional<std::variant<toolkit::Package, std::string>> read;
        std::atomic<bool> done = false;
    };
    const auto reading = std::make_shared<Reading>();
    packagesReading.insert(packageName);
    engine::Workers().Run([reading, description, resources] {
        // An exception must not leave the job: done would stay false and the routine would poll
        // for ever. It becomes the error text that AddRead passes on.
        try {
            reading->read = toolkit::Package::Read(*description, resources);
        } catch (const std::exception& error) {
            reading->read = std::string(error.what());
        }
        // The release store pairs with the acquire load below, so a routine that sees done as true
        // also sees the finished value of read.
        reading->done.store(true, std::memory_order_release);
    });
    while (!reading->done.load(std::memory_order_acquire)) {
        co_await engine::NextFrame();
        // Leaves without erasing the name, because Terminate clears packagesReading itself after
        // it expires the tokens.
        if (manager.expired()) co_return;
    }
    // Erased before the dependencies load. Otherwise, with A and B needing each other, B would
    // wait for A to leave the set while A waited for B to finish.
    packagesReading.erase(packageName);
    // A call that could not wait may have loaded it meanwhile.
    if (packageDic.contains(packageName)) co_return;
    const auto* found = AddRead(packageName, std::move(*reading->read));
    if (found == nullptr) co_return;
    LogUtil::Log(fmt::format("加载包{}", packageName));

    // The copy lives in the routine's frame, so the loop stays valid across its waits even if the
    // package is removed meanwhile.
    const std::vector<std::string> dependencies = *found;
    for (const std::string& dependency : dependencies) {
        if (packageDic.contains(dependency)) {
            LogUtil::Log(fmt::format("依赖包已加载，包名{}", dependency));
            continue;
        }
        co_await AddPackageOffThread(dependency);
        if (manager.expired()) co_return;
        if (!packageDic.contains(dependency)) LogMissingDependency(dependency);
    }
}

void FGUIManager::PreloadPackage(std::string_view packageName) {
    if (!packageName.empty()) AddPackage(packageName);
}

void FGUIManager::PreloadPackage(const std::vector<std::string>& packageNames) {
    for (const std::string& packageName : packageNames) AddPackage(packageName);
}

engine::Routine FGUIManager::PreloadPackageAsync(std::vector<std::string> packageNames) {
    for (const std::string& packageName : packageNames) co_await AddPackageAsync(packageName);
}

bool FGUIManager::RemovePackage(std::string_view packageName) {
    // The name is turned into a std::string because erasing by another key type needs C++23,
    // although contains accepts a string_view.
    if (packageDic.erase(std::string(packageName)) == 0) return false;
    GetStage().Packages().Remove(packageName);
    return true;
}

void FGUIManager::RemoveAllPackage() {
    packageDic.clear();
    // Asks whether a stage exists first, so that the names can be cleared even when there is none.
    if (toolkit::Stage::Exists()) toolkit::Stage::Current().Packages().RemoveAll();
}

}  // namespace tessaly
