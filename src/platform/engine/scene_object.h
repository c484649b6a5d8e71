#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/json.h"
#include "platform/engine/component.h"
#include "platform/engine/geometry.h"
#include "platform/engine/object.h"

namespace tessaly::engine {

class World;

// A named place in the hierarchy, which owns its components and its children. Those in the world come from
// `World::Create` and `World::Instantiate`. One that is constructed directly or loaded as an asset is a template.
class SceneObject final : public Object {
public:
    explicit SceneObject(std::string name);
    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    // Reads a template; null when the text is not one, or names a component that the world has not registered:
    // {"name": "…", "active": true, "position": [0, 0, 0], "components": [{"type": "…", …}], "children": [{…}]}
    [[nodiscard]] static std::shared_ptr<SceneObject> Decode(std::string_view name, std::string bytes);

    [[nodiscard]] const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    // The scene layer, by which a camera chooses what it renders.
    [[nodiscard]] const std::string& Layer() const { return layer; }
    void SetLayer(std::string value) { layer = std::move(value); }

    [[nodiscard]] bool ActiveSelf() const { return active; }
    [[nodiscard]] bool ActiveInHierarchy() const;
    void SetActive(bool value);

    [[nodiscard]] bool SurvivesSceneChanges() const { return persistent; }
    void KeepAcrossScenes() { persistent = true; }

    // Null at the top of the hierarchy.
    [[nodiscard]] SceneObject* Parent() const;
    // Makes it the last child of `parent`, or of the top when that is null. Both must be in the world, and `parent`
    // must not lie below it: else std::invalid_argument.
    void SetParent(SceneObject* parent, bool keepWorldPosition = true);
    SceneObject& CreateChild(std::string childName);
    [[nodiscard]] int ChildCount() const { return static_cast<int>(children.size()); }
    [[nodiscard]] SceneObject& Child(int index) const { return *children.at(index); }
    [[nodiscard]] int SiblingIndex() const;
    // An index out of range means the last place.
    void SetSiblingIndex(int index);
    // A direct child by name, or a descendant by a path of names joined by "/"; null when there is none.
    [[nodiscard]] SceneObject* Find(std::string_view path) const;

    [[nodiscard]] Vec3 LocalPosition() const { return position; }
    void SetLocalPosition(Vec3 value) { position = value; }
    // Degrees about the z axis.
    [[nodiscard]] float LocalRotation() const { return rotation; }
    void SetLocalRotation(float degrees) { rotation = degrees; }
    [[nodiscard]] Vec3 LocalScale() const { return scale; }
    void SetLocalScale(Vec3 value) { scale = value; }
    [[nodiscard]] Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 value);

    // A clone of the object gets a copy of the component; a new one if `T` cannot be copied; or else none.
    template <std::derived_from<Component> T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), &CloneAs<T>));
    }
    // The first component that is a `T`, or null.
    template <class T>
    [[nodiscard]] T* GetComponent() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    // Destroys the object and all below it at the end of the frame.
    void Destroy();
    // Destroys them now. Their memory lasts to the end of the frame, so a component may call this on its own object.
    void DestroyNow();

private:
    friend class World;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    template <class T>
    static std::unique_ptr<Component> CloneAs([[maybe_unused]] const Component& original) {
        if constexpr (std::is_copy_constructible_v<T>) {
            return std::make_unique<T>(static_cast<const T&>(original));
        } else if constexpr (std::is_default_constructible_v<T>) {
            return std::make_unique<T>();
        } else {
            return nullptr;
        }
    }

    Component& Attach(std::unique_ptr<Component> component, Cloner cloner);
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    [[nodiscard]] std::unique_ptr<SceneObject> Detach();
    [[nodiscard]] std::unique_ptr<SceneObject> Copy() const;
    void Configure(const Json& description);
    // The object and everything below it, parents first.
    [[nodiscard]] std::vector<SceneObject*> Subtree();
    void AnnounceActivity(bool wasActive);

    std::string name;
    std::string layer;
    World* world = nullptr;
    SceneObject* holder = nullptr;  // The parent, or the world's hidden root.
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    Vec3 position;
    Vec3 scale{1, 1, 1};
    float rotation = 0;
    bool active = true;
    bool persistent = false;
    bool dying = false;
};

}  // namespace tessaly::engine
