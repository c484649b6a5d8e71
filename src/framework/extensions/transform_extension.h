#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/scene_object.h"

namespace tessaly {

// A scene object is its own transform. A `name` is that of a direct child, or a path of names joined by "/".
namespace TransformExtension {

namespace detail {

// Depth first: the children of an object are searched only when the name finds nothing directly below it.
template <class Pick>
auto Search(engine::SceneObject& transform, std::string_view name, bool recursion, Pick pick)
    -> decltype(pick(transform)) {
    if (engine::SceneObject* found = transform.Find(name)) return pick(*found);
    for (int i = 0; recursion && i < transform.ChildCount(); ++i) {
        if (auto* result = Search(transform.Child(i), name, true, pick)) return result;
    }
    return nullptr;
}

}  // namespace detail

inline void ResetToDefault(engine::SceneObject& transform) {
    transform.SetLocalPosition({});
    transform.SetLocalRotation(0);
    transform.SetLocalScale({1, 1, 1});
}

[[nodiscard]] inline engine::SceneObject* Find(engine::SceneObject& transform, std::string_view name,
                                               bool recursion = false) {
    return detail::Search(transform, name, recursion, [](engine::SceneObject& found) { return &found; });
}

[[nodiscard]] inline engine::SceneObject* FindSceneObject(engine::SceneObject& transform, std::string_view name,
                                                          bool recursion = false) {
    return Find(transform, name, recursion);
}

// An object of that name without a `T` ends the search of its own level and of everything below that.
template <class T>
[[nodiscard]] T* FindComponent(engine::SceneObject& transform, std::string_view name, bool recursion = false) {
    return detail::Search(transform, name, recursion,
                          [](engine::SceneObject& found) { return found.GetComponent<T>(); });
}

// The forms that take a list replace its content.
inline void GetSceneObjectsInChildNoRecursion(engine::SceneObject& transform, std::vector<engine::SceneObject*>& list) {
    list.clear();
    for (int i = 0; i < transform.ChildCount(); ++i) list.push_back(&transform.Child(i));
}

[[nodiscard]] inline std::vector<engine::SceneObject*> GetSceneObjectsInChildNoRecursion(
    engine::SceneObject& transform) {
    std::vector<engine::SceneObject*> list;
    GetSceneObjectsInChildNoRecursion(transform, list);
    return list;
}

// One entry for each child, null for a child without a `T`.
template <class T>
void GetComponentsInChildNoRecursion(engine::SceneObject& transform, std::vector<T*>& list) {
    list.clear();
    for (int i = 0; i < transform.ChildCount(); ++i) list.push_back(transform.Child(i).GetComponent<T>());
}

template <class T>
[[nodiscard]] std::vector<T*> GetComponentsInChildNoRecursion(engine::SceneObject& transform) {
    std::vector<T*> list;
    GetComponentsInChildNoRecursion(transform, list);
    return list;
}

}  // namespace TransformExtension

namespace SceneObjectExtension {

// Despite its name it adds nothing: null when the object has no `T`.
template <class T>
[[nodiscard]] T* TryGetOrAddComponent(engine::SceneObject& sceneObject) {
    return sceneObject.GetComponent<T>();
}

}  // namespace SceneObjectExtension
}  // namespace tessaly
