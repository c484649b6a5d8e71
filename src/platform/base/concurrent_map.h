#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <utility>

namespace tessaly {

// A map that any thread may use at any time. It hands out copies of its values.
template <class Key, class Value>
class ConcurrentMap {
public:
    // False when the key has a value already, which then stays.
    bool TryAdd(Key key, Value value) {
        const std::lock_guard lock(mutex);
        return entries.try_emplace(std::move(key), std::move(value)).second;
    }

    [[nodiscard]] std::optional<Value> Find(const Key& key) const {
        const std::lock_guard lock(mutex);
        const auto found = entries.find(key);
        return found == entries.end() ? std::nullopt : std::optional(found->second);
    }

    void Clear() {
        const std::lock_guard lock(mutex);
        entries.clear();
    }

private:
    mutable std::mutex mutex;
    std::map<Key, Value> entries;
};

}  // namespace tessaly
