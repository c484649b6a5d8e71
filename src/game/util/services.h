#pragma once

#include "framework/core/app.h"
#include "framework/data/data_manager.h"
#include "framework/events/event_manager.h"

// Short names for the systems that game code uses everywhere. They exist from the bootstrap on.
namespace tessaly {

[[nodiscard]] inline IEventManager& Events() {
    return *App::GetSystem<IEventManager>();
}

[[nodiscard]] inline IDataManager& DataStore() {
    return *App::GetSystem<IDataManager>();
}

}  // namespace tessaly
