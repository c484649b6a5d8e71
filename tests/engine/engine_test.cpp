/*
 * Drives real engines frame by frame and checks callback order, clocks, random draws, the data
 * folder's lock, the workers and the scene tree. Tracer components append a word per callback to a
 * string the test owns, so one comparison proves both order and count. MainWorld, Time, Rng and
 * Workers serve the engine that is alive, so one must be built before they are called. A traced
 * string has to outlive its component, which still writes to it when destroyed.
 */
#include "platform/engine/engine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>

#include "platform/engine/clock.h"
#include "platform/engine/component.h"
#include "platform/engine/data_folder.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/workers.h"
#include "platform/engine/world.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace tessaly::engine {
namespace {

class Tracer : public Component {
public:
    explicit Tracer(std::string* into) : trace(into) {}

    // Runs before the word is added, so whatever it causes comes first in the trace, and an
    // exception from it leaves "frame " out.
    std::function<void()> inFrame;

private:
    void OnCreate() override { *trace += "create "; }
    void OnStart() override { *trace += "start "; }
    void OnFixedStep() override { *trace += "fixed "; }
    void OnFrame() override {
        if (inFrame) inFrame();
        *trace += "frame ";
    }
    void OnLateFrame() override { *trace += "late "; }
    void OnPause(bool paused) override { *trace += paused ? "pause " : "resume "; }
    void OnQuit() override { *trace += "quit "; }
    void OnMessage(std::string_view method, std::string_view text) override { trace->append(method).append(text); }
    void OnDestroy() override { *trace += "destroy "; }

    std::string* trace;
};

Tracer& AddTracer(std::string& trace, SceneObject* parent = nullptr) {
    return MainWorld().Create("Traced", parent).AddComponent<Tracer>(&trace);
}

TEST(Engine, TakesAComponentThroughItsLifeAndPausesBeforeItQuits) {
    // Lives outside the inner scope because the engine's end still adds "pause quit destroy " to
    // it.
    std::string trace;
    {
        Engine engine;
        AddTracer(trace);
        engine.StepFrames(2);
        engine.SetPaused(true);
        // Pausing twice reports one "pause ", and the Step taken while paused adds no word at all.
        engine.SetPaused(true);
        engine.Step();
        engine.SetPaused(false);
    }
    // The first frame has no fixed step; the second has one.
    EXPECT_EQ(trace, "create start frame late fixed frame late pause resume pause quit destroy ");
    EXPECT_FALSE(Engine::Exists());
    EXPECT_THROW(std::ignore = Time(), std::logic_error);
}

TEST(Engine, RunEndsAfterTheFrameThatAskedForIt) {
    std::string trace;
    Engine engine;
    AddTracer(trace).inFrame = [&] { engine.RequestQuit(); };
    engine.Run();
    // The quit is asked for inside OnFrame, so the frame still finishes with "late " before the
    // components are paused and told to quit. There is no "destroy " yet, as the engine is still
    // alive.
    EXPECT_TRUE(trace.ends_with("frame late pause quit ")) << trace;
}

TEST(Engine, AQuitBeforeTheFirstFrameStillReachesTheComponents) {
    std::string trace;
    Engine engine;
    AddTracer(trace);
    // The request is pending before Run begins, yet one whole frame passes, so a component is
    // started before it hears of the quit.
    engine.RequestQuit();
    engine.Run();
    EXPECT_EQ(trace, "create start frame late pause quit ");
}

TEST(Engine, SteppedClocksMoveOnlyWhenTold) {
    Engine engine({.startUnixMs = 1'000'000});
    engine.StepSeconds(2);
    // Skip moves real and Unix time but neither game time nor the frame count. Two seconds are 120
    // frames at 60 a second; real time is then 2 + 3600 = 3602 seconds, which is 3,602,000 ms on
    // top of the start.
    Time().Skip(3600);
    EXPECT_EQ(Time().FrameCount(), 120);
    EXPECT_NEAR(Time().GameTime(), 2, 1e-5);
    EXPECT_NEAR(Time().RealTime(), 3602, 1e-5);
    EXPECT_EQ(Time().UnixTimeMs(), 1'000'000 + 3'602'000);
    // A frame of ten seconds is cut down to the longest one the clock allows.
    engine.Step(10);
    EXPECT_EQ(Time().DeltaTime(), Clock::kLongestFrame);
}

TEST(Engine, ASeedRepeatsTheDraws) {
    const auto firstDraw = [](std::uint64_t seed) {
        // Each draw has an engine of its own, gone before the next is built, so no generator state
        // carries over.
        const Engine engine({.seed = seed});
        return Rng().Next();
    };
    EXPECT_EQ(firstDraw(7), firstDraw(7));
    EXPECT_NE(firstDraw(7), firstDraw(8));
}

TEST(DataFolder, IsHeldByOneAtATimeUntilItsHolderEnds) {
    const TempDir data;
    const EngineOptions options{.dataDir = data / "saves"};
    {
        const DataFolder first(options);
        try {
            const DataFolder second(options);
            ADD_FAILURE() << "a second holder came in";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), "the data folder " + data / "saves" + " is in use by another copy");
        }
    }
    // The first holder ended with the scope above, so the same folder can be taken again.
    const DataFolder again(options);
    EXPECT_EQ(again.Path(), data / "saves");
}

