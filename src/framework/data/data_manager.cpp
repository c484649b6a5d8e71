#include "framework/data/data_manager.h"

#include <fmt/core.h>
#include <fmt/format.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/app.h"
#include "framework/core/failure.h"
#include "framework/core/log_util.h"
#include "framework/data/data_type.h"
#include "framework/persistence/save_util.h"
#include "platform/base/file.h"
#include "platform/base/json.h"
#include "platform/base/record.h"

namespace tessaly {
namespace {

template <class T>
using Table = std::map<std::string, T, std::less<>>;

struct Value {
    DataType type;
    std::shared_ptr<void> object;
};

Value CreateData(const DataType& type) {
    return {type, type.create()};
}

std::string ToText(const Value& value) {
    const auto tree = record_detail::NewTree();
    value.type.write(*tree, value.object.get());
    return DumpJson(*tree);
}

void LogWrongValue(const DataType& type, std::string_view text) {
    LogUtil::LogError(fmt::format("解析数据失败,数据类型 : {} , value : {}", type.name, text));
}

// None, after a log line, when the stored JSON is no value of that type. A record keeps the members that it can
// read. When any of what was stored is left out, `keepFile` is asked what the log should add, and is asked only then.
std::optional<Value> Convert(const RawJson& stored, const DataType& type,
                             const std::function<std::string()>& keepFile) {
    if (stored.text.empty()) {
        LogWrongValue(type, "null");
        return std::nullopt;
    }
    try {
        Value value = CreateData(type);
        const TolerantReading reading;
        type.read(*record_detail::ParseTree(stored.text), value.object.get());
        if (!reading.Faults().empty()) {
            LogUtil::LogError(fmt::format("解析数据失败,数据类型 : {} , 已重置 {}{}", type.name,
                                          fmt::join(reading.Faults(), " ; "), keepFile()));
        }
        return value;
    } catch (const JsonError&) {
        if (stored.text.starts_with('{') || stored.text.starts_with('[')) {
            const Failure failure = Failure::Current();
            LogUtil::LogError(fmt::format("解析数据失败,数据类型 : {}\nMessage : {}\nStackTrace : {}{}", type.name,
                                          failure.message, failure.trace, keepFile()));
        } else {
            LogWrongValue(type, stored.text + keepFile());
        }
        return std::nullopt;
    }
}

}  // namespace

struct BaseDataManager::Tables {
    void* Put(Table<Value>& table, std::string_view key, Value value) {
        if (const auto old = table.find(key); old != table.end()) retired.push_back(std::move(old->second));
        return table.insert_or_assign(std::string(key), std::move(value)).first->second.object.get();
    }

    void* PutLocal(std::string_view key, Value value) {
        unread.erase(std::string(key));
        return Put(localDataDic, key, std::move(value));
    }

    // A persisted key is in one of these two: as the file had it, until it is first used, and then as an object.
    Table<RawJson> unread;
    Table<Value> localDataDic;

