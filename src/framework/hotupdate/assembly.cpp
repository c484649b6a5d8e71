#include "framework/hotupdate/assembly.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

namespace tessaly {

const ScriptType* Assembly::GetType(std::string_view fullName) const {
    const auto found = std::ranges::find(types, fullName, &ScriptType::fullName);
    return found == types.end() ? nullptr : &*found;
}

namespace AssemblyExtension {

std::vector<const ScriptType*> GetTypes(std::span<const ScriptType> types, const Predicate& predicate) {
    std::vector<const ScriptType*> accepted;
    for (const ScriptType& type : types) {
        if (predicate(type)) accepted.push_back(&type);
    }
    return accepted;
}

std::vector<const ScriptType*> GetTypes(const Assembly& assembly, const Predicate& predicate) {
    return GetTypes(assembly.types, predicate);
}

std::vector<const ScriptType*> GetExportedTypes(const Assembly& assembly, const Predicate& predicate) {
    return GetTypes(assembly, [&](const ScriptType& type) { return type.isPublic && predicate(type); });
}

}  // namespace AssemblyExtension
}  // namespace tessaly
