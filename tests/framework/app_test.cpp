/*
 * Drives the static App through its life and checks what it did against a shared list of strings,
 * which Probe systems and event handlers append to as they are called. Tests on Kernel start with
 * no systems and add their own, so the list shows order and failures exactly. Tests on Booted run
 * with the framework's systems and check how singletons are made, found and torn down over resets
 * and reboots. App outlives a test, so whatever a test registers has to be cleared before its
 * fixture goes.
 */
#include "framework/core/app.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/app_static.h"
#include "framework/core/component_singleton.h"
#include "framework/core/singleton.h"
#include "framework/core/system.h"
#include "framework/events/event_manager.h"
#include "framework/timers/coroutine_util.h"
#include "framework/timers/time_manager.h"
#include "platform/base/delegate.h"
#include "platform/engine/asset_source.h"
#include "platform/engine/routine.h"
#include "platform/engine/world.h"
#include "support/framework_fixture.h"
#include "support/log_capture.h"

namespace tessaly {
namespace {

using Calls = std::vector<std::string>;

// Stands outside ISystem, so that a lookup by it has to find a system through an unrelated base.
struct IMarked {
    virtual ~IMarked() = default;
};

// Records its calls as "<name> <what>". One named "bad" throws from Initialize() and Update().
struct Probe : ISystem {
    Probe(Calls& record, std::string probeName, int probePriority)
        : calls(record), name(std::move(probeName)), priority(probePriority) {}

    [[nodiscard]] std::string_view Name() const override { return name; }
    [[nodiscard]] int Priority() const override { return priority; }
    void Initialize() override { Note("init"); }
    void Update(float deltaTime) override { Note(fmt::format("update {}", deltaTime)); }
    // Goes round Note(), so even a "bad" probe ends without throwing.
    void Terminate() override { calls.push_back(name + " end"); }

    void Note(const std::string& what) {
        // Recorded before the throw, so a failing call still shows up as "bad init".
        calls.push_back(name + " " + what);
        if (name == "bad") throw std::runtime_error("boom");
    }

    // Not owned: the list must outlive the probe.
    Calls& calls;
    std::string name;
    int priority;
};

struct MarkedProbe final : Probe, IMarked {
    using Probe::Probe;
};

class Kernel : public testing::Test {
protected:
    // Probes and handlers refer to `calls`, so the reset has to come here, before the fixture's
    // members are destroyed.
    void TearDown() override { App::Reset(); }

