#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/scenes.h"

// Loads and unloads the engine's scenes, and calls back a frame after the engine has finished. Callbacks may be empty.
// Main thread only.
namespace tessaly::SceneUtil {

// Gets the scene that is active when it runs: after an additive or a failed load, not the one that was asked for.
using SceneLoaded = std::function<void(const engine::Scene&)>;
using SceneUnLoaded = std::function<void(bool success)>;

[[nodiscard]] engine::Scene ActiveScene();
// Invalid when no scene of that name is loaded.
[[nodiscard]] engine::Scene GetScene(std::string_view name);

void Load(std::string_view sceneName, SceneLoaded onSceneLoaded = {});
void LoadAdditive(std::string_view sceneName, SceneLoaded onSceneLoaded = {});

// One of these three runs at a time. Another that is asked for meanwhile is dropped, and never calls back.
// The first shows the scene "Loading" while it works.
void LoadSingleAsync(std::string sceneName, SceneLoaded onSceneLoaded = {});
void LoadAdditiveAsync(std::string sceneName, SceneLoaded onSceneLoaded = {});
void UnloadAsync(std::string sceneName, SceneUnLoaded onSceneUnLoaded = {});

}  // namespace tessaly::SceneUtil
