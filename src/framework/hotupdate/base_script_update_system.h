#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/async_operation.h"
#include "framework/core/system.h"
#include "framework/hotupdate/script_update_system.h"
#include "framework/persistence/encryptor.h"
#include "platform/engine/routine.h"
#include "platform/engine/runtime_platform.h"

namespace tessaly {

// The update sequence: fetch the check list, download the modules that the cache lacks, check every module against its
// hash, hand exactly those bytes to the loader, and only then write the new modules and the check list to the cache.
// So a run that fails leaves the cache and the loaded modules as the last good run left them. The exception is a cached
// module that has been damaged: it fails the run and is removed, and the next run downloads it again.
//
// A subclass says where things are and how they are loaded. Its callbacks run on the main thread.
class BaseScriptUpdateSystem : public IScriptUpdateSystem {
public:
    using IScriptUpdateSystem::Update;

    void SetConfig(std::unique_ptr<IHotUpdateConfig> hotUpdateConfig) final { config = std::move(hotUpdateConfig); }
    // Each run calls back exactly once. A call during a run is logged and starts nothing; the completion callback may
    // start the next one.
    void Update() final;
    void OnCompleted(std::function<void(bool)> callback) final { onCompleted = std::move(callback); }
    void OnStateChanged(std::function<void(std::string_view)> callback) final { onStateChanged = std::move(callback); }

    [[nodiscard]] virtual std::string GetPlatformName(engine::RuntimePlatform platform) const = 0;
    // Must be an https address, or lie on this machine. A redirect from it is not followed.
    [[nodiscard]] virtual std::string GetCheckListUrl() const = 0;
    [[nodiscard]] virtual std::string GetDllBaseUrl() const = 0;
    [[nodiscard]] virtual std::string GetLocalCheckListPath() const = 0;
    [[nodiscard]] virtual std::string GetCacheDllBasePath() const = 0;

    // Each takes one array of bytes for each name. A result of false fails the run.
    using Loading = std::shared_ptr<AsyncOperation<bool>>;
    virtual Loading LoadMetadata(std::vector<std::string> names, std::vector<ByteArray> metadataArray) = 0;
    virtual Loading LoadDll(std::vector<std::string> names, std::vector<ByteArray> dllArray) = 0;

protected:
    explicit BaseScriptUpdateSystem(engine::RuntimePlatform current = engine::kCurrentPlatform) : platform(current) {}

    [[nodiscard]] IHotUpdateConfig* Config() const final { return config.get(); }
    [[nodiscard]] std::string CurrentPlatformName() const { return GetPlatformName(platform); }

private:
    struct Run;

    // The steps throw when the run fails.
    engine::Routine HotUpdateInternal();
    engine::Routine GetServerCheckList(Run& run);
    engine::Routine UpdateHotDll(Run& run);
    engine::Routine DownloadModules(Run& run);
    engine::Routine ReadAndCheck(Run& run);
    engine::Routine LoadIntoMemory(Run& run);
    engine::Routine Keep(Run& run);
    void Report(std::string_view state) const;

    engine::RuntimePlatform platform;
    std::function<void(bool)> onCompleted;
    std::function<void(std::string_view)> onStateChanged;
    std::unique_ptr<IHotUpdateConfig> config;
    bool running = false;
};

}  // namespace tessaly
