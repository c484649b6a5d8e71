#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"

namespace tessaly::engine {

// Owns the scene objects and calls their components.
class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    // Clones a template, or an object of the world, with all below it.
    SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
    // Clones the component's object and answers the clone's component.
    template <std::derived_from<Component> T>
    T& Instantiate(const T& original, SceneObject* parent = nullptr) {
        return *Instantiate(original.Owner(), parent).template GetComponent<T>();
    }

    [[nodiscard]] std::vector<SceneObject*> TopObjects() const;
    // The first object of that name at any depth, or null.
    [[nodiscard]] SceneObject* Find(std::string_view name);
    // Every component that is a `T`, oldest first, active or not.
    template <class T>
    [[nodiscard]] std::vector<T*> FindComponents() const {
        std::vector<T*> found;
        for (Component* component : live) {
            if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
        }
        return found;
    }
    // Hands a text to `OnMessage` of every component of the named object. False when there is no such object.
    bool SendMessage(std::string_view objectName, std::string_view method, std::string_view text);

    // Lets template files name the component. Must come before the first load of such a template.
    template <std::derived_from<Component> T>
    void RegisterComponent(std::string typeName) {
        factories[std::move(typeName)] = [](SceneObject& object) -> Component& { return object.AddComponent<T>(); };
    }

    // Destroys every object, newest first.
    void Clear();

    // The engine's frame loop calls these.
    void StartNewComponents();
    void FixedStep();
    void Frame();
    void LateFrame();
    void Pause(bool paused);
    void Quit();
    void EndFrame();

private:
    friend class Object;
    friend class SceneObject;

    template <class Hook>
    void ForEachRunning(Hook hook);
    void Enter(Component& component);
    void DestroyNow(SceneObject& object);

    int lastInstanceId = 0;
    std::unique_ptr<SceneObject> root;
    std::vector<Component*> live;  // A destroyed component leaves a null here until the frame ends.
    std::vector<Ref<SceneObject>> doomed;
    std::vector<std::unique_ptr<SceneObject>> remains;
    std::map<std::string, Component& (*)(SceneObject&), std::less<>> factories;
};

// The current engine's world.
[[nodiscard]] World& MainWorld();

}  // namespace tessaly::engine
