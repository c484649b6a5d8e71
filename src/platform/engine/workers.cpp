/*
 * Runs background jobs on up to three threads and holds posted jobs until RunPostedJobs is called.
 * One mutex guards the shared state, and one condition variable signals new work, finished work
 * and closing alike. Jobs run with the mutex released, so they may queue or post further jobs.
 */
#include "platform/engine/workers.h"

#include <SDL_thread.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/engine/guarded.h"

namespace tessaly::engine {
namespace {

constexpr std::size_t kMostThreads = 3;

}  // namespace

struct WorkerPool::Impl {
    void Work() {
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [this] { return closing || !queued.empty(); });
            // Only closing leads here, so whatever is still queued runs before the thread ends.
            if (queued.empty()) {
                // What SDL keeps for this thread, such as the text of its last error, which a failed decoding sets.
                SDL_TLSCleanup();
                return;
            }
            Job job = std::exchange(queued.front(), nullptr);
            queued.pop_front();

            lock.unlock();
            Guarded("a background job", job);
            // Drops the job's captures outside the mutex and before the job counts as finished, so
            // they are gone when WaitUntilIdle returns.
            job = nullptr;
            lock.lock();

            --unfinished;
            changed.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Job> queued;
    std::vector<Job> posted;
    std::size_t unfinished = 0;
    bool closing = false;
    std::vector<std::thread> threads;  // Started as they are needed.
};

WorkerPool::WorkerPool() : impl(std::make_unique<Impl>()) {}

WorkerPool::~WorkerPool() {
    WaitUntilIdle();
    {
        const std::scoped_lock lock(impl->mutex);
        impl->closing = true;
    }
    impl->changed.notify_all();
    for (std::thread& thread : impl->threads) thread.join();
}

void WorkerPool::Run(Job job) {
    const std::scoped_lock lock(impl->mutex);
    impl->queued.push_back(std::move(job));
    // Running jobs count too: with one thread busy, a second job makes 2 > 1 and starts another,
    // while a fourth finds three threads and waits in the queue.
    if (++impl->unfinished > impl->threads.size() && impl->threads.size() < kMostThreads) {
        impl->threads.emplace_back(&Impl::Work, impl.get());
    }
    impl->changed.notify_all();
}

void WorkerPool::PostToMainThread(Job job) {
    const std::scoped_lock lock(impl->mutex);
    impl->posted.push_back(std::move(job));
}

void WorkerPool::WaitUntilIdle() {
    std::unique_lock lock(impl->mutex);
    impl->changed.wait(lock, [this] { return impl->unfinished == 0; });
}

void WorkerPool::RunPostedJobs() {
    std::vector<Job> jobs;
    {
        const std::scoped_lock lock(impl->mutex);
        // What these jobs post lands in the emptied list and waits for the next call.
        jobs.swap(impl->posted);
    }
    for (const Job& job : jobs) Guarded("a posted job", job);
}

}  // namespace tessaly::engine
