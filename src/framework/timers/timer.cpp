/*
 * Runs the part of a tick that the kinds of timer share. Update hands the tick to the subclass's
 * Tick unless the timer is paused, and Tick comes back through Fire or RunLoop. Callbacks run
 * inside Call, which turns a throw into a log line and an invalid timer.
 */
#include "framework/timers/timer.h"

#include <fmt/core.h>

#include "framework/core/failure.h"
#include "framework/core/log_util.h"

namespace tessaly {

void TimerBase::Update(float deltaTime) {
    if (isPlaying) Tick(deltaTime);
}

void TimerBase::Reset() {
    command = nullptr;
    onCompleted = nullptr;
    isUnscale = false;
    isValid = isPlaying = true;
}

bool TimerBase::Fire() {
    return Call(command, true);
}

void TimerBase::Complete() {
    Call(onCompleted, GetKind().tracesCompletion);
    isValid = isPlaying = false;
}

bool TimerBase::RunLoop(int& loopNum, bool hasInterval, bool intervalPassed) {
    // Meant for a loop started with 0, since the last firing of a counted loop completes in its
    // own tick.
    if (loopNum == 0) {
        Complete();
        return false;
    }
    // Without an interval a counted loop fires on every tick, and an endless one not at all.
    const bool due = hasInterval ? intervalPassed : loopNum > 0;
    if (!due || !Fire()) return false;
    if (loopNum <= 0) return true;
    if (--loopNum == 0) Complete();
    return true;
}

bool TimerBase::Call(const Action& callback, bool withTrace) {
    try {
        if (callback) callback();
        return true;
    } catch (...) {
        const Failure failure = Failure::Current();
        LogUtil::LogError(fmt::format("{} Invoke Error Message : {}{}", GetKind().name, failure.message,
                                      withTrace ? " , StackTrace Info : " + failure.trace : ""));
        isValid = false;
        return false;
    }
}

}  // namespace tessaly
