#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

// A class that a script module lists, so that it can be found by name.
struct ScriptType {
    // With its namespaces, joined by dots.
    std::string fullName;
    bool isPublic = true;
    // Its static methods without arguments.
    std::map<std::string, std::function<void()>, std::less<>> methods;
};

// A loaded script module.
struct Assembly {
    std::string name;
    std::vector<ScriptType> types;

    // Null when it has no such class.
    [[nodiscard]] const ScriptType* GetType(std::string_view fullName) const;
};

// Each answers the types that the predicate accepts, in the order in which they are listed.
namespace AssemblyExtension {

using Predicate = std::function<bool(const ScriptType&)>;

[[nodiscard]] std::vector<const ScriptType*> GetTypes(std::span<const ScriptType> types, const Predicate& predicate);
[[nodiscard]] std::vector<const ScriptType*> GetTypes(const Assembly& assembly, const Predicate& predicate);
// Of the public types only.
[[nodiscard]] std::vector<const ScriptType*> GetExportedTypes(const Assembly& assembly, const Predicate& predicate);

}  // namespace AssemblyExtension
}  // namespace tessaly
