#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "framework/core/system.h"
#include "framework/data/data_key.h"
#include "framework/data/data_type.h"
#include "framework/data/rx_data.h"
#include "platform/base/record.h"

namespace tessaly {

// The game's keyed data, in three tables. Each key is a DataKey, which carries the type of its value. Main thread only.
//
// A persisted or runtime value is the object in the table: change it in place. A reference to it stays good until
// App::Reset.
class IDataManager : public ISystem {
public:
    // The persisted table is written at every pause. Its values are whatever record.h can read and write.

    // A key that is missing, or whose stored form is no `T` (which is logged), gets a new `T`.
    template <class T>
    [[nodiscard]] T& LoadData(DataKey<T> key) {
        return *LoadData(key, true);
    }

    // Without `create`, null in those two cases.
    template <class T>
    [[nodiscard]] T* LoadData(DataKey<T> key, bool create) {
        return static_cast<T*>(Persisted(key.name, DataType::OfPersisted<T>(), create ? Access::Create : Access::Read));
    }

    template <class T>
    void SaveData(DataKey<T> key, std::type_identity_t<T> data) {
        *static_cast<T*>(Persisted(key.name, DataType::OfPersisted<T>(), Access::Overwrite)) = std::move(data);
    }

    // Takes the persisted table as it is now, and writes it in the background, as a pause does. For a change that a
    // kill must not undo; it costs a whole write, so once for each such change and never each frame.
    virtual void SaveLocalData() = 0;
    // Writes the persisted table now, and answers once the file and its folder are on the disk: for what the server
    // is about to be told of. False, with a log line, when it could not be written.
    [[nodiscard]] virtual bool SaveLocalDataNow() = 0;
    // The same without a wait: `written` runs in a later frame, once the file and its folder are on the disk, with
    // false when they could not be written.
    virtual void SaveLocalDataThen(std::function<void(bool written)> written) = 0;

    // The runtime table is kept in memory only.

    // Makes a value that is missing. Throws std::logic_error when the key holds another type.
    template <class T>
    [[nodiscard]] T& GetRuntimeData(DataKey<T> key) {
        return *GetRuntimeData(key, true);
    }

    template <class T>
    [[nodiscard]] T* GetRuntimeData(DataKey<T> key, bool create) {
        return static_cast<T*>(Runtime(key.name, DataType::Of<T>(), create ? Access::Create : Access::Read));
    }

    template <class T>
    void SetRuntimeData(DataKey<T> key, std::type_identity_t<T> data) {
        *static_cast<T*>(Runtime(key.name, DataType::Of<T>(), Access::Overwrite)) = std::move(data);
    }

    // The observable table holds the last server reply of each message path, under a key of the path and the type of
    // its replies. A path's first use fixes its type; a use with another type is logged and does nothing.
    //
    //     data->Subscribe(ReplyKey::HeartBeat, {this, &GameScene::OnHeartBeat});

    template <class T>
    void Subscribe(DataKey<T> key, typename RxData<T>::Observer observer) {
        if (auto* value = GetOrCreateRxData(key)) value->SubScribe(std::move(observer));
    }

    template <class T>
    void Unsubscribe(DataKey<T> key, const typename RxData<T>::Observer& observer) {
        if (auto* value = GetOrCreateRxData(key)) value->Unsubscribe(observer);
    }

    // Runs the key's preprocessor and then its observers before it returns. What they throw reaches the caller.
    template <class T>
    void SetObserverData(DataKey<T> key, const std::shared_ptr<std::type_identity_t<T>>& data) {
        if (auto* value = GetOrCreateRxData(key)) value->Publish(data);
    }

    // Null until something is published.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> GetObserverData(DataKey<T> key) {
        auto* value = GetOrCreateRxData(key);
        return value ? value->GetData() : nullptr;
    }

    // It may change each published object before anyone sees it. It replaces the key's earlier one; an empty one is
    // ignored.
    template <class T>
    void SetPreProcessing(DataKey<T> key, typename RxData<T>::Observer preProcessor) {
        if (!preProcessor) return;
        if (auto* value = GetOrCreateRxData(key)) value->SetPreProcessor(std::move(preProcessor));
    }

    // Null when the path has another type.
    template <class T>
    [[nodiscard]] RxData<T>* GetOrCreateRxData(DataKey<T> key) {
        return static_cast<RxData<T>*>(Observable(key.name, DataType::Of<RxData<T>, T>()));
    }

protected:
    enum class Access {
        Read,       // Null when there is no such value.
        Create,     // Makes one when there is none.
        Overwrite,  // The same, but whatever else the key holds gives way without complaint.
    };

    virtual void* Persisted(std::string_view key, const DataType& type, Access access) = 0;
    virtual void* Runtime(std::string_view key, const DataType& type, Access access) = 0;
    virtual void* Observable(std::string_view key, const DataType& type) = 0;
};

// Keeps the persisted table in "LocalData/GameData.bytes" in the save folder. A key that nobody reads is written back
// as it was, and a file that cannot be read is set aside. A value that is read but refused, in whole or in part, has
// the file copied aside before its next save: a record keeps the members that it could read.
class BaseDataManager : public IDataManager {
public:
    BaseDataManager();
    ~BaseDataManager() override;

    void Initialize() override;
    // Writes nothing.
    void Terminate() override;

    void SaveLocalData() override;
    [[nodiscard]] bool SaveLocalDataNow() override;
    void SaveLocalDataThen(std::function<void(bool written)> written) override;

protected:
    void* Persisted(std::string_view key, const DataType& type, Access access) override;
    void* Runtime(std::string_view key, const DataType& type, Access access) override;
    void* Observable(std::string_view key, const DataType& type) override;

private:
    struct Tables;

    std::string KeepFile();
    [[nodiscard]] std::map<std::string, RawJson, std::less<>> Snapshot() const;
    [[nodiscard]] std::function<std::string()> SnapshotLater() const;

    std::string path;
    std::unique_ptr<Tables> tables;
};

class DataManager final : public BaseDataManager {
public:
    [[nodiscard]] std::string_view Name() const override { return "DataManager"; }
    [[nodiscard]] int Priority() const override { return 3; }
};

}  // namespace tessaly
