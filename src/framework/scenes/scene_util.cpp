/*
 * Changes scenes in two ways: direct loads whose callback goes through a timer, and coroutines
 * admitted one at a time by a shared flag. StartUnlessBusy raises the flag, the coroutine lowers
 * it once the engine's operation is done, and the callback follows a frame later. The direct loads
 * neither read nor set the flag.
 */
#include "framework/scenes/scene_util.h"

#include <string>
#include <string_view>
#include <utility>

#include "framework/core/app_static.h"
#include "framework/timers/coroutine_util.h"
#include "framework/timers/time_manager.h"
#include "platform/engine/routine.h"
#include "platform/engine/scenes.h"

namespace tessaly::SceneUtil {
namespace {

using engine::SceneLoadMode;
using engine::Scenes;

constexpr std::string_view kLoadingSceneName = "Loading";
constexpr int kCallbackDelayFrames = 1;

struct State {
    bool sceneProcessing = false;
};

bool& SceneProcessing() {
    return AppStatic<State>::Get().sceneProcessing;
}

void LoadNow(std::string_view sceneName, SceneLoadMode mode, SceneLoaded callback) {
    Scenes().Load(sceneName, mode);
    if (callback)
        TimeManager::Start(kCallbackDelayFrames, [callback = std::move(callback)] { callback(ActiveScene()); });
}

void StartUnlessBusy(engine::Routine operation) {
    // The exchange raises the flag and yields its old value; when that was true, the routine
    // passed in is dropped and never reaches StartCoroutine.
    if (!std::exchange(SceneProcessing(), true)) CoroutineUtil::StartCoroutine(std::move(operation));
}

// The name is taken by value because it must live in the coroutine's frame: a view could dangle
// once the caller has returned.
engine::Routine Loading(std::string sceneName, SceneLoadMode mode, SceneLoaded callback) {
    if (mode == SceneLoadMode::Single) Scenes().Load(kLoadingSceneName, mode);
    const auto load = Scenes().LoadAsync(sceneName, mode);
    co_await load;
    // Lowered before the wait and the callback, so that the callback can start the next scene
    // operation; with the flag still raised, that request would be dropped.
    SceneProcessing() = false;
    co_await engine::NextFrame();
    if (callback) callback(ActiveScene());
}

engine::Routine Unloading(std::string sceneName, SceneUnLoaded callback) {
    bool success = false;
    // An unknown name skips the unload but not the rest: success stays false, and the callback
    // still comes a frame later.
    if (const engine::Scene scene = GetScene(sceneName); scene.IsValid()) {
        const auto unload = Scenes().UnloadAsync(scene);
        co_await unload;
        success = unload->Result() != nullptr;
    }
    SceneProcessing() = false;
    co_await engine::NextFrame();
    if (callback) callback(success);
}

}  // namespace

engine::Scene ActiveScene() {
    return Scenes().ActiveScene();
}

engine::Scene GetScene(std::string_view name) {
    return Scenes().Find(name);
}

void Load(std::string_view sceneName, SceneLoaded onSceneLoaded) {
    LoadNow(sceneName, SceneLoadMode::Single, std::move(onSceneLoaded));
}

void LoadAdditive(std::string_view sceneName, SceneLoaded onSceneLoaded) {
    LoadNow(sceneName, SceneLoadMode::Additive, std::move(onSceneLoaded));
}

void LoadSingleAsync(std::string sceneName, SceneLoaded onSceneLoaded) {
    StartUnlessBusy(Loading(std::move(sceneName), SceneLoadMode::Single, std::move(onSceneLoaded)));
}

void LoadAdditiveAsync(std::string sceneName, SceneLoaded onSceneLoaded) {
    StartUnlessBusy(Loading(std::move(sceneName), SceneLoadMode::Additive, std::move(onSceneLoaded)));
}

void UnloadAsync(std::string sceneName, SceneUnLoaded onSceneUnLoaded) {
    StartUnlessBusy(Unloading(std::move(sceneName), std::move(onSceneUnLoaded)));
}

}  // namespace tessaly::SceneUtil
