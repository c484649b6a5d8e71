#include "framework/config/config_manager.h"

#include <fmt/core.h>

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/assets/assets_manager.h"
#include "framework/config/config_table.h"
#include "framework/core/app.h"
#include "framework/core/failure.h"
#include "framework/core/log_util.h"
#include "framework/timers/coroutine_util.h"

namespace tessaly {
namespace {

std::string ResourceOf(const ConfigType& type) {
    return fmt::format("Config/{}", type.name);
}

}  // namespace

void BaseLocalConfigManager::Initialize() {
    if (loaded || running) return;
    assets = App::GetSystem<IAssetsManager>();
    if (assets == nullptr) throw std::logic_error("the configuration tables need the asset system");
    running = true;
    loading = CoroutineUtil::StartCoroutine(LoadAllConfig());
}

void BaseLocalConfigManager::Terminate() {
    CoroutineUtil::StopCoroutine(loading);
    running = false;
    configsMap.clear();
}

engine::Routine BaseLocalConfigManager::LoadAllConfig() {
    std::vector<std::shared_ptr<AssetRequest<engine::TextAsset>>> requests;
    for (const ConfigType& type : types) {
        requested.insert(type.name);
        requests.push_back(assets->LoadAsync<engine::TextAsset>(ResourceOf(type)));
    }
    for (std::size_t i = 0; i < types.size(); ++i) {
        co_await requests[i];
        Store(types[i], requests[i]->Asset().get());
    }
    loaded = true;
}

void BaseLocalConfigManager::Store(const ConfigType& type, const engine::TextAsset* asset) {
    if (asset == nullptr) return;
    try {
        auto rows = type.parse(asset->text);
        if (rows && !configsMap.emplace(type.name, Table{type.id, std::move(rows)}).second) {
            throw std::logic_error("a table of that name is loaded already");
        }
    } catch (...) {
        LogUtil::LogError(fmt::format("加载配置{}失败 ,Error Message : {}", type.name, Failure::Current().message));
    }
}

const void* BaseLocalConfigManager::FindTable(std::string_view configName, const ConfigType& type) {
    if (running && configName == type.name && requested.insert(type.name).second) {
        Store(type, assets->Load<engine::TextAsset>(ResourceOf(type)).get());
    }
    const auto table = configsMap.find(configName);
    return table != configsMap.end() && table->second.type == type.id ? table->second.rows.get() : nullptr;
}

}  // namespace tessaly
