#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/hotupdate/assembly.h"
#include "framework/hotupdate/base_script_update_system.h"
#include "framework/hotupdate/module_loader.h"
#include "framework/hotupdate/script_update_system.h"
#include "framework/persistence/encryptor.h"
#include "platform/base/lifetime.h"
#include "platform/engine/runtime_platform.h"

namespace tessaly {

class HotUpdateConfig : public IHotUpdateConfig {
public:
    static constexpr int kReleaseBranch = 1;

    [[nodiscard]] int DownloadRetryCount() const override { return 3; }

    // The game's id on the file server.
    int GameID = 0;
    // Any other value selects the test branch.
    int Branch = kReleaseBranch;
};

// The game's script update system. A bootstrap that wants it registers it and gives it a HotUpdateConfig.
//
//     <server>/hotupdate/<game>/<platform>/<release or test>/AOT_<build>/   checklist.json, Dll/<name>
//     <data folder>/hotUpdate/<game>/<platform>/<release or test>/          checklist.bin, Dll/<name>
//
// The build's version is the built-in resource "Patch/<platform>/AotVersion".
class HotUpdateSystem final : public BaseScriptUpdateSystem {
public:
    // The address has no slash at its end.
    explicit HotUpdateSystem(const std::string& serverAddress,
                             engine::RuntimePlatform current = engine::kCurrentPlatform);

    [[nodiscard]] std::string_view Name() const override { return "HotUpdateSystem"; }
    [[nodiscard]] int Priority() const override { return 0; }
    // Throws when the build's version is no integer.
    void Initialize() override;

    [[nodiscard]] std::span<const Assembly> GetHotAssemblies() const override { return assemblies; }

    // Empty for a platform without a folder of its own, such as the Linux desktop.
    [[nodiscard]] std::string GetPlatformName(engine::RuntimePlatform platform) const override;
    // These four throw std::logic_error until a HotUpdateConfig is set.
    [[nodiscard]] std::string GetCheckListUrl() const override { return GetUrl("/checklist.json", IsRelease()); }
    [[nodiscard]] std::string GetDllBaseUrl() const override { return GetUrl("/Dll", IsRelease()); }
    [[nodiscard]] std::string GetLocalCheckListPath() const override {
        return GetLocalPath("/checklist.bin", IsRelease());
    }
    [[nodiscard]] std::string GetCacheDllBasePath() const override { return GetLocalPath("/Dll", IsRelease()); }

    // The loader's codes are only logged.
    Loading LoadMetadata(std::vector<std::string> names, std::vector<ByteArray> metadataArray) override;
    // The modules replace those loaded before, all of them or, when one is rejected, none. An empty list keeps them.
    Loading LoadDll(std::vector<std::string> names, std::vector<ByteArray> dllArray) override;

private:
    [[nodiscard]] const HotUpdateConfig& Settings() const;
    [[nodiscard]] bool IsRelease() const { return Settings().Branch == HotUpdateConfig::kReleaseBranch; }
    [[nodiscard]] std::string BranchFolder(bool release) const;
    [[nodiscard]] std::string GetUrl(std::string_view url, bool release) const;
    [[nodiscard]] std::string GetLocalPath(std::string_view path, bool release) const;
    [[nodiscard]] std::vector<Assembly> LoadAll(const std::vector<std::string>& names,
                                                const std::vector<ByteArray>& dllArray);

    std::string baseUrl;
    int aotVersion = 0;
    ModuleLoader loader;
    std::vector<Assembly> assemblies;
    Lifetime lifetime;
};

}  // namespace tessaly
