#pragma once

#include <utility>

#include "platform/engine/component.h"
#include "platform/engine/routine.h"

namespace tessaly {

// A component that only hosts routines. They stop when it is destroyed.
class CoroutineInstance final : public engine::Component {
public:
    engine::RoutineId CoroutineStart(engine::Routine routine) { return StartRoutine(std::move(routine)); }
    void CoroutineStop(engine::RoutineId handle) { StopRoutine(handle); }
};

// Runs routines for code that is no component, on one host object that survives scene changes. Main thread only.
class CoroutineUtil {
public:
    CoroutineUtil() = delete;

    // Runs the routine up to its first wait and answers its id, which is never 0. One that throws is logged and
    // released.
    static int StartCoroutine(engine::Routine routine);

    // Ignores an id whose routine has ended.
    static void StopCoroutine(int id);

    [[nodiscard]] static bool IsRunning(int id);
};

}  // namespace tessaly
