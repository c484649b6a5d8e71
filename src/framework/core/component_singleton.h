#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "framework/core/app_static.h"
#include "framework/core/singleton.h"
#include "platform/base/type_name.h"
#include "platform/engine/asset_source.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"

namespace tessaly {

// Names a built-in template from which a component singleton is cloned. A class lists its own as
//     static constexpr SingletonPathAttribute kSingletonPaths[] = {{"Host/Listener"}};
struct SingletonPathAttribute {
    std::string_view Path;
};

namespace SingletonCreator {

void LogSeveralInstances(const std::type_info& type);

// Null when there is no such template, or when its clone, which stays in the scene, has no `T`.
template <class T>
T* CreateComponentSingletonOnPath(std::string_view path) {
    const auto original = engine::Resources().Load<engine::SceneObject>(path);
    return original ? engine::MainWorld().Instantiate(*original).template GetComponent<T>() : nullptr;
}

// The one `T` in the scene; else a clone of one of its templates; else a new one on an object "<T>Singleton".
template <class T>
T& CreateComponentSingleton() {
    const auto found = engine::MainWorld().FindComponents<T>();
    if (found.size() == 1) return *found.front();
    if (!found.empty()) LogSeveralInstances(typeid(T));

    if constexpr (requires { T::kSingletonPaths; }) {
        for (const SingletonPathAttribute& attribute : T::kSingletonPaths) {
            if (T* clone = CreateComponentSingletonOnPath<T>(attribute.Path)) return *clone;
        }
    }
    try {
        return engine::MainWorld().Create(std::string(TypeName<T>()) + "Singleton").template AddComponent<T>();
    } catch (...) {
        LogFailedCreation(typeid(T));
        throw;
    }
}

}  // namespace SingletonCreator

// A singleton that has to sit on a scene object. It lives as long as that object, after which the next use makes a new
// one. One that must survive a scene change sees to that in OnInit.
template <class T>
class ComponentSingleton : public engine::Component {
public:
    static T& Instance() {
        engine::Ref<T>& instance = AppStatic<engine::Ref<T>>::Get();
        if (instance) return *instance;
        T& created = SingletonCreator::CreateComponentSingleton<T>();
        instance = &created;
        static_cast<ComponentSingleton&>(created).OnInit();
        return created;
    }

protected:
    virtual void OnInit() {}
};

}  // namespace tessaly
