#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/toolkit/component.h"
#include "platform/toolkit/package.h"
#include "platform/toolkit/stage.h"

// What the generated binding classes are made with.
namespace tessaly::toolkit {

template <class T>
[[nodiscard]] std::unique_ptr<Component> MakeComponent() {
    return std::make_unique<T>();
}

inline void RegisterClass(std::string_view url, PackageSet::Factory factory) {
    Stage::Current().Packages().RegisterClass(url, factory);
}

// Null when the package is not loaded or the component cannot be built. Throws InvalidCast when it is not built as a
// `T`, because the package's binder has not run.
template <class T>
[[nodiscard]] std::unique_ptr<T> CreateAs(std::string_view package, std::string_view component) {
    auto built = Stage::Exists() ? Stage::Current().Packages().Create(package, component) : nullptr;
    if (built && dynamic_cast<T*>(built.get()) == nullptr) {
        throw InvalidCast(std::string(component) + " is not built as its binding class");
    }
    return std::unique_ptr<T>(static_cast<T*>(built.release()));
}

}  // namespace tessaly::toolkit
