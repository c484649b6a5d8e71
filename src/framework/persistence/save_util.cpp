#include "framework/persistence/save_util.h"

#include <fmt/core.h>
#include <fmt/format.h>
#include <fnmatch.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "framework/core/app_static.h"
#include "framework/core/failure.h"
#include "framework/core/log_util.h"
#include "framework/persistence/encryptor.h"
#include "platform/base/file.h"
#include "platform/base/record.h"
#include "platform/base/text.h"
#include "platform/engine/engine.h"
#include "platform/engine/workers.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

using SharedEncryptor = std::shared_ptr<const IEncryptor>;

// Lets one save write at a time, and keeps a save from replacing a later one that has overtaken it.
class OrderedWriter {
public:
    void Write(const std::string& path, std::uint64_t serial, std::string_view text) {
        const std::lock_guard lock(mutex);
        std::uint64_t& newest = newestWritten[path];
        if (serial < newest) return;
        WriteFile(path, text);
        newest = serial;
    }

private:
    std::mutex mutex;
    std::map<std::string, std::uint64_t> newestWritten;
};

struct Saves {
    SharedEncryptor encryptor;  // Null for the default.
    std::shared_ptr<OrderedWriter> writer = std::make_shared<OrderedWriter>();
    std::uint64_t lastSerial = 0;
};

const IEncryptor& OrDefault(const SharedEncryptor& encryptor) {
    return encryptor ? *encryptor : Base64Encryptor::Default();
}

void LogSaveFailure(std::string_view detail = {}) {
    LogUtil::LogError(fmt::format("存储错误 , 消息 : {}{}", Failure::Current().message, detail));
}

// Takes the save's place in the order now, and makes its text in the job. The job may run on any thread, and throws
// when it fails.
std::function<void()> PrepareWrite(std::string path, std::function<std::string()> makeText) {
    Saves& saves = AppStatic<Saves>::Get();
    return [path = std::move(path), makeText = std::move(makeText), encryptor = saves.encryptor, writer = saves.writer,
            serial = ++saves.lastSerial] {
        writer->Write(path, serial, OrDefault(encryptor).EncryptToString(makeText()));
    };
}

std::function<void()> PrepareWrite(std::string path, std::string json) {
    return PrepareWrite(std::move(path), [json = std::move(json)] { return json; });
}

void RunWrite(std::function<void()> write, std::function<void(bool)> completed) {
    engine::WorkerPool& workers = engine::Workers();
    workers.Run([&workers, write = std::move(write), completed = std::move(completed)]() mutable {
        bool written = write != nullptr;
        try {
            if (write) write();
        } catch (...) {
            LogSaveFailure();  // From here, as no frame follows the save of a quit.
            written = false;
        }
        if (completed) workers.PostToMainThread([completed = std::move(completed), written] { completed(written); });
    });
}

// Answers the members that were passed over, each with its fault.
std::vector<std::string> ReadOrThrow(const std::string& path, const IEncryptor& encryptor,
                                     const std::function<bool(std::string_view)>& parse) {
    if (!FileExists(path)) throw std::runtime_error("路径不存在 , 路径 = " + path);
    const std::string json = encryptor.DecryptToString(ReadFile(path));
    const TolerantReading reading;
    if (Trim(json).empty() || !parse(json)) throw std::runtime_error("文件解析失败 , 路径 = " + path);
    return reading.Faults();
}

void LogLoadFailure(std::string_view detail = {}) {
    LogUtil::LogError(fmt::format("加载错误 , 消息 : {}{}", Failure::Current().message, detail));
}

void LogPassedOver(const std::string& path, const std::vector<std::string>& faults, std::string_view detail = {}) {
    LogUtil::LogError(fmt::format("加载错误 , 消息 : 已重置 {} , 路径 = {}{}", fmt::join(faults, " ; "), path, detail));
}

}  // namespace

const IEncryptor& SaveUtil::Encryptor() {
    return OrDefault(AppStatic<Saves>::Get().encryptor);
}

void SaveUtil::SetEncryptor(SharedEncryptor encryptor) {
    AppStatic<Saves>::Get().encryptor = std::move(encryptor);
}

std::string SaveUtil::CurrentSaveData() {
    return engine::Engine::Current().PersistentDataPath() + "/Save";
}

std::vector<std::string> SaveUtil::GetAllSavePath(const std::string& searchPattern) {
    std::vector<std::string> paths;
    std::error_code missingFolder;
    for (const fs::directory_entry& entry : fs::directory_iterator(CurrentSaveData(), missingFolder)) {
        const bool matches =
            searchPattern.empty() || fnmatch(searchPattern.c_str(), entry.path().filename().c_str(), 0) == 0;
        if (matches && FileExists(entry.path())) paths.push_back(entry.path());
    }
    std::ranges::sort(paths);
    return paths;
}

bool SaveUtil::Write(const std::string& path, const Serializer& serialize) {
    try {
        PrepareWrite(path, serialize())();
        return true;
    } catch (...) {
        LogSaveFailure(" , 路径 = " + path);
        return false;
    }
}

void SaveUtil::WriteAsync(std::string path, const Serializer& serialize, std::function<void(bool)> completed) {
    std::function<void()> write;
    try {
        write = PrepareWrite(std::move(path), serialize());
    } catch (...) {
        LogSaveFailure();
    }
    RunWrite(std::move(write), std::move(completed));
}

void SaveUtil::AsyncSaveText(std::string path, std::function<std::string()> makeText,
                             std::function<void(bool)> saveCompleted) {
    RunWrite(PrepareWrite(std::move(path), std::move(makeText)), std::move(saveCompleted));
}

std::string SaveUtil::SetAside(const std::string& path, Keep keep) {
    const std::string kept = path + ".corrupt";
    std::error_code error;
    if (FileExists(kept)) {
        int number = 1;
        while (FileExists(fmt::format("{}.{}", kept, number))) ++number;
        fs::rename(kept, fmt::format("{}.{}", kept, number), error);
    }
    if (keep == Keep::Move) {
        fs::rename(path, kept, error);
    } else {
        error.clear();
        try {
            WriteFile(kept, ReadFile(path));
        } catch (const std::system_error& failure) {
            error = failure.code();
        }
    }
    return error ? fmt::format(" , 无法保留损坏的文件 {} : {}", path, error.message())
                 : " , 损坏的文件已保留为 " + kept;
}

void SaveUtil::Read(const std::string& path, const Parser& parse, Damaged damaged) {
    try {
        const std::vector<std::string> faults = ReadOrThrow(path, Encryptor(), parse);
        if (!faults.empty())
            LogPassedOver(path, faults, damaged == Damaged::SetAside ? SetAside(path, Keep::Copy) : "");
    } catch (...) {
        LogLoadFailure(damaged == Damaged::SetAside && FileExists(path) ? SetAside(path, Keep::Move) : "");
    }
}

void SaveUtil::ReadAsync(std::string path, Parser parse, std::function<void()> completed) {
    engine::WorkerPool& workers = engine::Workers();
    workers.Run([&workers, path = std::move(path), encryptor = AppStatic<Saves>::Get().encryptor,
                 parse = std::move(parse), completed = std::move(completed)]() mutable {
        try {
            const std::vector<std::string> faults = ReadOrThrow(path, OrDefault(encryptor), parse);
            if (!faults.empty()) LogPassedOver(path, faults);
        } catch (...) {
            LogLoadFailure();
        }
        workers.PostToMainThread(std::move(completed));
    });
}

}  // namespace tessaly
