#include "framework/config/server_config_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/config/config_table.h"
#include "framework/core/failure.h"
#include "framework/core/log_util.h"
#include "framework/extensions/collection_extension.h"
#include "framework/persistence/save_util.h"
#include "framework/timers/coroutine_value.h"
#include "platform/base/file.h"
#include "platform/engine/routine.h"
#include "platform/engine/workers.h"
#include "platform/http/client.h"

namespace tessaly {
namespace {

constexpr int kHttpOk = 200;
constexpr std::chrono::seconds kTimeout{100};

// Counts the callbacks that a routine is waiting for. They hold it, as they may outlive the routine.
class Outstanding final : public engine::YieldInstruction {
public:
    [[nodiscard]] bool keepWaiting() const override { return count > 0; }

    int count = 0;
};

}  // namespace

// One table in one synchronization.
struct BaseServerConfigManager::Table {
    ConfigType type;
    std::string file;  // "<version>/<name>.json"
    std::optional<std::string> text;
    std::shared_ptr<void> rows;
    std::string error;

    void LogFailure() const {
        const std::string reason = error.empty() ? "网络请求错误" : "错误信息 : " + error;
        LogUtil::LogError(fmt::format("请求配置表version:{}错误 , {}", file, reason));
    }
};

void BaseServerConfigManager::SyncConfig() {
    std::string version = GetRemoteVersion();
    const bool isCurrent = version == GetLocalVersion();
    if (version.empty()) return LogUtil::LogError("同步网络配置表失败，未找到版本号");
    engine::Workers().PostToMainThread(lifetime.Guard([this, version = std::move(version), isCurrent] {
        if (running) engine::Routines().Start(Synchronize(version, isCurrent), this);
    }));
}

void BaseServerConfigManager::Terminate() {
    running = false;
    engine::Routines().StopAllOf(this);
    configMap.Clear();
}

engine::Routine BaseServerConfigManager::Synchronize(std::string version, bool fromCopies) {
    if (!StaysInsideFolder(version)) {
        LogUtil::LogError("同步网络配置表失败，版本号指向缓存目录之外：" + version);
        co_return Complete(version, false);
    }
    std::vector<Table> tables;
    tables.reserve(types.size());
    for (const ConfigType& type : types) tables.push_back({type, fmt::format("{}/{}.json", version, type.name)});

    fromCopies = fromCopies && std::ranges::all_of(tables, [&](auto& table) { return FileExists(LocalCopyOf(table)); });
    if (fromCopies) co_await LoadLocalConfig(tables);
    fromCopies = fromCopies && std::ranges::all_of(tables, [](auto& table) { return table.rows != nullptr; });
    if (!fromCopies) co_await LoadRemoteConfig(tables);

    bool success = true;
    for (const Table& table : tables) {
        if (table.rows && (Add(table) || !fromCopies)) continue;
        table.LogFailure();
        success = false;
    }
    Complete(version, success);
}

engine::Routine BaseServerConfigManager::LoadLocalConfig(std::vector<Table>& tables) {
    using Text = std::optional<std::string>;
    std::vector<std::shared_ptr<CoroutineValue<Text>>> reads;
    for (const Table& table : tables) {
        const auto read = reads.emplace_back(std::make_shared<CoroutineValue<Text>>());
        SaveUtil::AsyncLoad<std::string>(LocalCopyOf(table), [read](Text text) { read->SetValue(std::move(text)); });
    }
    for (std::size_t i = 0; i < tables.size(); ++i) {
        co_await reads[i];
        tables[i].text = reads[i]->Value();
    }
    co_await Parse(tables);
}

engine::Routine BaseServerConfigManager::LoadRemoteConfig(std::vector<Table>& tables) {
    const auto outstanding = std::make_shared<Outstanding>();
    http::Client client;
    for (Table& table : tables) {
        table = {table.type, table.file};
        ++outstanding->count;
        client.Send({.url = GetRemoteRootPath() + "/" + table.file, .timeout = kTimeout},
                    [&table, outstanding](http::Response response) {
                        --outstanding->count;
                        table.error = response.error;
                        if (response.status == kHttpOk) table.text = std::move(response.body);
                    });
    }
    for (; outstanding->keepWaiting(); client.Poll()) co_await engine::NextFrame();

    co_await Parse(tables);
    for (const Table& table : tables) {
        if (!table.rows || !table.text) continue;
        ++outstanding->count;
        SaveUtil::AsyncSave(LocalCopyOf(table), *table.text, [outstanding](bool) { --outstanding->count; });
    }
    co_await outstanding;
}

engine::Routine BaseServerConfigManager::Parse(std::vector<Table>& tables) {
    std::vector<std::shared_ptr<CoroutineValue<std::optional<Table>>>> parses;
    parses.reserve(tables.size());
    for (const Table& unparsed : tables) {
        parses.push_back(CoroutineTaskExtension::StartNew([table = unparsed]() mutable {
            try {
                if (table.text) table.rows = table.type.parse(*table.text);
            } catch (...) {
                table.error = Failure::Current().message;
            }
            return std::optional(std::move(table));
        }));
    }
    for (std::size_t i = 0; i < tables.size(); ++i) {
        co_await parses[i];
        if (const auto& parsed = parses[i]->Value()) tables[i] = *parsed;
    }
}

std::string BaseServerConfigManager::LocalCopyOf(const Table& table) {
    return GetLocalRootPath() + "/" + table.file;
}

bool BaseServerConfigManager::Add(const Table& table) {
    return configMap.TryAdd(table.type.name, {table.type.id, table.rows});
}

void BaseServerConfigManager::Complete(std::string version, bool success) {
    engine::Workers().Run([this, version = std::move(version), success] {
        if (success) {
            SetLocalVersion(version);
            loaded.store(true, std::memory_order_release);
        }
        OnLoadCompleted(success);
    });
}

const void* BaseServerConfigManager::FindTable(std::string_view configName, const ConfigType& type) {
    const Held held = DictionaryExtension::TryGet(configMap, configName);
    return held.type == type.id ? held.rows.get() : nullptr;
}

}  // namespace tessaly