    LogCapture log;
    Calls calls;
};

// "a" (1) runs before "b" (5) although it is made later. "late" has the lowest number, 0, but is
// created once initialization has completed, so it goes to the end instead of the front. Ending
// runs through the resulting order backwards.
TEST_F(Kernel, RunsSystemsByPriorityLateOnesLastAndEndsInReverse) {
    App::CreateSystem<Probe>(calls, "b", 5);
    App::CreateSystem<Probe>(calls, "a", 1);
    // A null system is ignored and leaves no trace in the expected list.
    App::RegisterSystem(nullptr);
    App::OnAppInitializeCompleted.Add([this] { App::CreateSystem<Probe>(calls, "late", 0); });
    App::OnUpdate.Add(
        [this](float scaled, float unscaled) { calls.push_back(fmt::format("{} {}", scaled, unscaled)); });

    App::Initialize();
    // Scaled time is 0.5 and unscaled 1. Systems are handed the unscaled value, hence "update 1",
    // while OnUpdate handlers get both, after the systems.
    App::Update(0.5F, 1);
    App::Terminate();

    EXPECT_EQ(calls, (Calls{"a init", "b init", "late init", "a update 1", "b update 1", "late update 1", "0.5 1",
                            "late end", "b end", "a end"}));
    EXPECT_EQ(App::GetSystem<Probe>(), nullptr);
}

TEST_F(Kernel, RaisesTheLifecycleEventsAroundEachStep) {
    struct Starter final : IBootstrap {
        void Bootstrap() override { App::CreateSystem<Probe>(*calls, "a", 1).Note("made"); }
        Calls* calls = nullptr;
    } starter;
    // The local struct cannot reach the fixture's members by itself, so it needs this pointer
    // before Bootstrap() dereferences it.
    starter.calls = &calls;
    const std::pair<Event<>*, const char*> events[] = {
        {&App::OnBeforeAppBootstrap, "<boot"},  {&App::OnAfterAppBootStrap, "boot>"},
        {&App::OnBeforeAppInitialize, "<init"}, {&App::OnAfterAppInitialize, "init>"},
        {&App::OnAppInitializeCompleted, "up"}, {&App::OnAppPause, "pause"},
        {&App::OnAppResume, "resume"},          {&App::OnBeforeAppTerminate, "<end"},
        {&App::OnAfterAppTerminate, "end>"}};
    // The handler copies the pointer to the literal, because the loop variable is gone by the time
    // the event is raised.
    for (const auto& event : events) event.first->Add([this, name = event.second] { calls.emplace_back(name); });

    App::Bootstrap(std::array<IBootstrap*, 1>{&starter});
    App::Initialize();
    App::Pause(true);
    App::Pause(false);
    App::Terminate();

    EXPECT_EQ(calls, (Calls{"<boot", "a made", "boot>", "<init", "a init", "init>", "up", "pause", "resume", "<end",
                            "a end", "end>"}));
}

// "bad" throws in both steps. Each throw is logged, "good" still gets its turn, and a system whose
// Initialize() failed is updated all the same.
TEST_F(Kernel, LogsAFailingSystemAndGoesOn) {
    App::CreateSystem<Probe>(calls, "bad", 1);
    App::CreateSystem<Probe>(calls, "good", 2);
    App::Initialize();
    App::Update(1, 1);

    EXPECT_EQ(calls, (Calls{"bad init", "good init", "bad update 1", "good update 1"}));
    EXPECT_EQ(log.Lines(), (Calls{"bad initialize error , error info : boom", "good initialized",
                                  "bad update error , error info : boom"}));
}

// A lookup gives the match that comes first by priority, not the one registered first: "second"
// (2) is found until "first" (1) arrives and takes its place.
TEST_F(Kernel, LookupsFollowRegistrationsAndRemovals) {
    EXPECT_EQ(App::GetSystem<IMarked>(), nullptr);
    auto& second = App::CreateSystem<MarkedProbe>(calls, "second", 2);
    EXPECT_EQ(App::GetSystem<IMarked>(), &second);
    auto& first = App::CreateSystem<MarkedProbe>(calls, "first", 1);
    EXPECT_EQ(App::GetSystem<IMarked>(), &first);
    EXPECT_EQ(App::GetSystem<Probe>(), &first);

    App::UnregisterSystem<IMarked>();
    // Together the two calls remove just "first": it ends once, is logged once, and "second" is
    // then found.
    App::UnregisterSystem(&first);

    EXPECT_EQ(App::GetSystem<Probe>(), &second);
    EXPECT_EQ(calls, Calls{"first end"});
    EXPECT_EQ(log.Count("first UnRegister"), 1);
}

using Booted = FrameworkFixture;

// The lines come from the fixture's boot. The list is exact, so a system added there or a changed
// priority must be entered here too.
TEST_F(Booted, LogsTheSystemsInPriorityOrder) {
    EXPECT_EQ(log.Lines(), (Calls{"GameSetting initialized", "ObjectPoolManager initialized",
                                  "AssetManager initialized", "DataManager initialized", "EventManager initialized",
                                  "ProcessManager initialized", "AudioManager initialized", "Downloader initialized"}));
}

struct Tally final : Singleton<Tally> {
    // Calls Instance() from within OnInit(), which works only if the instance is already stored by
    // then. A second creation would show in `inits`.
    void OnInit() override { ++Instance().inits; }
    int inits = 0;
    int count = 0;
};

// Does in its destructor all that is awkward during a teardown.
struct Clinger final : Singleton<Clinger> {
    // Relies on the event manager still being registered at this point, since the result of
    // GetSystem() is not checked.
    ~Clinger() override {
        App::GetSystem<IEventManager>()->Unsubscribe(7, {this, &Clinger::Count});
        TimeManager::Stop(timer);
        // Starts a timer on an object that is being destroyed. It must never fire.
        TimeManager::Start(0, {this, &Clinger::Count});
        CoroutineUtil::StopCoroutine(routine);
        Count();
    }

