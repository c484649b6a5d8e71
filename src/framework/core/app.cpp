#include "framework/core/app.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <span>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/core/failure.h"
#include "framework/core/log_util.h"
#include "framework/core/system.h"
#include "platform/engine/engine.h"
#include "platform/engine/routine.h"
#include "platform/engine/workers.h"

namespace tessaly {
namespace {

using SystemList = std::vector<std::unique_ptr<ISystem>>;

struct Kernel {
    SystemList systems;
    // Terminated, and kept until Reset because others may still point at them.
    SystemList retired;
    std::unordered_map<std::type_index, void*> quickIndex;
    std::vector<void (*)()> releases;
    bool initialized = false;
};

Kernel kernel;

void LogInitialized(const ISystem& system) {
    LogUtil::Log(fmt::format("{} initialized", system.Name()));
}

void LogCurrentFailure(const ISystem& system, std::string_view step) {
    LogUtil::LogError(fmt::format("{} {} error , error info : {}", system.Name(), step, Failure::Current().message));
}

void SortByPriority() {
    std::stable_sort(kernel.systems.begin(), kernel.systems.end(),
                     [](const auto& a, const auto& b) { return App::SystemPriorityComparison(*a, *b) < 0; });
    kernel.quickIndex.clear();
}

void MoveAll(SystemList& from, SystemList& to) {
    std::move(from.begin(), from.end(), std::back_inserter(to));
    from.clear();
    kernel.quickIndex.clear();
}

// What a run left behind must not keep the next one from booting, so nothing may escape from here.
void StopEverything() {
    try {
        if (!kernel.systems.empty()) App::Terminate();
    } catch (...) {
        LogUtil::LogError("App terminate error , error info : " + Failure::Current().message);
    }
    if (engine::Engine::Exists()) {
        engine::Routines().StopAll();
        engine::Workers().WaitUntilIdle();
    }
}

// A destructor may bring a released static back to life; it is then released again.
void ReleaseStatics() {
    while (!kernel.releases.empty()) {
        const auto release = kernel.releases.back();
        kernel.releases.pop_back();
        release();
    }
}

void DestroySystems() {
    while (!kernel.systems.empty()) {
        const auto last = std::move(kernel.systems.back());
        kernel.systems.pop_back();
        kernel.quickIndex.clear();
    }
}

void DropHandlers() {
    for (auto* event : {&App::OnBeforeAppBootstrap, &App::OnAfterAppBootStrap, &App::OnBeforeAppInitialize,
                        &App::OnAfterAppInitialize, &App::OnAppInitializeCompleted, &App::OnBeforeAppTerminate,
                        &App::OnAfterAppTerminate, &App::OnAppPause, &App::OnAppResume}) {
        event->Clear();
    }
    for (auto* event : {&App::OnUpdate, &App::OnFixedUpdate, &App::OnLateUpdate}) event->Clear();
}

}  // namespace

void* App::FindSystem(std::type_index type, void* (*cast)(ISystem*)) {
    if (const auto cached = kernel.quickIndex.find(type); cached != kernel.quickIndex.end()) return cached->second;
    for (const auto& system : kernel.systems) {
        if (void* match = cast(system.get())) return kernel.quickIndex[type] = match;
    }
    return nullptr;
}

void App::RegisterSystem(std::unique_ptr<ISystem> system) {
    if (!system) return;
    ISystem& added = *kernel.systems.emplace_back(std::move(system));
    if (kernel.initialized) {
        added.Initialize();
        LogInitialized(added);
    } else {
        SortByPriority();
    }
}

void App::RegisterSystems(SystemList systems) {
    for (auto& system : systems) RegisterSystem(std::move(system));
}

void App::UnregisterSystem(ISystem* system) {
    const auto found = std::ranges::find(kernel.systems, system, &std::unique_ptr<ISystem>::get);
    if (found == kernel.systems.end()) return;
    LogUtil::Log(fmt::format("{} UnRegister", system->Name()));
    kernel.retired.push_back(std::move(*found));
    kernel.systems.erase(found);
    kernel.quickIndex.clear();
    system->Terminate();
}

int App::SystemPriorityComparison(const ISystem& left, const ISystem& right) {
    if (left.Priority() == right.Priority()) return 0;
    return left.Priority() > right.Priority() ? 1 : -1;
}

void App::Bootstrap(std::span<IBootstrap* const> bootstraps) {
    OnBeforeAppBootstrap.Raise();
    for (IBootstrap* bootstrap : bootstraps) bootstrap->Bootstrap();
    OnAfterAppBootStrap.Raise();
}

void App::Initialize() {
    OnBeforeAppInitialize.Raise();
    // NOLINTNEXTLINE(modernize-loop-convert): the list may grow meanwhile.
    for (std::size_t i = 0; i < kernel.systems.size(); ++i) {
        ISystem& system = *kernel.systems[i];
        try {
            system.Initialize();
            LogInitialized(system);
        } catch (...) {
            LogCurrentFailure(system, "initialize");
        }
    }
    kernel.initialized = true;
    OnAfterAppInitialize.Raise();
    OnAppInitializeCompleted.Raise();
}

void App::Update(float deltaTime, float unscaleDeltaTime) {
    // By index: a system that is added during the pass is updated in it.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0; i < kernel.systems.size(); ++i) {
        ISystem& system = *kernel.systems[i];
        try {
            system.Update(unscaleDeltaTime);
        } catch (...) {
            LogCurrentFailure(system, "update");
        }
    }
    OnUpdate.Raise(deltaTime, unscaleDeltaTime);
}

void App::FixedUpdate(float deltaTime, float unscaleDeltaTime) {
    OnFixedUpdate.Raise(deltaTime, unscaleDeltaTime);
}

void App::LateUpdate(float deltaTime, float unscaleDeltaTime) {
    OnLateUpdate.Raise(deltaTime, unscaleDeltaTime);
}

void App::Pause(bool pause) {
    (pause ? OnAppPause : OnAppResume).Raise();
}

void App::Terminate() {
    OnBeforeAppTerminate.Raise();
    for (std::size_t i = kernel.systems.size(); i-- > 0;) {
        if (i < kernel.systems.size()) kernel.systems[i]->Terminate();
    }
    MoveAll(kernel.systems, kernel.retired);
    OnAfterAppTerminate.Raise();
}

void App::Reset() {
    StopEverything();
    MoveAll(kernel.retired, kernel.systems);
    ReleaseStatics();
    DestroySystems();
    DropHandlers();
    ReleaseStatics();
    kernel.initialized = false;
}

void App::AtReset(void (*release)()) {
    kernel.releases.push_back(release);
}

}  // namespace tessaly
