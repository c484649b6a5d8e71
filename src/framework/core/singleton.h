#pragma once

#include <memory>
#include <typeinfo>

#include "framework/core/app_static.h"

namespace tessaly {

namespace SingletonCreator {

void LogFailedCreation(const std::type_info& type);

// What the constructor throws is logged and thrown on.
template <class T>
[[nodiscard]] std::unique_ptr<T> CreateSingleton() {
    try {
        return std::make_unique<T>();
    } catch (...) {
        LogFailedCreation(typeid(T));
        throw;
    }
}

}  // namespace SingletonCreator

// The base of game logic that exists once and is no system: `class GameMgr : public Singleton<GameMgr>`, with a public
// default constructor. It is made on first use and lives until App::Reset. Main thread only.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
    virtual ~Singleton() = default;

    static T& Instance() {
        if (AppStatic<T>::Find() == nullptr) {
            AppStatic<T>::Adopt(SingletonCreator::CreateSingleton<T>());
            static_cast<Singleton*>(AppStatic<T>::Find())->OnInit();
        }
        return *AppStatic<T>::Find();
    }

protected:
    Singleton() = default;

    // Runs once, right after construction. Unlike the constructor it may use Instance().
    virtual void OnInit() {}
};

}  // namespace tessaly
