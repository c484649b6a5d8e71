#pragma once

#include <cstddef>
#include <iterator>
#include <utility>

#include "platform/engine/engine.h"

// Reordering of a vector or an array, in place. Each function returns the container that it was given.
namespace tessaly::MathUtil {

// Throws std::out_of_range for a position outside the list.
template <class List>
List& Swap(List& list, std::size_t index1, std::size_t index2) {
    std::swap(list.at(index1), list.at(index2));
    return list;
}

// Good for looks, but no fair shuffle: the last position is never drawn, so two items always change places.
template <class List>
List& ListRandom(List& list) {
    const int count = static_cast<int>(std::size(list));
    for (int i = 0; i < count; ++i) Swap(list, i, engine::Rng().Range(0, count - 1));
    return list;
}

template <class Array>
Array& ArrayRandom(Array& array) {
    return ListRandom(array);
}

}  // namespace tessaly::MathUtil
