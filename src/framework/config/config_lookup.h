#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "framework/config/config_table.h"

namespace tessaly {

// The lookups of a configuration system, whose record classes derive from `Marker`. A lookup never throws: for a
// missing table or row, or a table of another class, it answers null or no rows. Rows stay where they are until the
// system terminates.
template <class Marker>
class ConfigLookup {
public:
    // It is not asked about null rows. An empty one matches nothing.
    template <class T>
    using Match = std::function<bool(const T&)>;

    // The row at an index.
    template <std::derived_from<Marker> T>
    [[nodiscard]] const T* GetConfig(int key) {
        return GetConfig<T>(TypeName<T>(), key);
    }

    template <std::derived_from<Marker> T>
    [[nodiscard]] const T* GetConfig(std::string_view configName, int key) {
        const ConfigRows<T> rows = GetConfigList<T>(configName);
        return key >= 0 && key < std::ssize(rows) ? rows[static_cast<std::size_t>(key)] : nullptr;
    }

    // The first row that matches.
    template <std::derived_from<Marker> T>
    [[nodiscard]] const T* GetConfig(const Match<T>& match) {
        return GetConfig<T>(TypeName<T>(), match);
    }

    template <std::derived_from<Marker> T>
    [[nodiscard]] const T* GetConfig(std::string_view configName, const Match<T>& match) {
        for (const T* row : GetConfigList<T>(configName)) {
            if (row && match && match(*row)) return row;
        }
        return nullptr;
    }

    // The whole table, without a copy.
    template <std::derived_from<Marker> T>
    [[nodiscard]] ConfigRows<T> GetConfigList(std::string_view configName = TypeName<T>()) {
        const auto* table = static_cast<const ConfigTable<T>*>(FindTable(configName, ConfigType::Of<T>()));
        return table ? ConfigRows<T>(table->rows) : ConfigRows<T>();
    }

    // The rows that match.
    template <std::derived_from<Marker> T>
    [[nodiscard]] std::vector<const T*> GetConfigList(const Match<T>& match) {
        return GetConfigList<T>(TypeName<T>(), match);
    }

    template <std::derived_from<Marker> T>
    [[nodiscard]] std::vector<const T*> GetConfigList(std::string_view configName, const Match<T>& match) {
        std::vector<const T*> matching;
        for (const T* row : GetConfigList<T>(configName)) {
            if (row && match && match(*row)) matching.push_back(row);
        }
        return matching;
    }

protected:
    ~ConfigLookup() = default;

    // The ConfigTable of that name and class, or null.
    virtual const void* FindTable(std::string_view configName, const ConfigType& type) = 0;
};

}  // namespace tessaly
