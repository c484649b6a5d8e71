/*
 * Finds a level's row by position. Levels count from 1 and rows from 0, so level 3 reads index 2.
 */
#include "economy/member/level_early_config.h"

#include "framework/config/config_manager.h"
#include "framework/core/app.h"

namespace tessaly {

const LevelEarlyConfig* LevelEarlyConfig::OfLevel(int level) {
    return App::GetSystem<ILocalConfigManager>()->GetConfig<LevelEarlyConfig>(level - 1);
}

}  // namespace tessaly
