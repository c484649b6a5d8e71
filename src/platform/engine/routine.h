#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tessaly::engine {

// Something that a routine can wait for. It is asked when the wait begins and then once in every frame, so a routine
// goes straight past an instruction that is already satisfied.
class YieldInstruction {
public:
    virtual ~YieldInstruction() = default;
    [[nodiscard]] virtual bool keepWaiting() const = 0;
};

// A function that runs over several frames:
//
//     Routine Deal(int count) {
//         co_await NextFrame();
//         co_await WaitForSeconds(0.5F);
//         co_await request;        // a YieldInstruction, or a shared_ptr to one
//         co_await Flip(count);    // another routine, run to its end; what it throws arrives here
//     }
//     const RoutineId id = Routines().Start(Deal(3));
//
// Nothing runs until it is started or awaited. It outlives the call that made it, so it takes its arguments by value
// and is never a lambda with captures. Inside a `co_await` expression g++ 12 destroys by-value lambda captures and
// braced aggregates twice: give those a name on the line before.
class [[nodiscard]] Routine {
public:
    class promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Routine() {
        if (handle) handle.destroy();
    }

private:
    friend class RoutineScheduler;

    explicit Routine(std::coroutine_handle<promise_type> frame) : handle(frame) {}

    // Runs until the routine has to wait or `stopped` is raised. True once it has ended.
    bool Advance(const bool& stopped);
    void RethrowFailure() const;

    std::coroutine_handle<promise_type> handle;
};

class Routine::promise_type {
    struct NestedAwaiter : std::suspend_always {
        promise_type* parent;
        void await_resume() const { std::exchange(parent->nested, {}).RethrowFailure(); }
    };

public:
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    static std::suspend_always initial_suspend() noexcept { return {}; }
    static std::suspend_always final_suspend() noexcept { return {}; }
    static void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(const YieldInstruction& instruction) {
        awaited = &instruction;
        return {};
    }
    template <std::derived_from<YieldInstruction> T>
    std::suspend_always await_transform(const std::shared_ptr<T>& instruction) {
        keptAlive = instruction;
        awaited = instruction.get();
        return {};
    }
    NestedAwaiter await_transform(Routine&& routine) {
        nested = std::move(routine);
        return {{}, this};
    }

private:
    friend class Routine;

    const YieldInstruction* awaited = nullptr;
    std::shared_ptr<const YieldInstruction> keptAlive;
    Routine nested;
    std::exception_ptr failure;
};

class WaitForFrames : public YieldInstruction {
public:
    explicit WaitForFrames(int count);
    [[nodiscard]] bool keepWaiting() const override;

private:
    std::int64_t endFrame;
};

class NextFrame final : public WaitForFrames {
public:
    NextFrame() : WaitForFrames(1) {}
};

// Waits on scaled frame time, and at least until the next frame.
class WaitForSeconds final : public YieldInstruction {
public:
    explicit WaitForSeconds(float seconds);
    [[nodiscard]] bool keepWaiting() const override;

private:
    NextFrame nextFrame;
    double endTime;
};

// Waits on the real-time clock, and at least until the next frame.
class WaitForRealSeconds final : public YieldInstruction {
public:
    explicit WaitForRealSeconds(float seconds);
    [[nodiscard]] bool keepWaiting() const override;

private:
    NextFrame nextFrame;
    double endTime;
};

class WaitUntil final : public YieldInstruction {
public:
    explicit WaitUntil(std::function<bool()> isMet) : condition(std::move(isMet)) {}
    [[nodiscard]] bool keepWaiting() const override { return !condition(); }

private:
    std::function<bool()> condition;
};

// Names a started routine. An id is never used twice by one engine.
enum class RoutineId : std::uint64_t { None = 0 };

// Resumes the started routines once in a frame, oldest first, after the components' frame callbacks. A routine that
// throws is logged and released. However a routine ends, its local variables are destroyed.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();

    // Runs the routine up to its first wait before it returns. `owner` is only a tag for `StopAllOf`.
    RoutineId Start(Routine routine, const void* owner = nullptr);
    // Ignores a routine that has ended. One that is stopped from inside runs on to its next `co_await`.
    void Stop(RoutineId id);
    void StopAllOf(const void* owner);
    void StopAll();
    [[nodiscard]] bool IsRunning(RoutineId id) const;

    // The engine's frame loop calls this.
    void Update();

private:
    struct Task;

    static void Run(Task& task);
    static void Stop(Task& task);
    [[nodiscard]] Task* Find(RoutineId id) const;

    std::vector<std::unique_ptr<Task>> tasks;
    std::uint64_t lastId = 0;
};

// The current engine's scheduler.
[[nodiscard]] RoutineScheduler& Routines();

}  // namespace tessaly::engine
