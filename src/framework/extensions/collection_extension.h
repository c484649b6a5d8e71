#pragma once

#include <algorithm>
#include <concepts>
#include <iterator>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/concurrent_map.h"
#include "platform/engine/engine.h"

namespace tessaly {

// For anything with an index. The shuffles draw from the engine's generator.
namespace ListExtension {

// The element, or its type's default when the index is out of range.
template <class List>
[[nodiscard]] typename List::value_type TryGet(const List& list, int index) {
    return index >= 0 && index < std::ssize(list) ? *(list.begin() + index) : typename List::value_type{};
}

template <class List>
[[nodiscard]] typename List::value_type TryGet(const List* list, int index) {
    return list ? TryGet(*list, index) : typename List::value_type{};
}

template <class List>
[[nodiscard]] bool IsNullOrEmpty(const List* list) {
    return list == nullptr || list->empty();
}

// Throws std::out_of_range when the elements to shuffle do not all lie in the list.
template <class List>
void Shuffle(List& list, int start, int length) {
    if (length <= 1) return;
    if (start < 0 || length > std::ssize(list) - start) throw std::out_of_range("the shuffled range leaves the list");
    engine::Rng().Shuffle(list.begin() + start, list.begin() + start + length);
}

template <class List>
void Shuffle(List& list, int start = 0) {
    Shuffle(list, start, static_cast<int>(list.size()) - start);
}

}  // namespace ListExtension

namespace ArrayExtension {

using ListExtension::IsNullOrEmpty;
using ListExtension::Shuffle;
using ListExtension::TryGet;

template <class Array>
[[nodiscard]] std::vector<typename Array::value_type> CopyToNewArray(const Array& array) {
    return {array.begin(), array.end()};
}

// A negative answer of the comparison puts its first argument first. Not stable.
template <class Array, class Comparison>
void Sort(Array& array, Comparison comparison) {
    std::sort(array.begin(), array.end(), [&](const auto& a, const auto& b) { return comparison(a, b) < 0; });
}

}  // namespace ArrayExtension

namespace DictionaryExtension {

template <class Map>
using Pairs = std::vector<std::pair<typename Map::key_type, typename Map::mapped_type>>;

// The value, or its type's default when the key is missing. Unlike `map[key]` it adds nothing.
template <class Map, class Key>
[[nodiscard]] typename Map::mapped_type TryGet(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type{} : found->second;
}

// Any thread may call this one.
template <class Key, class Value>
[[nodiscard]] Value TryGet(const ConcurrentMap<Key, Value>& map, const std::type_identity_t<Key>& key) {
    return map.Find(key).value_or(Value{});
}

struct EveryPair {
    bool operator()(const auto& /*pair*/) const { return true; }
};

// Replaces the list's content with the pairs that the predicate accepts, in the map's order.
template <class Map, class Predicate = EveryPair>
void ToListByKeyValuePair(const Map& map, Pairs<Map>& list, Predicate predicate = {}) {
    list.clear();
    std::copy_if(map.begin(), map.end(), std::back_inserter(list), predicate);
}

template <class Map, std::predicate<const typename Map::value_type&> Predicate = EveryPair>
[[nodiscard]] Pairs<Map> ToListByKeyValuePair(const Map& map, Predicate predicate = {}) {
    Pairs<Map> list;
    list.reserve(map.size());
    ToListByKeyValuePair(map, list, predicate);
    return list;
}

}  // namespace DictionaryExtension
}  // namespace tessaly