TEST(Workers, RunOffTheMainThreadAndComeBackInTheNextFrame) {
    const LogCapture log;
    Engine engine;
    const auto mainThread = std::this_thread::get_id();
    // Atomic because several jobs may add to it at once; the other counter is a plain int, changed
    // by callbacks that are expected on the main thread alone.
    std::atomic<int> inBackground = 0;
    int onMainThread = 0;
    // The failing job goes first to show that its exception is logged once and the hundred jobs
    // after it still run.
    Workers().Run([] { throw std::runtime_error("broken"); });
    for (int i = 0; i < 100; ++i) {
        Workers().Run([&] {
            inBackground += std::this_thread::get_id() != mainThread;
            Workers().PostToMainThread([&] { onMainThread += std::this_thread::get_id() == mainThread; });
        });
    }
    // Waits for the jobs but not for what they posted: those callbacks stay queued until Step,
    // hence 0 before it and 100 after.
    Workers().WaitUntilIdle();
    EXPECT_EQ(inBackground, 100);
    EXPECT_EQ(onMainThread, 0);
    engine.Step();
    EXPECT_EQ(onMainThread, 100);
    EXPECT_EQ(log.Count("broken"), 1);
}

// The engine is declared last and so destroyed first, while the trace and log its components may
// still write to exist.
class WorldTest : public testing::Test {
protected:
    std::string trace;
    LogCapture log;
    Engine engine;
};

TEST_F(WorldTest, AnInactiveParentHoldsItsChildren) {
    SceneObject& holder = MainWorld().Create("Holder");
    holder.SetActive(false);
    Tracer& tracer = AddTracer(trace, &holder);
    engine.Step();
    EXPECT_EQ(trace, "create ");
    // Leaving the inactive parent is enough to let the tracer start in the next frame. "create "
    // came earlier, since creation does not wait for the object to be active.
    tracer.Owner().SetParent(nullptr);
    engine.Step();
    EXPECT_EQ(trace, "create start fixed frame late ");
}

