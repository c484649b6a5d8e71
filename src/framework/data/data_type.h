#pragma once

#include <memory>
#include <string_view>
#include <typeindex>

#include "platform/base/json.h"
#include "platform/base/record.h"
#include "platform/base/type_name.h"

namespace tessaly {

// What the data store has to know of a value's type, so that the store itself needs no templates.
struct DataType {
    std::type_index id;
    std::string_view name;
    std::shared_ptr<void> (*create)();
    // Only for the types of the persisted table.
    void (*read)(const Json& json, void* value) = nullptr;
    void (*write)(Json& json, const void* value) = nullptr;
    std::shared_ptr<void> (*copy)(const void* value) = nullptr;

    // `Shown` is the type that log lines name.
    template <class T, class Shown = T>
    [[nodiscard]] static DataType Of() {
        return {typeid(T), TypeName<Shown>(), []() -> std::shared_ptr<void> { return std::make_shared<T>(); }};
    }

    template <class T>
    [[nodiscard]] static DataType OfPersisted() {
        DataType type = Of<T>();
        type.read = [](const Json& json, void* value) { ReadJson(json, *static_cast<T*>(value)); };
        type.write = [](Json& json, const void* value) { WriteJson(json, *static_cast<const T*>(value)); };
        type.copy = [](const void* value) -> std::shared_ptr<void> {
            return std::make_shared<T>(*static_cast<const T*>(value));
        };
        return type;
    }
};

}  // namespace tessaly