    void OnInit() override {
        App::GetSystem<IEventManager>()->Subscribe(7, {this, &Clinger::Count});
        // The destructor does not remove this handler, so dropping it falls to the teardown of
        // App.
        App::OnUpdate.Add([this](float, float) { Count(); });
        timer = TimeManager::Start(TimeManager::kForever, 1, {this, &Clinger::Count});
        routine = CoroutineUtil::StartCoroutine(CountForever());
    }

    engine::Routine CountForever() {
        // Never returns by itself, so it runs until stopped. The count comes after the wait, so
        // the first one falls a frame after the start.
        for (;; Count()) co_await engine::NextFrame();
    }

    // Creates the Tally if there is none, so a callback that comes too late gives itself away by
    // bringing a Tally into being.
    void Count() { ++Tally::Instance().count; }

    int timer = 0;
    int routine = 0;
};

// Each round first steps without touching the singletons: a callback left from the boot before
// would have made a Tally. Then Clinger is created by its first use, and its timer and routine
// both get number 1 again, as the numbering restarts with each boot.
TEST_F(Booted, NothingOfOneBootReachesTheNext) {
    for (int boot = 0; boot < 3; ++boot) {
        Step(3);
        // Find() looks without creating. Instance() would make the very object whose absence is
        // checked.
        EXPECT_EQ(AppStatic<Tally>::Find(), nullptr);
        EXPECT_EQ(Clinger::Instance().timer, 1);
        EXPECT_EQ(Clinger::Instance().routine, 1);
        Step(3);
        EXPECT_GT(Tally::Instance().count, 0);
        EXPECT_EQ(Tally::Instance().inits, 1);
        Reboot();
    }
    EXPECT_EQ(log.Errors(), Calls{});
}

// Here no new boot follows the reset. The frames that run afterwards must not reach the destroyed
// Clinger or make a Tally.
TEST_F(Booted, ResetIsSafeWhileTheEngineRunsOn) {
    Clinger::Instance();
    App::Reset();
    Step(3);
    EXPECT_EQ(AppStatic<Tally>::Find(), nullptr);
    EXPECT_EQ(log.Errors(), Calls{});
}

struct Stillborn final : Singleton<Stillborn> {
    Stillborn() { throw std::runtime_error("no"); }
};

// A failed creation leaves nothing behind: the second call runs the constructor again, throws
// again and is logged again.
TEST_F(Kernel, ASingletonThatCannotBeMadeIsLoggedAndTriedAgain) {
    EXPECT_THROW(Stillborn::Instance(), std::runtime_error);
    EXPECT_THROW(Stillborn::Instance(), std::runtime_error);
    // Stops after the outer namespace, because compilers spell the unnamed one that follows
    // differently.
    EXPECT_EQ(log.Count("创建单例失败,类型为：tessaly::"), 2);
}

struct Listener final : ComponentSingleton<Listener> {
    // Nothing is provided under the first path, so cloning has to go on to the second.
    static constexpr SingletonPathAttribute kSingletonPaths[] = {{"Test/Missing"}, {"Test/Listener"}};
    void OnInit() override { ++inits; }
    int inits = 0;
};

TEST_F(Booted, AComponentSingletonIsFoundClonedOrMade) {
    auto& placed = engine::MainWorld().Create("placed").AddComponent<Listener>();
    EXPECT_EQ(&Listener::Instance(), &placed);
    EXPECT_EQ(Listener::Instance().inits, 1);

    // Destroyed at once, so that the two components added next are the only ones in the world.
    placed.Owner().DestroyNow();
    engine::MainWorld().Create("one").AddComponent<Listener>();
    engine::MainWorld().Create("two").AddComponent<Listener>();
    // With two candidates neither "one" nor "two" is the owner. The conflict is logged once,
    // though Instance() is called twice.
    EXPECT_EQ(Listener::Instance().Owner().Name(), "ListenerSingleton");
    EXPECT_EQ(Listener::Instance().inits, 1);
    EXPECT_EQ(log.Count("场景中超过一个的类实例"), 1);

    Reboot();
    // The template names its component by this string, so the type has to be known before the
    // clone is made.
    engine::MainWorld().RegisterComponent<Listener>("Listener");
    engine::Resources().Provide("Test/Listener", R"({"name": "cloned", "components": [{"type": "Listener"}]})");
    EXPECT_TRUE(Listener::Instance().Owner().Name().starts_with("cloned"));
}

}  // namespace
}  // namespace tessaly
