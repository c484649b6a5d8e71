#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/base/record.h"
#include "platform/base/type_name.h"

namespace tessaly {

// Marks a record that is a row of a built-in table: the JSON array in the resource "Config/<the class's name>".
struct ILocalConfig {};

// The rows of a table in file order. A row that is `null` in the file is null here.
template <class T>
using ConfigRows = std::span<const T* const>;

template <class T>
struct ConfigTable {
    std::vector<std::unique_ptr<T>> records;
    std::vector<const T*> rows;
};

// A table's record class as a value.
struct ConfigType {
    std::string_view name;
    std::type_index id;
    // Makes the ConfigTable. Null for the text "null"; throws JsonError.
    std::shared_ptr<void> (*parse)(std::string_view json);

    template <Record T>
    [[nodiscard]] static ConfigType Of() {
        return {TypeName<T>(), typeid(T), [](std::string_view json) -> std::shared_ptr<void> {
                    auto records = FromJsonText<std::optional<std::vector<std::unique_ptr<T>>>>(json);
                    if (!records) return nullptr;
                    auto table = std::make_shared<ConfigTable<T>>();
                    table->records = std::move(*records);
                    for (const auto& record : table->records) table->rows.push_back(record.get());
                    return table;
                }};
    }

    template <Record... T>
    [[nodiscard]] static std::vector<ConfigType> ListOf() {
        return {Of<T>()...};
    }
};

}  // namespace tessaly
