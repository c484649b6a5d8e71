/*
 * Drives the launchers by hand, without a running main loop, and compares the calls that reach the
 * systems and the App handlers. Probe and Host write to one shared list, as do the handlers added
 * by Drive, so the list shows the order across all of them. App is global state: it is reset
 * between launchers and at the end of a case, or handlers and systems would carry over.
 */
#include "framework/core/launch.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/app.h"
#include "framework/core/system.h"
#include "platform/engine/engine.h"
#include "platform/engine/world.h"
#include "support/log_capture.h"

namespace tessaly {
namespace {

using Calls = std::vector<std::string>;

class Probe final : public ISystem {
public:
    explicit Probe(Calls& calls) : calls(calls) {}
    [[nodiscard]] std::string_view Name() const override { return "Probe"; }
    [[nodiscard]] int Priority() const override { return 0; }
    void Initialize() override { calls.emplace_back("initialize"); }
    void Update(float deltaTime) override { calls.push_back(fmt::format("update {}", deltaTime)); }
    void Terminate() override { calls.emplace_back("terminate"); }

private:
    Calls& calls;
};

// One body for both kinds of launcher, which act as their own bootstrap. The Probe is created
// during Bootstrap, so it exists before the systems are initialized.
template <class Base>
class Host final : public Base, public IBootstrap {
public:
    explicit Host(Calls& calls) : calls(calls) {}

private:
    void Bootstrap() override { App::CreateSystem<Probe>(calls); }
    std::vector<IBootstrap*> GetBootstraps() override { return {this}; }
    void OnInitializeComplete() override { calls.emplace_back("complete"); }

    Calls& calls;
};

class Launchers : public testing::Test {
protected:
    // This body runs before the members are destroyed. Probe refers to calls and the handlers hold
    // this, so App has to let go of them while both still exist.
    ~Launchers() override { App::Reset(); }

    void Drive(LaunchBase& launcher) {
        App::OnFixedUpdate.Add([this](float a, float b) { calls.push_back(fmt::format("fixed {} {}", a, b)); });
        App::OnLateUpdate.Add([this](float a, float b) { calls.push_back(fmt::format("late {} {}", a, b)); });
        launcher.Initialize();
        // The numbers differ so that the list shows which ones arrive: a system's update gets the
        // second, here 2, while the fixed and late handlers get both.
        launcher.OnUpdate(1, 2);
        launcher.OnFixedUpdate(3, 4);
        launcher.OnLateUpdate(5, 6);
    }

    LogCapture log;
    Calls calls;
    engine::Engine engine;
};

TEST_F(Launchers, TheAbstractOnesBootstrapAndPassOnEveryCall) {
    Host<AbstractLaunch> plain(calls);
    auto& component = engine::MainWorld().Create("Host").AddComponent<Host<ComponentAbstractLaunch>>(calls);
    for (AbstractLaunch* launcher : std::initializer_list<AbstractLaunch*>{&plain, &component}) {
        calls.clear();
        // Added anew for every launcher, since the Reset at the end of the round drops all App
        // handlers. A single "pause" in the second round depends on that.
        App::OnAppPause.Add([this] { calls.emplace_back("pause"); });
        App::OnAppResume.Add([this] { calls.emplace_back("resume"); });
        Drive(*launcher);
        launcher->AppPause(true);
        launcher->AppPause(false);
        launcher->AppQuit();
        EXPECT_EQ(calls, (Calls{"initialize", "complete", "update 2", "fixed 3 4", "late 5 6", "pause", "resume",
                                "terminate"}));
        App::Reset();
    }
}

TEST_F(Launchers, ThePlainOneStartsWhatWasRegisteredBefore) {
    // Launch is given no bootstrap here, so the system has to be registered before Initialize. The
    // list lacks "complete" because that entry comes from Host.
    App::CreateSystem<Probe>(calls);
    Launch launcher;
    Drive(launcher);
    launcher.AppQuit();
    EXPECT_EQ(calls, (Calls{"initialize", "update 2", "fixed 3 4", "late 5 6", "terminate"}));
}

}  // namespace
}  // namespace tessaly
