#pragma once

#include "platform/base/delegate.h"

namespace tessaly {

// The phase of a frame in which a timer ticks. `Max` is their number.
enum class TimerUpdateType { Update, FixedUpdate, LateUpdate, Max };

// Calls a command after a delay or at an interval. The type of the numbers picks the unit: a float counts seconds and
// an int counts frames, so write 5.0F for five seconds.
//
// Every Start answers the timer's id, which is never 0. A callback may start or stop any timer; one that throws is
// logged and ends its own. A timer holds on to its callbacks until it ends, so guard those that may outlive their
// owner. Main thread only.
class TimeManager {
public:
    using Action = Delegate<void()>;
    using Phase = TimerUpdateType;

    // As a `loopNum`: until it is stopped.
    static constexpr int kForever = -1;

    TimeManager() = delete;

    // Once, on the first tick that finds the delay counted: N frames fire on tick N + 1.
    static int Start(float delay, Action command, Action onCompleted = {}, Phase updateType = Phase::Update,
                     bool isUnscale = false);
    static int Start(int delay, Action command, Action onCompleted = {}, Phase updateType = Phase::Update,
                     bool isUnscale = false);

    // `loopNum` times, the first one interval after the start. Lateness is made up for in the next interval.
    static int Start(int loopNum, float interval, Action command, Action onCompleted = {},
                     Phase updateType = Phase::Update, bool isUnscale = false);
    static int Start(int loopNum, int interval, Action command, Action onCompleted = {},
                     Phase updateType = Phase::Update, bool isUnscale = false);

    // The same after a delay, except that each interval is counted afresh.
    static int Start(float delay, int loopNum, float interval, Action command, Action onCompleted = {},
                     Phase updateType = Phase::Update, bool isUnscale = false);
    static int Start(int delay, int loopNum, int interval, Action command, Action onCompleted = {},
                     Phase updateType = Phase::Update, bool isUnscale = false);

    // Stays true, after the timer has ended or been stopped, until the next pass of its phase.
    [[nodiscard]] static bool IsUpdate(int id);

    // These ignore an unknown id.
    static void Pause(int id);
    static void Resume(int id);
    static void Stop(int id);
};

}  // namespace tessaly
