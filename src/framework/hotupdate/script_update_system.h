#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "framework/core/system.h"
#include "framework/hotupdate/assembly.h"

namespace tessaly {

class IHotUpdateConfig {
public:
    virtual ~IHotUpdateConfig() = default;
    // How often a failed download of a module is tried again.
    [[nodiscard]] virtual int DownloadRetryCount() const = 0;
};

// Downloads updated script modules and loads them. To run an update, set the configuration and the two callbacks, then
// call Update(). The default bootstrap registers no such system.
class IScriptUpdateSystem : public ISystem {
public:
    using ISystem::Update;

    // Null when none is set, or when it is no `T`.
    template <std::derived_from<IHotUpdateConfig> T>
    [[nodiscard]] T* GetConfig() const {
        return dynamic_cast<T*>(Config());
    }

    virtual void SetConfig(std::unique_ptr<IHotUpdateConfig> hotUpdateConfig) = 0;
    // Starts one run and returns at once.
    virtual void Update() = 0;
    // Sets the one callback for the end of a run. It gets true when all modules are loaded.
    virtual void OnCompleted(std::function<void(bool)> callback) = 0;
    // Sets the one callback for a run's progress texts.
    virtual void OnStateChanged(std::function<void(std::string_view)> callback) = 0;
    // The modules of the last successful run.
    [[nodiscard]] virtual std::span<const Assembly> GetHotAssemblies() const = 0;

protected:
    [[nodiscard]] virtual IHotUpdateConfig* Config() const = 0;
};

// The first class of that name among the loaded script modules. Null when there is none, or no update system.
[[nodiscard]] const ScriptType* FindHotAssembliesType(std::string_view fullName);

}  // namespace tessaly
