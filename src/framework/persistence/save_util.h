#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/persistence/encryptor.h"
#include "platform/base/record.h"

namespace tessaly {

// Keeps one value in one file: its JSON text, encoded by the current encryptor. Nothing here throws; a failure is one
// log line and an answer of false or none. Call it on the main thread, where its callbacks run too, in a later frame.
//
// A file is read tolerantly (see TolerantReading): a record member that cannot be read keeps its default, and the
// members that were passed over are one log line.
//
// A file always holds one whole save. Of two saves to one path the later call wins, whichever finishes first, and the
// engine waits for background saves before it ends.
class SaveUtil {
public:
    SaveUtil() = delete;

    // Base64 unless another has been set.
    [[nodiscard]] static const IEncryptor& Encryptor();
    static void SetEncryptor(std::shared_ptr<const IEncryptor> encryptor);

    // The save folder, without a slash at its end.
    [[nodiscard]] static std::string CurrentSaveData();
    // The files directly in it whose names match a pattern of "*" and "?"; all of them without a pattern.
    [[nodiscard]] static std::vector<std::string> GetAllSavePath(const std::string& searchPattern = {});

    template <class M>
    static bool Save(const std::string& path, const M& saveData) {
        return Write(path, [&] { return ToJsonText(saveData); });
    }

    // `saveData` is read before the call returns.
    template <class M>
    static void AsyncSave(std::string path, const M& saveData, std::function<void(bool)> saveCompleted = {}) {
        WriteAsync(
            std::move(path), [&] { return ToJsonText(saveData); }, std::move(saveCompleted));
    }

    // Takes its place among the saves now, and calls `makeText` on a worker for the JSON text: what it reads must be
    // its own, a copy of what the save holds.
    static void AsyncSaveText(std::string path, std::function<std::string()> makeText,
                              std::function<void(bool)> saveCompleted = {});

    template <class M>
    [[nodiscard]] static std::optional<M> Load(const std::string& path) {
        std::optional<M> value;
        Read(path, Into(value), Damaged::Leave);
        return value;
    }

    // For a file that is about to be written again: one that cannot be read is first renamed to "<name>.corrupt", and
    // one of which a member was passed over is first copied there.
    template <class M>
    [[nodiscard]] static std::optional<M> LoadOrSetAside(const std::string& path) {
        std::optional<M> value;
        Read(path, Into(value), Damaged::SetAside);
        return value;
    }

    template <class M>
    static void AsyncLoad(std::string path, std::function<void(std::optional<M>)> loadCompleted) {
        auto value = std::make_shared<std::optional<M>>();
        ReadAsync(std::move(path), Into(*value), [value, loadCompleted = std::move(loadCompleted)] {
            if (loadCompleted) loadCompleted(std::move(*value));
        });
    }

    enum class Keep { Move, Copy };
    // Keeps the file as "<name>.corrupt", where a person can still find it; one that was kept there earlier moves on
    // to "<name>.corrupt.<n>". A copy leaves the file in place, for one whose good part is still in use. Answers what
    // the log should add of it, also when it fails.
    [[nodiscard]] static std::string SetAside(const std::string& path, Keep keep);

private:
    enum class Damaged { Leave, SetAside };
    using Serializer = std::function<std::string()>;
    // False when the JSON text holds no value.
    using Parser = std::function<bool(std::string_view)>;

    template <class M>
    static Parser Into(std::optional<M>& value) {
        return [&value](std::string_view json) {
            value = FromJsonText<std::optional<M>>(json);
            return value.has_value();
        };
    }

    static bool Write(const std::string& path, const Serializer& serialize);
    static void WriteAsync(std::string path, const Serializer& serialize, std::function<void(bool)> completed);
    static void Read(const std::string& path, const Parser& parse, Damaged damaged);
    static void ReadAsync(std::string path, Parser parse, std::function<void()> completed);
};

}  // namespace tessaly