TEST_F(WorldTest, DestructionWaitsForTheEndOfTheFrameUnlessItIsImmediate) {
    SceneObject& parent = MainWorld().Create("Parent");
    const Ref<Tracer> later = &AddTracer(trace, &parent);
    std::string otherTrace;
    Tracer& atOnce = AddTracer(otherTrace);
    // OnDestroy runs in the middle of OnFrame, which then goes on to read its members and add
    // "frame ". The component's memory must therefore last until the callback returns, though no
    // "late " follows.
    atOnce.inFrame = [&] { atOnce.Owner().DestroyNow(); };
    parent.Destroy();
    // Asking twice still gives a single "destroy ". The child goes with its parent, but only after
    // a full frame, so the reference holds until then.
    parent.Destroy();
    EXPECT_TRUE(later);

    engine.StepFrames(2);
    EXPECT_FALSE(later);
    EXPECT_EQ(trace, "create start frame late destroy ");
    EXPECT_EQ(otherTrace, "create start destroy frame ");
    EXPECT_TRUE(MainWorld().TopObjects().empty());
}

// Never finishes by itself, so it can end only by being stopped.
Routine Forever() {
    while (true) co_await NextFrame();
}

TEST_F(WorldTest, AComponentTakesItsRoutinesWithIt) {
    Tracer& tracer = AddTracer(trace);
    const RoutineId id = tracer.StartRoutine(Forever());
    tracer.Owner().DestroyNow();
    EXPECT_FALSE(Routines().IsRunning(id));
}

TEST_F(WorldTest, AFailingComponentDoesNotStopTheOthers) {
    std::string ignored;
    Tracer& failing = AddTracer(ignored);
    failing.inFrame = [] { throw std::runtime_error("broken"); };
    AddTracer(trace);
    engine.Step();
    EXPECT_EQ(trace, "create start frame late ");
    EXPECT_EQ(log.Count("broken"), 1);
    // Its string is local to this test and dies before the fixture's engine, so the component must
    // go first.
    failing.Owner().DestroyNow();
}

TEST_F(WorldTest, ATemplateIsInertAndItsClonesLive) {
    // Built outside the world, so the step below gives its tracer no callback, not even "create ".
    SceneObject original("Template");
    original.CreateChild("Arm").CreateChild("Hand").AddComponent<Tracer>(&trace);
    engine.Step();
    EXPECT_EQ(trace, "");

    // The clone writes to the same string as the template's tracer, because the pointer is copied
    // with the component.
    const Tracer* clone = MainWorld().Instantiate(original).Find("Arm/Hand")->GetComponent<Tracer>();
    EXPECT_NE(clone->InstanceId(), original.Find("Arm/Hand")->GetComponent<Tracer>()->InstanceId());
    EXPECT_EQ(MainWorld().FindComponents<Tracer>().size(), 1U);
    EXPECT_TRUE(MainWorld().SendMessage("Hand", "wave", "!"));
    EXPECT_FALSE(MainWorld().SendMessage("Foot", "kick", "!"));
    // No frame has passed since the cloning, so there is no "start "; the message arrives without
    // waiting for one.
    EXPECT_EQ(trace, "create wave!");
}

TEST_F(WorldTest, MovingKeepsTheWorldPositionAndRefusesALoop) {
    SceneObject& parent = MainWorld().Create("Parent");
    parent.SetLocalPosition({10, 0, 1});
    parent.SetLocalRotation(90);
    parent.SetLocalScale({2, 2, 2});
    parent.CreateChild("First");
    SceneObject& child = MainWorld().Create("Child");
    child.SetLocalPosition({10, 4, 5});

    // The offset from the parent is (0, 4, 4). Undoing the 90 degree turn gives (4, 0, 4), and
    // dividing by the scale of 2 gives the local (2, 0, 2).
    child.SetParent(&parent);
    EXPECT_NEAR((child.LocalPosition() - Vec3{2, 0, 2}).Length(), 0, 1e-4);
    EXPECT_NEAR((child.WorldPosition() - Vec3{10, 4, 5}).Length(), 0, 1e-4);
    child.SetSiblingIndex(0);
    EXPECT_EQ(parent.Child(1).Name(), "First");
    // The child already hangs under this parent, so the move would close a loop.
    EXPECT_THROW(parent.SetParent(&child), std::invalid_argument);
}

}  // namespace
}  // namespace tessaly::engine
