#pragma once

#include "framework/config/config_table.h"
#include "gameplay/rules/map_data.h"

namespace tessaly {

// A row of the table that the game plays, one for each level.
struct MapDataNormal : BaseMapData, ILocalConfig {};

// A row of a second table of the same shape, which no level uses yet.
struct MapDataHigh : BaseMapData, ILocalConfig {};

}  // namespace tessaly
