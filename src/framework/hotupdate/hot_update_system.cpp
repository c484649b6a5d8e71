#include "framework/hotupdate/hot_update_system.h"

#include <fmt/core.h>

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/assets/assets_manager.h"
#include "framework/core/app.h"
#include "framework/core/async_operation.h"
#include "framework/core/failure.h"
#include "framework/core/log_util.h"
#include "framework/hotupdate/assembly.h"
#include "framework/hotupdate/base_script_update_system.h"
#include "framework/hotupdate/module_loader.h"
#include "framework/persistence/encryptor.h"
#include "platform/base/text.h"
#include "platform/engine/asset_source.h"
#include "platform/engine/engine.h"
#include "platform/engine/runtime_platform.h"
#include "platform/engine/workers.h"

namespace tessaly {
namespace {

HotUpdateSystem::Loading Done() {
    auto loading = std::make_shared<AsyncOperation<bool>>();
    loading->SetResult(true);
    return loading;
}

}  // namespace

HotUpdateSystem::HotUpdateSystem(const std::string& serverAddress, engine::RuntimePlatform current)
    : BaseScriptUpdateSystem(current), baseUrl(serverAddress + "/hotupdate") {}

void HotUpdateSystem::Initialize() {
    auto* assets = App::GetSystem<IAssetsManager>();
    const std::string resource = fmt::format("Patch/{}/AotVersion", CurrentPlatformName());
    const auto asset = assets ? assets->Load<engine::TextAsset>(resource) : nullptr;
    if (!asset) return LogUtil::LogError("Not Find Aot Version Config");
    const auto version = ParseInteger(asset->text);
    if (!version || !std::in_range<int>(*version)) throw std::runtime_error(resource + " is not an integer");
    aotVersion = static_cast<int>(*version);
}

std::string HotUpdateSystem::GetPlatformName(engine::RuntimePlatform platform) const {
    switch (platform) {
        case engine::RuntimePlatform::Windows:
            return "StandaloneWindows64";
        case engine::RuntimePlatform::IOS:
            return "iOS";
        case engine::RuntimePlatform::Android:
            return "Android";
        default:
            return {};
    }
}

const HotUpdateConfig& HotUpdateSystem::Settings() const {
    if (const auto* settings = GetConfig<HotUpdateConfig>()) return *settings;
    throw std::logic_error("no HotUpdateConfig is set");
}

std::string HotUpdateSystem::BranchFolder(bool release) const {
    return fmt::format("{}/{}/{}", Settings().GameID, CurrentPlatformName(), release ? "release" : "test");
}

std::string HotUpdateSystem::GetUrl(std::string_view url, bool release) const {
    return fmt::format("{}/{}/AOT_{}{}", baseUrl, BranchFolder(release), aotVersion, url);
}

std::string HotUpdateSystem::GetLocalPath(std::string_view path, bool release) const {
    return fmt::format("{}/hotUpdate/{}{}", engine::Engine::Current().PersistentDataPath(), BranchFolder(release),
                       path);
}

HotUpdateSystem::Loading HotUpdateSystem::LoadMetadata(std::vector<std::string> names,
                                                       std::vector<ByteArray> metadataArray) {
    if (metadataArray.empty()) return Done();
    auto loading = std::make_shared<AsyncOperation<bool>>();
    engine::Workers().Run([loading, names = std::move(names), files = std::move(metadataArray), version = aotVersion] {
        for (std::size_t i = 0; i < files.size(); ++i) {
            LogUtil::Log("开始加载元数据 : " + names[i]);
            const LoadImageCode code = ModuleLoader::LoadMetadata(files[i], version);
            LogUtil::Log(fmt::format("Load Image Code : {}, Name : {}", static_cast<int>(code), names[i]));
        }
        loading->SetResult(true);
    });
    return loading;
}

HotUpdateSystem::Loading HotUpdateSystem::LoadDll(std::vector<std::string> names, std::vector<ByteArray> dllArray) {
    if (dllArray.empty()) return Done();
    auto loading = std::make_shared<AsyncOperation<bool>>();
    engine::Workers().Run([this, loading, names = std::move(names), files = std::move(dllArray)] {
        engine::Workers().PostToMainThread(lifetime.Guard([this, loading, modules = LoadAll(names, files)] {
            if (!modules.empty()) assemblies = modules;
            loading->SetResult(!modules.empty());
        }));
    });
    return loading;
}

// Empty when one is rejected.
std::vector<Assembly> HotUpdateSystem::LoadAll(const std::vector<std::string>& names,
                                               const std::vector<ByteArray>& dllArray) {
    std::vector<Assembly> modules;
    for (std::size_t i = 0; i < dllArray.size(); ++i) {
        LogUtil::Log("开始加载dll : " + names[i]);
        try {
            modules.push_back(loader.Load(names[i], dllArray[i]));
        } catch (...) {
            LogUtil::LogError(fmt::format("加载dll失败：{}，错误信息：{}", names[i], Failure::Current().message));
            return {};
        }
        LogUtil::Log("加载dll完成：" + names[i]);
    }
    return modules;
}

}  // namespace tessaly
