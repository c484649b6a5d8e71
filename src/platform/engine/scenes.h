#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/asset_source.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"

namespace tessaly::engine {

// Names one loading of a scene. The default one is invalid.
struct Scene {
    std::string name;
    int id = 0;

    [[nodiscard]] bool IsValid() const { return id != 0; }
    friend bool operator==(const Scene&, const Scene&) = default;
};

enum class SceneLoadMode { Single, Additive };

// Loads groups of objects into the world and takes them out again. A scene is the template in the built-in resource
// "Scenes/<name>", whose children become top objects. The oldest loaded scene is the active one, at first the empty
// "Main", and every top object that no other scene brought belongs to it.
//
// An object ends with its scene unless it is kept across scenes. A failure is logged and changes nothing.
class SceneManager {
public:
    [[nodiscard]] Scene ActiveScene() const { return loaded.front().scene; }
    // Invalid when no scene of that name is loaded.
    [[nodiscard]] Scene Find(std::string_view name) const;

    // Invalid when there is no such scene. A single load replaces all loaded scenes.
    Scene Load(std::string_view name, SceneLoadMode mode);
    // False for a scene that is not loaded, and for the only one.
    bool Unload(const Scene& scene);

    // The same in the next frame. The result is null after a failure.
    std::shared_ptr<PendingLoad<Scene>> LoadAsync(std::string name, SceneLoadMode mode);
    std::shared_ptr<PendingLoad<Scene>> UnloadAsync(Scene scene);

private:
    struct Entry {
        Scene scene;
        std::vector<Ref<SceneObject>> objects;
    };

    [[nodiscard]] const Scene& SceneOf(const SceneObject& top) const;
    // Of that scene, or of all when it is null.
    [[nodiscard]] std::vector<Ref<SceneObject>> MortalObjects(const Scene* scene) const;

    int lastId = 1;
    std::vector<Entry> loaded{Entry{{"Main", lastId}}};
};

// The current engine's scenes.
[[nodiscard]] SceneManager& Scenes();

}  // namespace tessaly::engine
