#include "framework/hotupdate/module_loader.h"

#include <filesystem>
#include <optional>
#include <string>

#include "framework/hotupdate/assembly.h"
#include "framework/persistence/encryptor.h"
#include "platform/base/json.h"
#include "platform/base/record.h"
#include "platform/crypto/crypto.h"
#include "platform/engine/shared_library.h"

namespace tessaly {
namespace {

constexpr const char* kEntryName = "TessalyRegisterTypes";

struct Metadata {
    std::optional<int> aotVersion;

    void Fields(RecordIo& io) { io("aotVersion", aotVersion); }
};

}  // namespace

LoadImageCode ModuleLoader::LoadMetadata(ByteView metadata, int aotVersion) {
    try {
        const auto version = FromJsonText<Metadata>(AsText(metadata)).aotVersion;
        if (!version) return LoadImageCode::BadImage;
        return *version == aotVersion ? LoadImageCode::Ok : LoadImageCode::OtherBuild;
    } catch (const JsonError&) {
        return LoadImageCode::BadImage;
    }
}

Assembly ModuleLoader::Load(const std::string& fileName, ByteView bytes) {
    auto& entry = entryByDigest[crypto::Sha256(AsText(bytes))];
    if (!entry) entry = reinterpret_cast<void (*)(Assembly&)>(engine::LoadSharedLibrary(AsText(bytes), kEntryName));
    Assembly module{.name = std::filesystem::path(fileName).stem()};
    entry(module);
    return module;
}

}  // namespace tessaly
