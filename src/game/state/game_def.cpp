/*
 * Keeps the game's name in one shared place, with a default that stands until SetGameName replaces
 * it.
 */
#include "game/state/game_def.h"

#include <string>
#include <utility>

#include "framework/core/app_static.h"

namespace tessaly::GameDef {
namespace {

struct Name {
    std::string text = "Tessaly";
};

}  // namespace

const std::string& GameName() {
    return AppStatic<Name>::Get().text;
}

void SetGameName(std::string name) {
    AppStatic<Name>::Get().text = std::move(name);
}

}  // namespace tessaly::GameDef
