/*
 * Keeps a tree of objects under one root and calls the hooks of their components. The list live
 * holds the components that have entered, and the frame hooks walk it, passing over those that
 * StartNewComponents has not started yet. Destroying detaches objects and nulls their components'
 * entries in live; EndFrame frees them later, so pointers to them stay valid until then.
 */
#include "platform/engine/world.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/audio.h"
#include "platform/engine/canvas_graphics.h"
#include "platform/engine/component.h"
#include "platform/engine/guarded.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"

namespace tessaly::engine {
namespace {

constexpr std::string_view kComponent = "a component";

}  // namespace

World::World() : root(std::make_unique<SceneObject>("")) {
    root->world = this;
    RegisterComponent<AudioSource>("AudioSource");
    RegisterComponent<RectTransform>("RectTransform");
    RegisterComponent<CanvasGroup>("CanvasGroup");
    RegisterComponent<CanvasPanel>("CanvasPanel");
    RegisterComponent<CanvasText>("CanvasText");
    RegisterComponent<CanvasButton>("CanvasButton");
}

World::~World() {
    Clear();
}

SceneObject& World::Create(std::string name, SceneObject* parent) {
    return (parent ? *parent : *root).CreateChild(std::move(name));
}

SceneObject& World::Instantiate(const SceneObject& original, SceneObject* parent) {
    SceneObject& clone = (parent ? *parent : *root).Adopt(original.Copy());
    // Gathered before any OnCreate runs, since a hook may add components or children and disturb
    // the walk. By then each object of the clone has its world too.
    std::vector<Component*> components;
    for (SceneObject* object : clone.Subtree()) {
        object->world = this;
        for (const auto& component : object->components) components.push_back(component.get());
    }
    for (Component* component : components) {
        // An earlier OnCreate in this loop may have destroyed this one.
        if (!component->IsDestroyed()) Enter(*component);
    }
    return clone;
}

void World::Enter(Component& component) {
    // Listed first, so that a component destroyed within its own OnCreate still gets OnDestroy.
    live.push_back(&component);
    Guarded(kComponent, [&] { component.OnCreate(); });
}

std::vector<SceneObject*> World::TopObjects() const {
    std::vector<SceneObject*> objects;
    for (const auto& child : root->children) objects.push_back(child.get());
    return objects;
}

SceneObject* World::Find(std::string_view name) {
    const auto objects = root->Subtree();
    const auto found = std::ranges::find(objects.begin() + 1, objects.end(), name, &SceneObject::Name);
    return found == objects.end() ? nullptr : *found;
}

bool World::SendMessage(std::string_view objectName, std::string_view method, std::string_view text) {
    const SceneObject* object = Find(objectName);
    if (!object) return false;
    // The count is taken once, so components that a handler adds miss this message. An object that
    // starts dying gets no more of it.
    for (std::size_t i = 0, count = object->components.size(); i < count && !object->dying; ++i) {
        Guarded(kComponent, [&] { object->components[i]->OnMessage(method, text); });
    }
    return true;
}

void World::DestroyNow(SceneObject& object) {
    const auto objects = object.Subtree();
    for (SceneObject* each : objects) each->dying = true;
    for (SceneObject* each : objects) {
        for (std::size_t i = 0; i < each->components.size(); ++i) {  // NOLINT(modernize-loop-convert): it may grow
            Component& component = *each->components[i];
            // Nulling the entry instead of erasing it keeps the indices steady for loops over live
            // that are under way. It comes before the hook, so a nested destruction finds no entry
            // and does not call OnDestroy again.
            if (const auto entry = std::ranges::find(live, &component); entry != live.end()) {
                *entry = nullptr;
                Guarded(kComponent, [&] { component.OnDestroy(); });
            }
            Routines().StopAllOf(&component);
            component.MarkDestroyed();
        }
        each->MarkDestroyed();
    }
    remains.push_back(object.Detach());
}

// Looks at the root again after each destruction, so objects that an OnDestroy adds there go too.
void World::Clear() {
    while (!root->children.empty()) DestroyNow(*root->children.back());
    EndFrame();
}

// Entries that a hook adds lie beyond the count taken at the start: with 5 entries, a sixth is not
// visited in this pass.
template <class Hook>
void World::ForEachRunning(Hook hook) {
    // NOLINTNEXTLINE(modernize-loop-convert): the list may grow meanwhile.
    for (std::size_t i = 0, count = live.size(); i < count; ++i) {
        Component* component = live[i];
        if (component && component->started && component->owner->ActiveInHierarchy()) {
            Guarded(kComponent, [&] { hook(*component); });
        }
    }
}

void World::StartNewComponents() {
    for (std::size_t i = 0; i < live.size(); ++i) {  // NOLINT(modernize-loop-convert): the list may grow
        Component* component = live[i];
        if (!component || component->started || !component->owner->ActiveInHierarchy()) continue;
        // Set before the hook, so OnStart is not tried again if it throws.
        component->started = true;
        Guarded(kComponent, [&] { component->OnStart(); });
    }
}

void World::FixedStep() {
    ForEachRunning([](Component& component) { component.OnFixedStep(); });
}

void World::Frame() {
    ForEachRunning([](Component& component) { component.OnFrame(); });
}

void World::LateFrame() {
    ForEachRunning([](Component& component) { component.OnLateFrame(); });
}

void World::Pause(bool paused) {
    ForEachRunning([paused](Component& component) { component.OnPause(paused); });
}

void World::Quit() {
    ForEachRunning([](Component& component) { component.OnQuit(); });
}

void World::EndFrame() {
    while (!doomed.empty()) {
        // Swapped out first, as destroying may doom more objects, which the outer loop then takes
        // up.
        for (const auto& object : std::exchange(doomed, {})) {
            if (object) object->DestroyNow();
        }
    }
    while (!remains.empty()) std::exchange(remains, {});  // A destructor may destroy further objects.
    // This shifts the entries, so EndFrame must not run inside a loop over live.
    std::erase(live, nullptr);
}

}  // namespace tessaly::engine
