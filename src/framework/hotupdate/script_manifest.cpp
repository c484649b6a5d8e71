#include "framework/hotupdate/script_manifest.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "framework/persistence/encryptor.h"
#include "platform/base/record.h"
#include "platform/base/text.h"
#include "platform/crypto/crypto.h"

namespace tessaly {
namespace {

std::vector<std::string> GetDifferent(const FileHashes& server, const FileHashes& cache) {
    std::vector<std::string> names;
    for (const auto& [name, hash] : server) {
        const std::string* cached = cache.Find(name);
        if (cached == nullptr || *cached != hash) names.push_back(name);
    }
    return names;
}

}  // namespace

std::string& FileHashes::operator[](const std::string& name) {
    const auto found = std::ranges::find(*this, name, &value_type::first);
    return found == end() ? emplace_back(name, "").second : found->second;
}

const std::string* FileHashes::Find(std::string_view name) const {
    const auto found = std::ranges::find(*this, name, &value_type::first);
    return found == end() ? nullptr : &found->second;
}

std::vector<std::string> FileHashes::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, hash] : *this) names.push_back(name);
    return names;
}

bool FileHashes::Matches(std::string_view name, ByteView bytes) const {
    const std::string* hash = Find(name);
    return hash != nullptr && EqualsIgnoringCase(*hash, crypto::Hex(crypto::Sha256(AsText(bytes))));
}

void ScriptManifest::Fields(RecordIo& io) {
    io("Version", Version)("MetadataDic", MetadataDic)("DllDic", DllDic);
}

std::vector<std::string> GetDifferentDll(const ScriptManifest& server, const ScriptManifest& cache) {
    return GetDifferent(server.DllDic, cache.DllDic);
}

std::vector<std::string> GetDifferentMetadata(const ScriptManifest& server, const ScriptManifest& cache) {
    return GetDifferent(server.MetadataDic, cache.MetadataDic);
}

}  // namespace tessaly
