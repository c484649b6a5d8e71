#pragma once

#include <map>
#include <string>

#include "framework/hotupdate/assembly.h"
#include "framework/persistence/encryptor.h"

namespace tessaly {

// The log shows the number.
enum class LoadImageCode { Ok = 0, BadImage = 1, OtherBuild = 2 };

// Turns the bytes of script modules into loaded ones. A module is a shared library that defines the function of
// "script_module.h" and takes everything else from the running program. One thread at a time may use a loader.
class ModuleLoader {
public:
    // Supplementary metadata say which build a compiled-in library comes from: {"aotVersion": 12}. That must be the
    // running one.
    [[nodiscard]] static LoadImageCode LoadMetadata(ByteView metadata, int aotVersion);

    // Throws when it rejects the module. Bytes that it has loaded before are not loaded a second time.
    [[nodiscard]] Assembly Load(const std::string& fileName, ByteView bytes);

private:
    std::map<std::string, void (*)(Assembly&)> entryByDigest;
};

}  // namespace tessaly
