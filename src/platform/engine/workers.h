#pragma once

#include <functional>
#include <memory>

namespace tessaly::engine {

// Background threads, and the way back from them to the main thread. What a job throws is logged.
class WorkerPool {
public:
    using Job = std::function<void()>;

    WorkerPool();
    // Finishes every background job first. Jobs still waiting for the main thread are dropped.
    ~WorkerPool();

    // Runs the job on a background thread. Jobs start in order but may overlap. Callable from any thread.
    void Run(Job job);
    // Runs the job on the main thread, at the start of the next frame. Callable from any thread.
    void PostToMainThread(Job job);
    // Blocks until no background job is queued or running.
    void WaitUntilIdle();

    // The engine's frame loop calls this.
    void RunPostedJobs();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

// The current engine's pool.
[[nodiscard]] WorkerPool& Workers();

}  // namespace tessaly::engine
