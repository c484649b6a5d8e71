#pragma once

#include <string>
#include <vector>

namespace tessaly {

// The argument vector that posix_spawn and exec take: a pointer into each of `words`, then a null. The words must
// outlive it and stay as they are.
[[nodiscard]] inline std::vector<char*> ArgumentVector(std::vector<std::string>& words) {
    std::vector<char*> vector;
    vector.reserve(words.size() + 1);
    for (std::string& word : words) vector.push_back(word.data());
    vector.push_back(nullptr);
    return vector;
}

}  // namespace tessaly
