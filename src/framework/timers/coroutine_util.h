#pragma once

#include "platform/engine/routine.h"

namespace tessaly {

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
