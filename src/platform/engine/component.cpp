/*
 * Ties objects and components to the running engine: ids come from a counter in its world, and
 * routines go to its scheduler.
 */
#include "platform/engine/component.h"

#include <utility>

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/engine/world.h"

namespace tessaly::engine {

// Without an engine the id is 0, since MainWorld would throw.
Object::Object() : instanceId(Engine::Exists() ? ++MainWorld().lastInstanceId : 0) {}

RoutineId Component::StartRoutine(Routine routine) {
    return IsDestroyed() ? RoutineId::None : Routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineId id) {
    Routines().Stop(id);
}

}  // namespace tessaly::engine
