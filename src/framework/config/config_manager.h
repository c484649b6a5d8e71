#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/config/config_table.h"
#include "framework/core/system.h"

namespace tessaly {

class IAssetsManager;

namespace engine {
class Routine;
struct TextAsset;
}  // namespace engine

// The built-in, read-only tables. A lookup never throws: for a missing table or row, or a table of another class, it
// answers null or no rows. Rows stay where they are until the system terminates. Main thread only.
class ILocalConfigManager : public ISystem {
public:
    // It is not asked about null rows. An empty one matches nothing.
    template <class T>
    using Match = std::function<bool(const T&)>;

    // True once every load that was started with the system has ended, well or not.
    [[nodiscard]] virtual bool Loaded() const = 0;

    // The row at an index.
    template <LocalConfig T>
    [[nodiscard]] const T* GetConfig(int key) {
        return GetConfig<T>(TypeName<T>(), key);
    }

    template <LocalConfig T>
    [[nodiscard]] const T* GetConfig(std::string_view configName, int key) {
        const ConfigRows<T> rows = GetConfigList<T>(configName);
        return key >= 0 && key < std::ssize(rows) ? rows[static_cast<std::size_t>(key)] : nullptr;
    }

    // The first row that matches.
    template <LocalConfig T>
    [[nodiscard]] const T* GetConfig(const Match<T>& match) {
        return GetConfig<T>(TypeName<T>(), match);
    }

    template <LocalConfig T>
    [[nodiscard]] const T* GetConfig(std::string_view configName, const Match<T>& match) {
        for (const T* row : GetConfigList<T>(configName)) {
            if (row && match && match(*row)) return row;
        }
        return nullptr;
    }

    // The whole table, without a copy.
    template <LocalConfig T>
    [[nodiscard]] ConfigRows<T> GetConfigList(std::string_view configName = TypeName<T>()) {
        const auto* table = static_cast<const ConfigTable<T>*>(FindTable(configName, ConfigType::Of<T>()));
        return table ? ConfigRows<T>(table->rows) : ConfigRows<T>();
    }

    // The rows that match.
    template <LocalConfig T>
    [[nodiscard]] std::vector<const T*> GetConfigList(const Match<T>& match) {
        return GetConfigList<T>(TypeName<T>(), match);
    }

    template <LocalConfig T>
    [[nodiscard]] std::vector<const T*> GetConfigList(std::string_view configName, const Match<T>& match) {
        std::vector<const T*> matching;
        for (const T* row : GetConfigList<T>(configName)) {
            if (row && match && match(*row)) matching.push_back(row);
        }
        return matching;
    }

protected:
    virtual const void* FindTable(std::string_view configName, const ConfigType& type) = 0;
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
