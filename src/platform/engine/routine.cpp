/*
 * Runs coroutines a stretch at a time, from one wait to the next. Start and Update both pass a
 * task to Run, which calls Advance, and that resumes a routine only when its wait is over. A
 * task's ended flag doubles as the stop signal: Advance reads it through a reference, so a stop
 * from inside takes effect when the routine next suspends. Stop destroys a coroutine only while
 * its task is not executing.
 */
#include "platform/engine/routine.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/clock.h"
#include "platform/engine/guarded.h"

namespace tessaly::engine {

bool Routine::Advance(const bool& stopped) {
    if (!handle) return true;
    promise_type& promise = handle.promise();
    while (!handle.done()) {
        // The innermost routine goes first. Once it has ended, the parent is resumed, and its
        // await_resume rethrows what the nested one threw.
        if (promise.nested.handle && !promise.nested.Advance(stopped)) return false;
        const bool isWaiting = !stopped && promise.awaited && promise.awaited->keepWaiting();
        if (isWaiting || stopped) return false;
        // Both are cleared before the resume, because the resumed body may set them again at its
        // next co_await.
        promise.awaited = nullptr;
        promise.keptAlive.reset();
        handle.resume();
    }
    return true;
}

void Routine::RethrowFailure() const {
    if (handle && handle.promise().failure) std::rethrow_exception(handle.promise().failure);
}

// Made in frame 10 with a count of 1, it ends in frame 11, the first in which keepWaiting is
// false. A count of 0 does not wait.
WaitForFrames::WaitForFrames(int count) : endFrame(Time().FrameCount() + count) {}

bool WaitForFrames::keepWaiting() const {
    return Time().FrameCount() < endFrame;
}

WaitForSeconds::WaitForSeconds(float seconds) : endTime(Time().GameTime() + seconds) {}

bool WaitForSeconds::keepWaiting() const {
    return nextFrame.keepWaiting() || Time().GameTime() < endTime;
}

WaitForRealSeconds::WaitForRealSeconds(float seconds) : endTime(Time().RealTime() + seconds) {}

bool WaitForRealSeconds::keepWaiting() const {
    return nextFrame.keepWaiting() || Time().RealTime() < endTime;
}

// A task that has ended stays in the list until the end of the next update, so the list can be walked by index while
// routines start and stop each other.
struct RoutineScheduler::Task {
    RoutineId id;
    const void* owner;
    Routine routine;
    bool executing = false;
    bool ended = false;
};

RoutineScheduler::RoutineScheduler() = default;

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

RoutineId RoutineScheduler::Start(Routine routine, const void* owner) {
    const RoutineId id{++lastId};
    tasks.push_back(std::make_unique<Task>(id, owner, std::move(routine)));
    Run(*tasks.back());
    return id;
}

void RoutineScheduler::Run(Task& task) {
    // Resuming a coroutine that is already running is undefined, so a call from inside the routine
    // does nothing.
    if (task.ended || task.executing) return;
    task.executing = true;
    try {
        if (task.routine.Advance(task.ended)) {
            task.ended = true;
            task.routine.RethrowFailure();
        }
    } catch (...) {
        task.ended = true;
        LogFailure("a routine");
    }
    task.executing = false;
    // A stop during the run only raised the flag, so the coroutine is released here.
    if (task.ended) Stop(task);
}

void RoutineScheduler::Stop(Task& task) {
    task.ended = true;
    if (!task.executing) task.routine = {};
}

void RoutineScheduler::Stop(RoutineId id) {
    if (Task* task = Find(id)) Stop(*task);
}

void RoutineScheduler::StopAllOf(const void* owner) {
    for (std::size_t i = 0; i < tasks.size(); ++i) {  // NOLINT(modernize-loop-convert): the list may grow
        if (tasks[i]->owner == owner) Stop(*tasks[i]);
    }
}

void RoutineScheduler::StopAll() {
    for (std::size_t i = 0; i < tasks.size(); ++i) Stop(*tasks[i]);  // NOLINT(modernize-loop-convert): as above
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    const Task* task = Find(id);
    return task && !task->ended;
}

RoutineScheduler::Task* RoutineScheduler::Find(RoutineId id) const {
    const auto found = std::ranges::find(tasks, id, &Task::id);
    return found == tasks.end() ? nullptr : found->get();
}

// The count is taken first, because a routine started during the pass has already run to its first
// wait in Start.
void RoutineScheduler::Update() {
    // NOLINTNEXTLINE(modernize-loop-convert): the list may grow meanwhile.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) Run(*tasks[i]);
    std::erase_if(tasks, [](const auto& task) { return task->ended && !task->executing; });
}

}  // namespace tessaly::engine
