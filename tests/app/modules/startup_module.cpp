/*
 * Registers one type whose Start logs the module's name, copied so that Start does not need
 * `module`.
 */
#include "framework/core/log_util.h"
#include "framework/hotupdate/assembly.h"
#include "framework/hotupdate/script_module.h"

void TessalyRegisterTypes(tessaly::Assembly& module) {
    const auto start = [name = module.name] { tessaly::LogUtil::Log("started by " + name); };
    module.types.push_back({.fullName = "HotUpdate.Startup.Launcher", .methods = {{"Start", start}}});
}
