#pragma once

#include <concepts>
#include <memory>
#include <span>
#include <typeindex>
#include <utility>
#include <vector>

#include "framework/core/system.h"
#include "platform/base/delegate.h"

namespace tessaly {

// The kernel. It owns the systems in one ordered list, drives them on the entry component's calls, and raises the
// lifecycle and frame events. Main thread only.
//
// What a system throws in the start-up's Initialize or in Update is logged and the next system goes on. Everything
// else, handlers included, throws through to the caller.
class App {
public:
    App() = delete;

    static inline Event<> OnBeforeAppBootstrap;
    static inline Event<> OnAfterAppBootStrap;
    static inline Event<> OnBeforeAppInitialize;
    static inline Event<> OnAfterAppInitialize;
    static inline Event<> OnAppInitializeCompleted;
    static inline Event<> OnBeforeAppTerminate;
    static inline Event<> OnAfterAppTerminate;
    static inline Event<> OnAppPause;
    static inline Event<> OnAppResume;
    // These three pass the scaled and the unscaled frame time. OnUpdate comes after every system's update.
    static inline Event<float, float> OnUpdate;
    static inline Event<float, float> OnFixedUpdate;
    static inline Event<float, float> OnLateUpdate;

    // The first system that is a `T`, by interface or by class, or null. A repeated lookup allocates nothing.
    // The object lives until Reset, even after Terminate.
    template <class T>
    [[nodiscard]] static T* GetSystem() {
        return static_cast<T*>(
            FindSystem(typeid(T), [](ISystem* system) -> void* { return dynamic_cast<T*>(system); }));
    }

    // Before Initialize the list is kept in priority order. Afterwards a new system is initialized at once and goes
    // last, whatever its priority. Null is ignored.
    static void RegisterSystem(std::unique_ptr<ISystem> system);
    static void RegisterSystems(std::vector<std::unique_ptr<ISystem>> systems);

    template <std::derived_from<ISystem> T, class... Args>
    static T& CreateSystem(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& created = *system;
        RegisterSystem(std::move(system));
        return created;
    }

    // Takes the system off the list and terminates it. One that is not on the list is ignored.
    static void UnregisterSystem(ISystem* system);

    template <class T>
    static void UnregisterSystem() {
        UnregisterSystem(dynamic_cast<ISystem*>(GetSystem<T>()));
    }

    [[nodiscard]] static int SystemPriorityComparison(const ISystem& left, const ISystem& right);

    static void Bootstrap(std::span<IBootstrap* const> bootstraps);
    static void Initialize();
    static void Update(float deltaTime, float unscaleDeltaTime);
    static void FixedUpdate(float deltaTime, float unscaleDeltaTime);
    static void LateUpdate(float deltaTime, float unscaleDeltaTime);
    static void Pause(bool pause);
    // Terminates the systems, last first, and empties the list. It saves nothing: that happens at a pause.
    static void Terminate();

    // Returns the process to its state before the first boot: terminates what still runs, stops all routines, destroys
    // every singleton, timer and AppStatic, then the systems, and drops all handlers. While singletons are destroyed
    // GetSystem finds the terminated systems again, so a destructor may unsubscribe.
    // Call it outside any frame, best between the engine's Shutdown and its destruction.
    static void Reset();

    // Has `release` called once by the next Reset, before those that were given earlier.
    static void AtReset(void (*release)());

private:
    static void* FindSystem(std::type_index type, void* (*cast)(ISystem*));
};

}  // namespace tessaly