    Table<Value> runtimeDataDic;
    Table<Value> remoteDataDic;
    // Values that have left their table, to which callers may still refer.
    std::vector<Value> retired;
    // What the log says of the file's copy, once one has been kept.
    std::optional<std::string> keptFile;
};

BaseDataManager::BaseDataManager()
    : path(SaveUtil::CurrentSaveData() + "/LocalData/GameData.bytes"), tables(std::make_unique<Tables>()) {}

BaseDataManager::~BaseDataManager() = default;

void BaseDataManager::Initialize() {
    App::OnAppPause.Add({this, &BaseDataManager::SaveLocalData});
    if (FileExists(path)) tables->unread = SaveUtil::LoadOrSetAside<Table<RawJson>>(path).value_or(Table<RawJson>{});
}

void BaseDataManager::Terminate() {
    App::OnAppPause.Remove({this, &BaseDataManager::SaveLocalData});
    for (auto& [key, value] : tables->runtimeDataDic) tables->retired.push_back(std::move(value));
    tables->runtimeDataDic.clear();
    // Taken out before they are destroyed, since what an observer owns may unsubscribe as it goes.
    const auto observables = std::exchange(tables->remoteDataDic, {});
}

std::map<std::string, RawJson, std::less<>> BaseDataManager::Snapshot() const {
    Table<RawJson> snapshot = tables->unread;
    for (const auto& [key, value] : tables->localDataDic) snapshot[key].text = ToText(value);
    return snapshot;
}

// The table as it is now, of copies of its values, which a worker turns into text: a board of many tiles takes a few
// milliseconds to write out, which a frame of play should not wait for.
std::function<std::string()> BaseDataManager::SnapshotLater() const {
    struct Copies {
        Table<RawJson> unread;
        std::vector<std::pair<std::string, Value>> values;
    };
    auto copies = std::make_shared<Copies>();
    copies->unread = tables->unread;
    for (const auto& [key, value] : tables->localDataDic) {
        copies->values.emplace_back(key, Value{value.type, value.type.copy(value.object.get())});
    }
    return [copies] {
        Table<RawJson> snapshot = copies->unread;
        for (const auto& [key, value] : copies->values) snapshot[key].text = ToText(value);
        return ToJsonText(snapshot);
    };
}

void BaseDataManager::SaveLocalData() {
    try {
        SaveUtil::AsyncSaveText(path, SnapshotLater());
    } catch (...) {
        LogUtil::Log("Local Data Save Failed , Error Message " + Failure::Current().message);
    }
}

void BaseDataManager::SaveLocalDataThen(std::function<void(bool written)> written) {
    try {
        SaveUtil::AsyncSaveText(path, SnapshotLater(), std::move(written));
    } catch (...) {
        LogUtil::LogError("Local Data Save Failed , Error Message " + Failure::Current().message);
        if (written) written(false);
    }
}

bool BaseDataManager::SaveLocalDataNow() {
    try {
        return SaveUtil::Save(path, Snapshot());
    } catch (...) {
        LogUtil::LogError("Local Data Save Failed , Error Message " + Failure::Current().message);
        return false;
    }
}

void* BaseDataManager::Persisted(std::string_view key, const DataType& type, Access access) {
    const auto held = tables->localDataDic.find(key);
    if (held != tables->localDataDic.end()) {
        if (held->second.type.id == type.id) return held->second.object.get();
        if (access != Access::Overwrite) LogWrongValue(type, held->second.type.name);
    } else if (const auto stored = tables->unread.find(key);
               stored != tables->unread.end() && access != Access::Overwrite) {
        if (auto converted = Convert(stored->second, type, [this] { return KeepFile(); })) {
            return tables->PutLocal(key, std::move(*converted));
        }
    }
    return access == Access::Read ? nullptr : tables->PutLocal(key, CreateData(type));
}

// The file still holds what was refused, and the next pause writes over it: one copy of it is enough, as nothing
// refused is written back.
std::string BaseDataManager::KeepFile() {
    if (!tables->keptFile) tables->keptFile = SaveUtil::SetAside(path, SaveUtil::Keep::Copy);
    return *tables->keptFile;
}

void* BaseDataManager::Runtime(std::string_view key, const DataType& type, Access access) {
    if (const auto held = tables->runtimeDataDic.find(key); held != tables->runtimeDataDic.end()) {
        if (held->second.type.id == type.id) return held->second.object.get();
        if (access != Access::Overwrite) {
            throw std::logic_error(
                fmt::format("runtime data {} is a {}, not a {}", key, held->second.type.name, type.name));
        }
    }
    return access == Access::Read ? nullptr : tables->Put(tables->runtimeDataDic, key, CreateData(type));
}

void* BaseDataManager::Observable(std::string_view key, const DataType& type) {
    const auto held = tables->remoteDataDic.find(key);
    if (held == tables->remoteDataDic.end()) return tables->Put(tables->remoteDataDic, key, CreateData(type));
    if (held->second.type.id == type.id) return held->second.object.get();
    LogUtil::LogError(fmt::format("GetRxData Failed, MessageType：{},Convert Data Type：{} , Already exists Type：{}",
                                  key, type.name, held->second.type.name));
    return nullptr;
}

}  // namespace tessaly
