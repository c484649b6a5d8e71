/*
 * Connects the engine's component callbacks to the kernel: frame and fixed steps are passed on
 * with their scaled and unscaled time, and the end of initialization starts the game's flow. A
 * separate entry finds a launcher in a hot-update module by name and calls that instead.
 */
#include "app/app_launch.h"

#include <vector>

#include "flow/launcher.h"
#include "framework/core/app.h"
#include "framework/core/log_util.h"
#include "framework/core/system.h"
#include "framework/hotupdate/assembly.h"
#include "framework/hotupdate/script_update_system.h"
#include "platform/engine/clock.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"

namespace tessaly {

using engine::Time;

void AppLaunch::OnCreate() {
    engine::Engine::Current().SetTargetFrameRate(kFrameRate);
    // The kernel gets its frames through this component, so its object has to outlive a change of
    // scene.
    Owner().KeepAcrossScenes();
}

std::vector<IBootstrap*> AppLaunch::GetBootstraps() {
    // A vector of derived pointers does not convert to one of base pointers, so the range
    // constructor converts them one by one.
    return {bootstraps.begin(), bootstraps.end()};
}

void AppLaunch::OnInitializeComplete() {
    Launcher::Start();
}

void AppLaunch::OnFrame() {
    OnUpdate(Time().DeltaTime(), Time().UnscaledDeltaTime());
}

void AppLaunch::OnFixedStep() {
    OnFixedUpdate(Time().FixedDeltaTime(), Time().FixedUnscaledDeltaTime());
}

void AppLaunch::OnLateFrame() {
    OnLateUpdate(Time().DeltaTime(), Time().UnscaledDeltaTime());
}

void AppLaunch::OnAndroidInitialize() {
    OnScriptsReady(true);
}

void AppLaunch::OnScriptsReady(bool success) {
    if (!success) {
        LogUtil::LogError("更新失败");
        return;
    }
    const auto* updates = App::GetSystem<IScriptUpdateSystem>();
    if (!updates) return;
    for (const Assembly& module : updates->GetHotAssemblies()) {
        if (module.name != "HotUpdate") continue;
        const ScriptType* launcher = module.GetType("HotUpdate.Startup.Launcher");
        if (launcher && launcher->methods.contains("Start")) launcher->methods.at("Start")();
        // The first module of that name ends the search, even when it has no launcher to call.
        return;
    }
}

}  // namespace tessaly
