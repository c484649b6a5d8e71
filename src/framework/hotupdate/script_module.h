#pragma once

#include "framework/hotupdate/assembly.h"

// The one function through which a script module is entered. It lists the module's types:
//
//     void TessalyRegisterTypes(tessaly::Assembly& module) {
//         module.types.push_back({.fullName = "Game.UI.ShopBinder", .methods = {{"BindAll", &ShopBinder::BindAll}}});
//     }
//
// The module is named after its file, less the extension, unless this names it otherwise. It runs on a worker and must
// do nothing else; the methods that it lists run on the main thread. Throwing rejects the module.
extern "C" void TessalyRegisterTypes(tessaly::Assembly& module);
