#pragma once

#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "framework/config/config_lookup.h"
#include "framework/config/config_table.h"
#include "framework/core/system.h"

namespace tessaly {

class IAssetsManager;

namespace engine {
class Routine;
struct TextAsset;
}  // namespace engine

// The built-in, read-only tables. Main thread only.
class ILocalConfigManager : public ISystem, public ConfigLookup<ILocalConfig> {
public:
    // True once every load that was started with the system has ended, well or not.
    [[nodiscard]] virtual bool Loaded() const = 0;
};

// Loads the tables that it is constructed with side by side, over the frames after its initialization:
//
//     App::CreateSystem<ConfigManager>(ConfigType::ListOf<TaskConfig, CashSign>());
//
// Any other table is read on the spot when it is first asked for.
class BaseLocalConfigManager : public ILocalConfigManager {
public:
    explicit BaseLocalConfigManager(std::vector<ConfigType> preloaded = {}) : types(std::move(preloaded)) {}

    [[nodiscard]] bool Loaded() const override { return loaded; }

    void Initialize() override;
    void Terminate() override;

protected:
    const void* FindTable(std::string_view configName, const ConfigType& type) override;

private:
    struct Table {
        std::type_index type;
        std::shared_ptr<void> rows;
    };

    engine::Routine LoadAllConfig();
    void Store(const ConfigType& type, const engine::TextAsset* asset);

    std::vector<ConfigType> types;
    std::map<std::string_view, Table> configsMap;
    std::set<std::string_view> requested;
    IAssetsManager* assets = nullptr;
    int loading = 0;  // The id of the routine that loads `types`.
    bool running = false;
    bool loaded = false;
};

using BaseConfigManager = BaseLocalConfigManager;

class ConfigManager final : public BaseLocalConfigManager {
public:
    using BaseLocalConfigManager::BaseLocalConfigManager;

    [[nodiscard]] std::string_view Name() const override { return "ConfigManager"; }
    [[nodiscard]] int Priority() const override { return 7; }
};

}  // namespace tessaly
