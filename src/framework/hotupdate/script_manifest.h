#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/persistence/encryptor.h"

namespace tessaly {

class RecordIo;

// From file names to hash texts, in the order of the JSON object.
struct FileHashes : std::vector<std::pair<std::string, std::string>> {
    using key_type = std::string;
    using mapped_type = std::string;

    // Adds a name that is missing.
    std::string& operator[](const std::string& name);
    // Null when the name is not listed.
    [[nodiscard]] const std::string* Find(std::string_view name) const;
    [[nodiscard]] std::vector<std::string> Names() const;
    // Whether the name is listed with the SHA-256 of these bytes, in hexadecimal of either case.
    [[nodiscard]] bool Matches(std::string_view name, ByteView bytes) const;
};

// The check list: which script modules, and which of the built-in metadata files, make up one version.
struct ScriptManifest {
    int Version = 0;
    FileHashes MetadataDic;
    FileHashes DllDic;

    void Fields(RecordIo& io);
    bool operator==(const ScriptManifest&) const = default;
};

// The server's names that the cache lists with another hash text or not at all, in the server's order.
[[nodiscard]] std::vector<std::string> GetDifferentDll(const ScriptManifest& server, const ScriptManifest& cache);
[[nodiscard]] std::vector<std::string> GetDifferentMetadata(const ScriptManifest& server, const ScriptManifest& cache);

}  // namespace tessaly
