/*
 * Drives tweens through a runner whose clock moves only when a test updates it, in frames of a
 * sixtieth or in one large jump. Steps built by the fixture read and write a single float, which
 * shows both where a step began and how far it got. Sequences are checked for timing and order,
 * handles and lifetimes for ending a tween without a completion, and callbacks for changing the
 * runner while it is updating.
 */
#include "platform/tween/tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

#include "platform/base/lifetime.h"
#include "platform/tween/ease.h"
#include "platform/tween/step.h"
#include "support/log_capture.h"

namespace tessaly::tween {
namespace {

class Tweens : public testing::Test {
protected:
    Step MoveTo(float to, float duration) {
        return To([this] { return value; }, [this](float now) { value = now; }, to, duration, Ease::Linear);
    }

    void Frames(int count) {
        while (count-- > 0) runner.Update(1.0f / 60);
    }

    Runner runner;
    float value = 0;
};

TEST(Easing, EveryCurveRunsFromZeroToOneWithoutAJump) {
    // Relies on the enumerators from InSine to InOutBounce being contiguous; a curve outside that
    // range is not checked.
    for (int i = static_cast<int>(Ease::InSine); i <= static_cast<int>(Ease::InOutBounce); ++i) {
        float last = 0;
        for (int step = 0; step <= 1000; ++step) {
            const float now = Evaluate(static_cast<Ease>(i), static_cast<float>(step) / 1000);
            ASSERT_LT(std::abs(now - last), 0.03f) << "easing " << i << " at " << step;
            last = now;
        }
        // Exact on purpose: a curve that ended just short of 1 would leave a value beside its
        // target.
        EXPECT_EQ(last, 1);
    }
}

TEST(Easing, NamesGiveTheirCurves) {
    const struct {
        const char* name;
        // OutQuad gives 1 - 0.5 * 0.5, InQuart 0.5 to the fourth power, and OutBack is already
        // past its target at half time.
        float atHalf;
    } cases[] = {{"Linear", 0.5f}, {"Step", 0}, {"OutQuad", 0.75f}, {"InQuart", 0.0625f}, {"OutBack", 1.0877f}};
    for (const auto& [name, atHalf] : cases) EXPECT_NEAR(Evaluate(ParseEase(name).value(), 0.5f), atHalf, 1e-4) << name;
    EXPECT_FALSE(ParseEase("Wobble"));
}

TEST_F(Tweens, ASequenceWaitsItsDelayAndStartsEachStepWhereTheLastEnded) {
    int completions = 0;
    runner.Start(MoveTo(10, 0.5f)).AppendInterval(1).Append(MoveTo(30, 1)).SetDelay(0.5f).OnComplete([&] {
        EXPECT_EQ(value, 30);
        ++completions;
    });
    // Values at each half second: the delay ends, the first move ends, the interval takes two, and
    // the second move is halfway from 10 to 30. Had its start been read when it was appended, it
    // would show 15 here.
    for (const float expected : {0.0f, 10.0f, 10.0f, 10.0f, 20.0f}) {
        Frames(30);
        EXPECT_NEAR(value, expected, 1e-3);
    }
    // The whole takes 0.5 + 0.5 + 1 + 1 = 3 seconds, so completion belongs to frame 180, whatever
    // rounding the sixtieths add up to.
    Frames(29);
    EXPECT_EQ(completions, 0);
    Frames(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(runner.ActiveCount(), 0);
}

TEST_F(Tweens, OneLongFrameRunsEverythingInOrderOfTime) {
    std::vector<float> seen;
    // Inserted out of order on purpose. The callback at 1.5 has to see the first move finished and
    // the second not begun, even though all three fall into one update.
    runner.Sequence()
        .Insert(2, MoveTo(7, 1))
        .InsertCallback(1.5f, [&] { seen.push_back(value); })
        .Insert(0, MoveTo(3, 1));
    runner.Update(10);
    EXPECT_EQ(seen, std::vector{3.0f});
    EXPECT_EQ(value, 7);
}

TEST_F(Tweens, CountsWholeNumbersBeyondTheReachOfAFloat) {
    int shown = 0;
    // Near a hundred million neighbouring floats lie 8 apart, so a value passed through a float
    // could not show the number in the middle.
    runner.Start(Value(
        100'000'001, 100'000'003, 1, [&](int now) { shown = now; }, Ease::Linear));
    runner.Update(0.5f);
    EXPECT_EQ(shown, 100'000'002);
}

TEST_F(Tweens, EndsSilentlyWhenKilledOrWhenItsOwnerOrTargetIsGone) {
    Lifetime owner;
    Lifetime target;
    Tween tween;
    const std::function<void()> endings[] = {[&] { tween.Kill(); }, [&] { owner.Renew(); }, [&] { target.Renew(); },
                                             [&] { runner.KillOf(&target); }, [&] { runner.KillAll(); }};
    for (const auto& end : endings) {
        value = 0;
        Step step = MoveTo(10, 1);
        // Watched anew in every round, because an earlier ending has renewed the target.
        step.target = {&target, target.Watch()};
        tween = runner.Start(owner, step).OnComplete([] { ADD_FAILURE(); });
        runner.Update(0.5f);
        end();
        EXPECT_FALSE(tween.IsActive());
        runner.Update(1);
        // The value stays where half the time had brought it: ending neither jumps to the target
        // nor goes back.
        EXPECT_NEAR(value, 5, 1e-3);
    }
}

TEST_F(Tweens, AnOldHandleCannotTouchTheTweenThatReusesItsTimeline) {
    const Tween old = runner.Start(MoveTo(1, 0.1f));
    runner.Update(1);
    const Tween next = runner.Start(MoveTo(2, 1));
    // The first tween has finished, so its handle must no longer match, even if the new tween has
    // taken over the same timeline.
    old.Kill();
    EXPECT_TRUE(next.IsActive());
}

TEST_F(Tweens, CallbacksMayStartKillAndThrow) {
    const LogCapture log;
    Tween self = runner.Sequence();
    self.AppendCallback([&] {
            self.Kill();
            // Adds many tweens in the middle of an update. They must not disturb the running pass,
            // and they first move in the next update, which is why the value is still 0 after this
            // one.
            for (int i = 0; i < 20; ++i) runner.Start(MoveTo(4, 1));
        })
        .AppendCallback([] { ADD_FAILURE(); });
    runner.Sequence().AppendCallback([] { throw std::runtime_error("broken"); });
    runner.Update(1);
    EXPECT_EQ(value, 0);
    runner.Update(1);
    EXPECT_EQ(value, 4);
    // The exception is logged once and does not leave Update, so the other tweens carry on.
    EXPECT_EQ(log.Count("broken"), 1);
}

}  // namespace
}  // namespace tessaly::tween
