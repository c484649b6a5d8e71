#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "framework/config/config_lookup.h"
#include "framework/config/config_table.h"
#include "framework/core/system.h"
#include "platform/base/concurrent_map.h"
#include "platform/base/lifetime.h"
#include "platform/engine/routine.h"

namespace tessaly {

// Marks a record that is a row of a table on the configuration server: the JSON array "<the class's name>.json".
struct IServerConfig {};

// Tables that a file server publishes under a version. Any thread may call it.
class IServerConfigManager : public ISystem, public ConfigLookup<IServerConfig> {
public:
    // Starts a synchronization and returns at once.
    virtual void SyncConfig() = 0;
    // True after a synchronization in which every table loaded.
    [[nodiscard]] virtual bool Loaded() const = 0;
};

// Fetches the tables that it is constructed with from "<remote root>/<version>/", and keeps a copy of each that parses
// in "<local root>/<version>/". While the local version is the remote one, it reads the copies instead, unless one of
// them is missing or damaged. A synchronization advances only while frames run.
//
// The first table of a name stays for the life of the system. Reading its copy again counts as a failure.
class BaseServerConfigManager : public IServerConfigManager {
public:
    explicit BaseServerConfigManager(std::vector<ConfigType> tables) : types(std::move(tables)) {}

    void SyncConfig() final;
    [[nodiscard]] bool Loaded() const final { return loaded.load(std::memory_order_acquire); }

    void Initialize() override { running = true; }
    // Abandons the synchronizations under way.
    void Terminate() override;

protected:
    // Empty when it is not available: that is logged, and OnLoadCompleted is not called.
    [[nodiscard]] virtual std::string GetRemoteVersion() = 0;
    // The version whose copies are complete.
    [[nodiscard]] virtual std::string GetLocalVersion() = 0;
    // Neither ends in a slash.
    [[nodiscard]] virtual std::string GetRemoteRootPath() = 0;
    [[nodiscard]] virtual std::string GetLocalRootPath() = 0;
    // These two are called on a worker, the first only after a full success.
    virtual void SetLocalVersion(const std::string& version) = 0;
    virtual void OnLoadCompleted(bool success) = 0;

    const void* FindTable(std::string_view configName, const ConfigType& type) final;

private:
    struct Table;
    struct Held {
        std::type_index type = typeid(void);
        std::shared_ptr<void> rows;
    };

    engine::Routine Synchronize(std::string version, bool fromCopies);
    engine::Routine LoadLocalConfig(std::vector<Table>& tables);
    engine::Routine LoadRemoteConfig(std::vector<Table>& tables);
    static engine::Routine Parse(std::vector<Table>& tables);
    [[nodiscard]] std::string LocalCopyOf(const Table& table);
    // False when one of that name is held already.
    bool Add(const Table& table);
    void Complete(std::string version, bool success);

    const std::vector<ConfigType> types;
    std::atomic<bool> loaded = false;
    ConcurrentMap<std::string_view, Held> configMap;
    bool running = false;
    Lifetime lifetime;
};

}  // namespace tessaly
