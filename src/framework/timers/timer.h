#pragma once

#include <string_view>
#include <type_traits>
#include <utility>

#include "framework/pools/object_pool.h"
#include "platform/base/delegate.h"

// The kinds of timer behind TimeManager. Each counts in a `Unit`: float for seconds, int for ticks.
namespace tessaly {

class ITimer {
public:
    using Action = Delegate<void()>;

    virtual ~ITimer() = default;

    [[nodiscard]] virtual int ID() const = 0;
    // False once it has completed, been stopped, or had a callback fail.
    [[nodiscard]] virtual bool IsValid() const = 0;
    // False while it is paused, and after it has completed.
    [[nodiscard]] virtual bool IsPlaying() const = 0;
    [[nodiscard]] virtual bool IsUnscale() const = 0;
    virtual void SetIsUnscale(bool value) = 0;

    // What a firing calls, and what the completion calls. Either may be empty.
    [[nodiscard]] virtual const Action& Command() const = 0;
    virtual void SetCommand(Action value) = 0;
    [[nodiscard]] virtual const Action& OnCompleted() const = 0;
    virtual void SetOnCompleted(Action value) = 0;

    // One tick. What a callback throws is logged and makes the timer invalid.
    virtual void Update(float deltaTime) = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Stop() = 0;
};

class TimerBase : public ITimer, public IPoolObject {
public:
    [[nodiscard]] int ID() const override { return id; }
    void SetID(int value) { id = value; }
    [[nodiscard]] bool IsValid() const override { return isValid; }
    [[nodiscard]] bool IsPlaying() const override { return isPlaying; }
    [[nodiscard]] bool IsUnscale() const override { return isUnscale; }
    void SetIsUnscale(bool value) override { isUnscale = value; }
    [[nodiscard]] const Action& Command() const override { return command; }
    void SetCommand(Action value) override { command = std::move(value); }
    [[nodiscard]] const Action& OnCompleted() const override { return onCompleted; }
    void SetOnCompleted(Action value) override { onCompleted = std::move(value); }

    void Update(float deltaTime) final;
    void Pause() override { isPlaying = false; }
    void Resume() override { isPlaying = true; }
    void Stop() override { isValid = false; }
    void Reset() override;

protected:
    struct Kind {
        std::string_view name;
        // Whether the log line for a failed OnCompleted carries the trace.
        bool tracesCompletion;
    };

    template <class Unit>
    static constexpr bool kCountsTicks = std::is_integral_v<Unit>;

    template <class Unit>
    static Unit Step(float deltaTime) {
        return kCountsTicks<Unit> ? Unit{1} : static_cast<Unit>(deltaTime);
    }

    [[nodiscard]] virtual Kind GetKind() const = 0;
    virtual void Tick(float deltaTime) = 0;

    // Runs the command. False when it failed.
    bool Fire();
    void Complete();
    // One tick of a loop that has `loopNum` firings to go, without end below zero. True when the command ran.
    bool RunLoop(int& loopNum, bool hasInterval, bool intervalPassed);

private:
    bool Call(const Action& callback, bool withTrace);

    Action command;
    Action onCompleted;
    int id = 0;
    bool isUnscale = false;
    bool isValid = true;
    bool isPlaying = true;
};

template <class Unit>
class BasicDelayTimer final : public TimerBase {
public:
    void SetData(Unit timerDelay) {
        delay = timerDelay;
        timer = 0;
    }

    // The one firing.
    void Invoke() {
        if (Fire()) Complete();
    }

private:
    [[nodiscard]] Kind GetKind() const override {
        return {kCountsTicks<Unit> ? "DelayFrameTimer" : "DelayTimer", true};
    }

    void Tick(float deltaTime) override {
        if (timer >= delay) Invoke();
        timer += Step<Unit>(deltaTime);
    }

    Unit delay = 0;
    Unit timer = 0;
};

// What is counted beyond an interval carries over to the next.
template <class Unit>
class BasicLoopTimer final : public TimerBase {
public:
    void SetData(int loops, Unit loopInterval) {
        loopNum = loops;
        interval = loopInterval;
        timer = 0;
    }

private:
    [[nodiscard]] Kind GetKind() const override { return {kCountsTicks<Unit> ? "LoopFrameTimer" : "LoopTimer", false}; }

    void Tick(float deltaTime) override {
        if (RunLoop(loopNum, interval > 0, timer >= interval)) timer -= interval;
        timer += Step<Unit>(deltaTime);
    }

    int loopNum = 0;
    Unit interval = 0;
    Unit timer = 0;
};

// Each interval is counted from zero, the first from the tick that ends the delay.
template <class Unit>
class BasicDelayLoopTimer final : public TimerBase {
public:
    void SetData(Unit timerDelay, int loops, Unit loopInterval) {
        delay = timerDelay;
        loopNum = loops;
        interval = loopInterval;
        timer = loopTimer = 0;
    }

private:
    [[nodiscard]] Kind GetKind() const override {
        return {kCountsTicks<Unit> ? "DelayFrameLoopTimer" : "DelayLoopTimer", true};
    }

    void Tick(float deltaTime) override {
        if (timer < delay) {
            timer += Step<Unit>(deltaTime);
            return;
        }
        if (RunLoop(loopNum, interval > 0, loopTimer >= interval)) loopTimer = 0;
        loopTimer += Step<Unit>(deltaTime);
    }

    int loopNum = 0;
    Unit interval = 0;
    Unit loopTimer = 0;
    Unit timer = 0;
    Unit delay = 0;
};

using DelayTimer = BasicDelayTimer<float>;
using DelayFrameTimer = BasicDelayTimer<int>;
using LoopTimer = BasicLoopTimer<float>;
using LoopFrameTimer = BasicLoopTimer<int>;
using DelayLoopTimer = BasicDelayLoopTimer<float>;
using DelayFrameLoopTimer = BasicDelayLoopTimer<int>;

}  // namespace tessaly
