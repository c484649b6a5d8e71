/*
 * Runs routines on a host component that is created on first need, and keeps one record for each
 * running routine. StartCoroutine wraps the routine in ExecuteCoroutine, whose IdHolder clears the
 * record when the wrapper ends. IsRunning just looks the id up, and StopCoroutine does nothing
 * without a record.
 */
#include "framework/timers/coroutine_util.h"

#include <unordered_map>
#include <utility>

#include "framework/core/app_static.h"
#include "framework/timers/id_pool.h"
#include "platform/engine/routine.h"
#include "platform/engine/world.h"

namespace tessaly {
namespace {

struct Runner {
    ~Runner() {
        // This body runs before the members are destroyed, so the map and the pool are still there
        // while the host goes down.
        if (host) host->Owner().DestroyNow();
    }

    CoroutineInstance& Host() {
        if (!host) {
            engine::SceneObject& object = engine::MainWorld().Create("CoroutineInstance");
            object.KeepAcrossScenes();
            host = &object.AddComponent<CoroutineInstance>();
        }
        return *host;
    }

    void Release(int id) {
        coroutines.erase(id);
        idPool.Recycle(id);
    }

    std::unordered_map<int, engine::RoutineId> coroutines;
    IDPool idPool{1};
    engine::Ref<CoroutineInstance> host;
};

// Frees a routine's id however it ends: by returning, by throwing or by being stopped.
struct IdHolder {
    ~IdHolder() {
        if (Runner* runner = AppStatic<Runner>::Find()) runner->Release(id);
    }

    int id;
};

engine::Routine ExecuteCoroutine(engine::Routine routine, int id) {
    const IdHolder holder{id};
    co_await std::move(routine);
}

}  // namespace

int CoroutineUtil::StartCoroutine(engine::Routine routine) {
    Runner& runner = AppStatic<Runner>::Get();
    const int id = runner.idPool.Get();
    // Recorded before the start, since the first step may already end the routine, and Release
    // must then find a record to erase.
    runner.coroutines.emplace(id, engine::RoutineId::None);
    const engine::RoutineId handle = runner.Host().CoroutineStart(ExecuteCoroutine(std::move(routine), id));
    // The record is gone if the routine has ended in its first step.
    if (const auto record = runner.coroutines.find(id); record != runner.coroutines.end()) record->second = handle;
    return id;
}

void CoroutineUtil::StopCoroutine(int id) {
    if (!IsRunning(id)) return;
    Runner& runner = AppStatic<Runner>::Get();
    // Copied out first, as Release erases the record. The Release by the routine's own holder then
    // finds nothing to erase.
    const engine::RoutineId handle = runner.coroutines.at(id);
    runner.Release(id);
    if (runner.host) runner.host->CoroutineStop(handle);
}

bool CoroutineUtil::IsRunning(int id) {
    const Runner* runner = AppStatic<Runner>::Find();
    return runner && runner->coroutines.contains(id);
}

}  // namespace tessaly
