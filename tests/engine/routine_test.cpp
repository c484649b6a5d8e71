/*
 * Checks how coroutines are started, resumed once a frame, nested, stopped and failed. The
 * fixture's routines leave marks in a shared string, and each test steps the engine and compares
 * that string, so a mark shows in which frame a piece of code ran. Start runs a routine up to its
 * first wait before returning.
 */
#include "platform/engine/routine.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/clock.h"
#include "platform/engine/engine.h"
#include "support/log_capture.h"

namespace tessaly::engine {
namespace {

class RoutineTest : public testing::Test {
protected:
    // Adds its mark when the coroutine's locals are destroyed, which shows that stopping a routine
    // unwinds it.
    struct Farewell {
        std::string& trace;
        ~Farewell() { trace += "~"; }
    };

    // The mark is taken by value so that it lives in the coroutine's own frame; a reference to a
    // temporary would dangle after the first wait. With zero times it ends without waiting.
    Routine Count(std::string mark, int times) {
        for (int i = 0; i < times; ++i) {
            trace += mark;
            co_await NextFrame();
        }
    }

    Routine Nest() {
        const Farewell farewell{trace};
        co_await Count("-", 0);
        co_await Count("a", 2);
        trace += "b";
    }

    template <class Wait>
    Routine Await(Wait wait) {
        co_await wait;
        trace += "done";
    }

    Routine StopSelf() {
        const Farewell farewell{trace};
        // The wait is needed because id is assigned only after Start returns, and the first step
        // runs inside Start.
        co_await NextFrame();
        Routines().Stop(id);
        // Stopping itself does not cut the current step short: "on" is still added, and the
        // routine ends at the next co_await, before Count leaves a mark.
        trace += "on";
        co_await Count("never", 1);
    }

    Routine Throw() {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }

    Routine Catch() {
        try {
            co_await Throw();
        } catch (const std::runtime_error& error) {
            trace += error.what();
        }
    }

    Routine Spawn() {
        co_await NextFrame();
        for (int i = 0; i < 50; ++i) Routines().Start(Count("x", 2));
    }

    int FramesUntilDone() {
        int frames = 0;
        // Clears the trace first, so call it after Start and while the routine is still waiting.
        // The limit of 1000 keeps a routine that never ends from hanging the test.
        for (trace.clear(); trace.empty() && frames < 1000; ++frames) engine.Step();
        return frames;
    }

    std::string trace;
    RoutineId id{};
    LogCapture log;
    Engine engine;
};

TEST_F(RoutineTest, RunsItsFirstStepAtOnceAndNestedOnesToTheirEnd) {
    id = Routines().Start(Nest());
    EXPECT_EQ(trace, "a");
    engine.Step();
    EXPECT_EQ(trace, "aa");
    EXPECT_TRUE(Routines().IsRunning(id));
    engine.Step();
    EXPECT_EQ(trace, "aab~");
    EXPECT_FALSE(Routines().IsRunning(id));
}

TEST_F(RoutineTest, WaitsOnScaledOrRealTime) {
    Time().SetTimeScale(0.5F);
    Routines().Start(Await(WaitForSeconds(0.5F)));
    // At half speed, 0.5 game seconds take one real second, or 60 frames; 0.5 real seconds take
    // 30. A wait of zero still costs one frame.
    EXPECT_EQ(FramesUntilDone(), 60);
    Routines().Start(Await(WaitForRealSeconds(0.5F)));
    EXPECT_EQ(FramesUntilDone(), 30);
    Routines().Start(Await(WaitForSeconds(0)));
    EXPECT_EQ(FramesUntilDone(), 1);
}

TEST_F(RoutineTest, ResumesOnTheFirstPollAfterItsInstructionIsMet) {
    bool ready = false;
    Routines().Start(Await(std::make_shared<WaitUntil>([&] { return ready; })));
    engine.StepFrames(3);
    ready = true;
    EXPECT_EQ(trace, "");
    EXPECT_EQ(FramesUntilDone(), 1);
}

TEST_F(RoutineTest, StoppingUnwindsItAndIsSafeFromInside) {
    Routines().Stop(Routines().Start(Nest()));
    id = Routines().Start(StopSelf());
    engine.StepFrames(3);
    // The routine has already ended, and stopping its old id changes nothing.
    Routines().Stop(id);
    EXPECT_EQ(trace, "a~on~");
}

TEST_F(RoutineTest, AFailureReachesTheParentOrElseTheLog) {
    id = Routines().Start(Throw());
    Routines().Start(Catch());
    engine.StepFrames(2);
    EXPECT_EQ(trace, "broken");
    // One entry only: the exception caught by the awaiting parent is not logged.
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"a routine failed: broken"});
    EXPECT_FALSE(Routines().IsRunning(id));
}

TEST_F(RoutineTest, ThoseStartedInAFrameWaitForTheNext) {
    Routines().Start(Spawn());
    engine.Step();
    // Each new routine has left its first mark from within Start and is not resumed again in the
    // same frame, which would give 100 here.
    EXPECT_EQ(trace.size(), 50U);
    engine.Step();
    EXPECT_EQ(trace.size(), 100U);
}

}  // namespace
}  // namespace tessaly::engine
