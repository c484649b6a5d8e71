/*
 * Tests the timers, the id pool and the coroutine helpers. The timer tests call App's update
 * functions by hand with fixed deltas and collect letters in a string, so its order is the order
 * of firing. TimeManager is used through static functions, so App::Reset after each of these tests
 * keeps timers from reaching the next. The coroutine tests use the framework fixture, where a Step
 * moves the routines on by one frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/app.h"
#include "framework/timers/coroutine_util.h"
#include "framework/timers/coroutine_value.h"
#include "framework/timers/id_pool.h"
#include "framework/timers/time_manager.h"
#include "platform/engine/routine.h"
#include "support/framework_fixture.h"
#include "support/log_capture.h"

namespace tessaly {
namespace {

using Action = TimeManager::Action;

class Timers : public testing::Test {
protected:
    void TearDown() override { App::Reset(); }

    static void Tick(int count = 1) {
        // The first delta feeds the scaled clock and the second the unscaled one, which therefore
        // runs twice as fast here.
        for (int i = 0; i < count; ++i) App::Update(0.5F, 1);
    }

    LogCapture log;
    std::string story;
    const Action fire = [this] { story += "F"; };
    const Action complete = [this] { story += "C"; };
    const Action fail = [] { throw std::runtime_error("boom"); };
};

TEST_F(Timers, EachKindFiresOnItsTicks) {
    // An int wait counts ticks and a float wait counts seconds, so the literal's type picks the
    // kind of timer. Two numbers are loops and interval; three are delay, loops and interval. A
    // loop count of -1 means endless.
    const auto start = [this](auto... numbers) {
        return [this, numbers...] { TimeManager::Start(numbers..., fire, complete); };
    };
    // Seven ticks of half a second, each ending in a dot.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {start(0.0F), "FC......."},
        {start(-1), "FC......."},
        {start(1.0F), "..FC....."},
        {start(3), "...FC...."},
        {start(0, 1.0F), "C......."},
        {start(2, 1.0F), "..F..FC..."},
        {start(3, 0), "F.F.FC....."},
        {start(-1, 0), "......."},
        {start(-1, 3), "...F...F."},
        {start(-1, 0.75F), "..F.F..F.F."},
        {start(0.0F, -1, 0.75F), "..F..F..F."},
        {start(1.0F, 2, 0.0F), "..F.FC...."},
        {start(1, 2, 2), "...F..FC.."},
    };
    for (const auto& [begin, expected] : cases) {
        story.clear();
        begin();
        for (int tick = 0; tick < 7; ++tick, story += ".") Tick();
        EXPECT_EQ(story, expected);
        // Endless timers would otherwise go on firing into the story of the next case.
        App::Reset();
    }
}

TEST_F(Timers, TickInTheirOwnPhaseAndOnTheirOwnClock) {
    TimeManager::Start(
        0, [this] { story += "fixed "; }, {}, TimerUpdateType::FixedUpdate);
    TimeManager::Start(
        0, [this] { story += "late "; }, {}, TimerUpdateType::LateUpdate);
    TimeManager::Start(1.0F, [this] { story += "scaled "; });
    TimeManager::Start(
        1.0F, [this] { story += "unscaled "; }, {}, TimerUpdateType::Update, true);
    // The unscaled timer is due at the second tick and the scaled one at the third, although the
    // scaled one was started first.
    Tick(3);
    // The other two have waited through three updates and fire when their own phase runs, hence
    // late before fixed.
    App::LateUpdate(0, 0);
    App::FixedUpdate(0, 0);
    EXPECT_EQ(story, "unscaled scaled late fixed ");
}

TEST_F(Timers, APausedOneCountsNothingAndAStoppedOneGoesAtTheNextPass) {
    const int id = TimeManager::Start(TimeManager::kForever, 1, fire, complete);
    TimeManager::Pause(id);
    Tick(5);
    TimeManager::Resume(id);
    // The first of these ticks counts as zero and the second fires, which gives the single F; the
    // five paused ticks added nothing.
    Tick(2);
    TimeManager::Pause(id);
    // A stop takes effect at the next pass, even on a paused timer, so IsUpdate holds until then.
    // A stopped timer does not call complete.
    TimeManager::Stop(id);
    EXPECT_TRUE(TimeManager::IsUpdate(id));
    Tick();
    EXPECT_FALSE(TimeManager::IsUpdate(id));
    EXPECT_EQ(story, "F");

    // The next one reuses the object, and inherits nothing from it.
    EXPECT_NE(TimeManager::Start(1, 1, std::function<void()>(), complete), id);
    // The old id must not reach the reused object: this stop does nothing, and the new timer
    // completes on its second tick.
    TimeManager::Stop(id);
    Tick();
    EXPECT_EQ(story, "F");
    Tick();
    EXPECT_EQ(story, "FC");
}

TEST_F(Timers, OneStartedByACallbackTicksInTheSamePass) {
    // The callback adds a timer while the pass is running; with nothing to wait for, it fires in
    // that same pass.
    TimeManager::Start(0, [this] { TimeManager::Start(0, fire); });
    Tick();
    EXPECT_EQ(story, "F");
}

TEST_F(Timers, AFailingCallbackEndsOnlyItsOwnTimer) {
    TimeManager::Start(0.0F, fail, complete);
    // Three loops are asked for but the error is logged once, because the failure ends the timer,
    // and it does so without calling complete.
    TimeManager::Start(0, 3, 0, fail, complete);
    TimeManager::Start(1, 0.0F, fire, fail);
    Tick(3);
    EXPECT_EQ(story, "F");
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{
                  "DelayTimer Invoke Error Message : boom , StackTrace Info : std::runtime_error",
                  "DelayFrameLoopTimer Invoke Error Message : boom , StackTrace Info : std::runtime_error",
                  "LoopTimer Invoke Error Message : boom"}));
}

TEST(IDPool, ReusesAnIdOnlyAfterWrapping) {
    constexpr int kStart = std::numeric_limits<int>::max() - 3;
    IDPool pool(kStart);
    EXPECT_EQ(pool.Get(), kStart);
    EXPECT_EQ(pool.Get(), kStart + 1);
    pool.Recycle(kStart + 1);
    EXPECT_EQ(pool.Get(), kStart + 2);
    // The fourth Get has wrapped to the start. It passes over kStart, still in use, and gives the
    // recycled kStart + 1; the largest int itself was not handed out.
    EXPECT_EQ(pool.Get(), kStart + 1);
}

using Routines = FrameworkFixture;

// Adds one at the start and one after each awaited frame, so two frames give three. The counter is
// passed by pointer and must outlive the routine.
engine::Routine Count(int* steps, int frames, bool thenFail = false) {
    for (++*steps; frames > 0; --frames, ++*steps) co_await engine::NextFrame();
    if (thenFail) throw std::runtime_error("boom");
}

TEST_F(Routines, AreReleasedHoweverTheyEnd) {
    int instant = 0, finishing = 0, failing = 0, stopped = 0;
    // The routine ends inside StartCoroutine; it still gets an id, but that id is no longer
    // running on return.
    EXPECT_EQ(CoroutineUtil::StartCoroutine(Count(&instant, 0)), 1);
    EXPECT_FALSE(CoroutineUtil::IsRunning(1));
    const int ids[] = {CoroutineUtil::StartCoroutine(Count(&finishing, 2)),
                       CoroutineUtil::StartCoroutine(Count(&failing, 2, true)),
                       CoroutineUtil::StartCoroutine(Count(&stopped, 9))};
    Step();
    for (const int id : ids) EXPECT_TRUE(CoroutineUtil::IsRunning(id));
    // Stopping an id twice, one that has ended or one that was never given must do nothing.
    for (const int id : {ids[2], ids[2], 1, 99}) CoroutineUtil::StopCoroutine(id);
    Step(3);

    for (const int id : ids) EXPECT_FALSE(CoroutineUtil::IsRunning(id));
    // The stopped routine counted once at its start and once in the single Step before it was
    // stopped.
    EXPECT_EQ((std::vector{instant, finishing, failing, stopped}), (std::vector{1, 3, 3, 2}));
    EXPECT_EQ(log.Count("boom"), 1);
}

engine::Routine Collect(std::vector<int>* results) {
    const auto answer = CoroutineTaskExtension::StartNew([] { return 42; });
    const auto failed = CoroutineTaskExtension::StartNew([]() -> int { throw std::runtime_error("boom"); });
    // Work without a result yields the same value type as the other two, so all three fit in one
    // list.
    const auto plain = CoroutineTaskExtension::StartNew([] {});
    for (const auto& value : {answer, failed, plain}) {
        co_await value;
        results->push_back(value->Value());
    }
}

TEST_F(Routines, BackgroundWorkCompletesItsValueEvenWhenItFails) {
    std::vector<int> results;
    const int id = CoroutineUtil::StartCoroutine(Collect(&results));
    ASSERT_TRUE(StepUntil([id] { return !CoroutineUtil::IsRunning(id); }));
    // Failed work gives 0, just like work without a result; the log tells them apart. A value left
    // incomplete would keep the routine waiting, and the StepUntil above would fail.
    EXPECT_EQ(results, (std::vector{42, 0, 0}));
    EXPECT_EQ(log.Count("boom"), 1);
}

}  // namespace
}  // namespace tessaly
