/*
 * Loads a scene by instantiating the children of its template in the world and noting each new top
 * object under the scene's entry in a list. That list is not left empty: a single load refills it
 * after clearing it, and the last scene cannot be unloaded. Its first entry is the active scene,
 * and SceneOf falls back to it for a top object that no entry holds.
 */
#include "platform/engine/scenes.h"

#include <fmt/core.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/log.h"
#include "platform/engine/asset_source.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"

namespace tessaly::engine {
namespace {

void DestroyAll(const std::vector<Ref<SceneObject>>& objects) {
    for (const auto& object : objects) {
        // Tested just before use, because destroying one object may have destroyed a later one
        // too.
        if (object) object->DestroyNow();
    }
}

}  // namespace

// A name can be loaded more than once, under different ids; the oldest is found.
Scene SceneManager::Find(std::string_view name) const {
    const auto found = std::ranges::find_if(loaded, [&](const Entry& entry) { return entry.scene.name == name; });
    return found == loaded.end() ? Scene{} : found->scene;
}

const Scene& SceneManager::SceneOf(const SceneObject& top) const {
    for (const Entry& entry : loaded) {
        if (std::ranges::count(entry.objects, &top, &Ref<SceneObject>::Get) > 0) return entry.scene;
    }
    return loaded.front().scene;
}

std::vector<Ref<SceneObject>> SceneManager::MortalObjects(const Scene* scene) const {
    std::vector<Ref<SceneObject>> objects;
    for (SceneObject* top : MainWorld().TopObjects()) {
        if (!top->SurvivesSceneChanges() && (!scene || SceneOf(*top) == *scene)) objects.emplace_back(top);
    }
    return objects;
}

Scene SceneManager::Load(std::string_view name, SceneLoadMode mode) {
    // Fetched before anything is destroyed, so a missing scene leaves the loaded ones as they are.
    const auto content = Resources().Load<SceneObject>(fmt::format("Scenes/{}", name));
    if (!content) {
        Log::Error(fmt::format("there is no scene named {}", name));
        return {};
    }
    Scene scene{std::string(name), ++lastId};
    if (mode == SceneLoadMode::Single) {
        DestroyAll(MortalObjects(nullptr));
        // An object kept across scenes loses its entry here, so SceneOf then counts it as part of
        // the new scene.
        loaded.clear();
    }
    loaded.push_back({scene});
    for (int i = 0; i < content->ChildCount(); ++i) {
        SceneObject& object = MainWorld().Instantiate(content->Child(i));
        // Looked up anew, because a component may load or unload scenes as it is created.
        const auto entry = std::ranges::find(loaded, scene, &Entry::scene);
        if (entry == loaded.end()) break;
        entry->objects.emplace_back(&object);
    }
    return scene;
}

bool SceneManager::Unload(const Scene& scene) {
    const auto entry = std::ranges::find(loaded, scene, &Entry::scene);
    if (entry == loaded.end() || loaded.size() == 1) {
        Log::Error(fmt::format("the scene {} is not loaded, or is the only one", scene.name));
        return false;
    }
    // Collected before the entry goes: afterwards SceneOf would assign these objects to another
    // scene, and none would match.
    const auto objects = MortalObjects(&scene);
    loaded.erase(entry);
    DestroyAll(objects);
    return true;
}

std::shared_ptr<PendingLoad<Scene>> SceneManager::LoadAsync(std::string name, SceneLoadMode mode) {
    // The callback holds a plain pointer to this manager, which must outlive the pending load.
    const auto load = [this, name = std::move(name), mode] {
        const Scene scene = Load(name, mode);
        return scene.IsValid() ? std::make_shared<Scene>(scene) : nullptr;
    };
    return PendingLoad<Scene>::Start(load, {});
}

std::shared_ptr<PendingLoad<Scene>> SceneManager::UnloadAsync(Scene scene) {
    const auto unload = [this, scene = std::move(scene)] {
        return Unload(scene) ? std::make_shared<Scene>(scene) : nullptr;
    };
    return PendingLoad<Scene>::Start(unload, {});
}

}  // namespace tessaly::engine
