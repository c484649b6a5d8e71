#include "framework/hotupdate/script_update_system.h"

#include <string_view>

#include "framework/core/app.h"
#include "framework/hotupdate/assembly.h"

namespace tessaly {

const ScriptType* FindHotAssembliesType(std::string_view fullName) {
    const auto* system = App::GetSystem<IScriptUpdateSystem>();
    if (system == nullptr) return nullptr;
    for (const Assembly& assembly : system->GetHotAssemblies()) {
        if (const ScriptType* type = assembly.GetType(fullName)) return type;
    }
    return nullptr;
}

}  // namespace tessaly
