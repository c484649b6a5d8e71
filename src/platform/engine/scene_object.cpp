/*
 * Keeps the object tree, and works out activity and world positions from it. Each object owns its
 * children and points back to its holder; Adopt and Detach make and break that link, and moving
 * and reordering are built on them. An object without a world is a template, whose components are
 * attached but do not enter a world. Activity in the hierarchy is not stored, so a change notes
 * the old value first and AnnounceActivity compares it with the new one.
 */
#include "platform/engine/scene_object.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/json.h"
#include "platform/engine/geometry.h"
#include "platform/engine/guarded.h"
#include "platform/engine/world.h"

namespace tessaly::engine {
namespace {

// Covers x and y alone, so the two functions below scale and shift z themselves.
Affine PlaneOf(const SceneObject& object) {
    const Vec3 position = object.LocalPosition();
    const Vec3 scale = object.LocalScale();
    return Affine::Placement({position.x, position.y}, object.LocalRotation(), {scale.x, scale.y});
}

// From the space of the object's children to the world's.
Vec3 ToWorld(const SceneObject* object, Vec3 point) {
    // Goes outwards one parent at a time: a depth of 2 under an object at z 10 with a z scale of 3
    // becomes 16.
    for (; object; object = object->Parent()) {
        const Vec2 plane = PlaneOf(*object).Apply({point.x, point.y});
        point = {plane.x, plane.y, object->LocalPosition().z + point.z * object->LocalScale().z};
    }
    return point;
}

// Undoes ToWorld from the outermost object inwards, so 16 becomes (16 - 10) / 3 = 2 again. A z
// scale of 0 cannot be undone and gives a depth of 0.
Vec3 FromWorld(const SceneObject* object, Vec3 point) {
    if (!object) return point;
    point = FromWorld(object->Parent(), point);
    const Vec2 plane = PlaneOf(*object).Inverse().Apply({point.x, point.y});
    const float depth = object->LocalScale().z;
    return {plane.x, plane.y, depth == 0 ? 0 : (point.z - object->LocalPosition().z) / depth};
}

}  // namespace

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

SceneObject::~SceneObject() = default;

std::shared_ptr<SceneObject> SceneObject::Decode(std::string_view /*name*/, std::string bytes) {
    const Json description = ParseJson(bytes);
    auto object = std::make_shared<SceneObject>("");
    object->Configure(description);
    return object;
}

// Throws when a name or a component's type is missing, or the type is not registered. The other
// entries read here have defaults.
void SceneObject::Configure(const Json& description) {
    name = description.at("name").get<std::string>();
    active = description.value("active", true);
    const auto place = description.value("position", std::array<float, 3>{});
    position = {place[0], place[1], place[2]};

    const auto& factories = MainWorld().factories;
    for (const Json& entry : description.value("components", Json::array())) {
        const auto type = entry.at("type").get<std::string>();
        const auto factory = factories.find(type);
        if (factory == factories.end()) throw std::runtime_error("no component is registered as " + type);
        factory->second(*this).Configure(entry);
    }
    for (const Json& entry : description.value("children", Json::array())) CreateChild("").Configure(entry);
}

bool SceneObject::ActiveInHierarchy() const {
    return active && (!holder || holder->ActiveInHierarchy());
}

void SceneObject::SetActive(bool value) {
    const bool wasActive = ActiveInHierarchy();
    active = value;
    AnnounceActivity(wasActive);
}

// The number of components is fixed before the first callback, so one that a callback adds is not
// told of this change.
void SceneObject::AnnounceActivity(bool wasActive) {
    const bool isActive = ActiveInHierarchy();
    if (!world || isActive == wasActive) return;
    // NOLINTNEXTLINE(modernize-loop-convert): the list may grow meanwhile.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        Component& component = *components[i];
        if (!component.IsDestroyed()) Guarded("a component", [&] { component.OnActiveChanged(isActive); });
    }
    for (int i = 0; i < ChildCount(); ++i) {
        // An inactive child was inactive before and still is, so nothing changes below it. An
        // active one shares this object's activity, so the same old value holds for it.
        if (Child(i).active) Child(i).AnnounceActivity(wasActive);
    }
}

SceneObject* SceneObject::Parent() const {
    // The world's hidden root counts as no parent. A template has no world to compare with.
    return world && holder == world->root.get() ? nullptr : holder;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPosition) {
    if (dying) return;
    if (!world || (parent && (parent->world != world || parent->dying))) {
        throw std::invalid_argument("only objects in the world can be moved: " + name);
    }
    // Starts at the new parent itself, so that it cannot be this object either. Otherwise the
    // object would come to own its own holder, cut off from the root.
    for (const SceneObject* above = parent; above; above = above->holder) {
        if (above == this) throw std::invalid_argument("an object cannot be moved below itself: " + name);
    }
    const bool wasActive = ActiveInHierarchy();
    const Vec3 place = WorldPosition();
    (parent ? *parent : *world->root).Adopt(Detach());
    // Only the position is kept; rotation and scale stay relative to the parent.
    if (keepWorldPosition) SetWorldPosition(place);
    AnnounceActivity(wasActive);
}

SceneObject& SceneObject::CreateChild(std::string childName) {
    SceneObject& child = Adopt(std::make_unique<SceneObject>(std::move(childName)));
    child.world = dying ? nullptr : world;
    return child;
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->holder = this;
    return *children.emplace_back(std::move(child));
}

// Needs a holder. The index is found before the pointer is moved out, since the search compares
// pointers. The caller then owns the object, and dropping the result destroys it.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = holder->children.begin() + SiblingIndex();
    auto self = std::move(*place);
    std::exchange(holder, nullptr)->children.erase(place);
    return self;
}

int SceneObject::SiblingIndex() const {
    if (!holder) return 0;
    const auto& siblings = holder->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!holder) return;
    SceneObject& parent = *holder;
    // Goes to the last place and is then rotated into position: for C in A B C D and index 1, this
    // gives A B D C and then A C B D.
    parent.Adopt(Detach());
    auto& siblings = parent.children;
    if (index >= 0 && index < parent.ChildCount()) {
        std::rotate(siblings.begin() + index, siblings.end() - 1, siblings.end());
    }
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // Siblings may share a name, so a path that fails below one is tried below the next: of two
    // children named Row, Row/Icon finds the Icon even if only the second has it.
    for (const auto& child : children) {
        if (child->name != path.substr(0, slash)) continue;
        SceneObject* found = slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
        if (found) return found;
    }
    return nullptr;
}

Vec3 SceneObject::WorldPosition() const {
    return ToWorld(Parent(), position);
}

void SceneObject::SetWorldPosition(Vec3 value) {
    position = FromWorld(Parent(), value);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, Cloner cloner) {
    Component& added = *components.emplace_back(std::move(component));
    added.owner = this;
    added.clone = cloner;
    if (world && !dying) world->Enter(added);
    return added;
}

std::unique_ptr<SceneObject> SceneObject::Copy() const {
    // The copy and its children have no world yet, so attaching the clones does not enter them.
    // Being kept across scenes is not copied.
    auto copy = std::make_unique<SceneObject>(name);
    copy->layer = layer;
    copy->position = position;
    copy->scale = scale;
    copy->rotation = rotation;
    copy->active = active;
    for (const auto& component : components) {
        if (auto clone = component->clone(*component)) copy->Attach(std::move(clone), component->clone);
    }
    for (const auto& child : children) copy->Adopt(child->Copy());
    return copy;
}

std::vector<SceneObject*> SceneObject::Subtree() {
    std::vector<SceneObject*> objects{this};
    // The list serves as its own queue, level by level. It is walked by index because push_back
    // may move its storage.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        for (const auto& child : objects[i]->children) objects.push_back(child.get());
    }
    return objects;
}

void SceneObject::Destroy() {
    if (world && !dying) world->doomed.emplace_back(this);
}

void SceneObject::DestroyNow() {
    if (world && !dying) world->DestroyNow(*this);
}

}  // namespace tessaly::engine
