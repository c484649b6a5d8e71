// A frame in which nothing happens must cost no allocation and no drawing.

#include <benchmark/benchmark.h>

#include <vector>

#include "allocation_counter.h"
#include "app/app_launch.h"
#include "app/default_bootstrap.h"
#include "figures.h"
#include "framework/audio/audio_manager.h"
#include "framework/core/app.h"
#include "platform/engine/engine.h"
#include "platform/engine/routine.h"
#include "platform/engine/screen.h"
#include "platform/engine/world.h"

namespace tessaly {
namespace {

// The kernel and the framework's systems, without the game's flow, which talks to its server from time to time.
class LaunchWithoutFlow final : public AppLaunch {
public:
    using AppLaunch::AppLaunch;

private:
    void OnInitializeComplete() override {}
};

engine::Routine WaitForever() {
    while (true) co_await engine::WaitForSeconds(0.1F);
}

void IdleFrame(benchmark::State& state) {
    engine::Engine engine;
    engine::SceneObject& object = engine::MainWorld().Create("AppLaunch");
    object.AddComponent<LaunchWithoutFlow>(std::vector<ComponentBootstrap*>{&object.AddComponent<DefaultBootstrap>()});
    engine.Step();
    App::GetSystem<IAudioManager>()->PlayMusic("bgm.ogg");
    engine::Routines().Start(WaitForever());
    engine.StepSeconds(1);
    engine::Screen& screen = engine::MainScreen();
    screen.DrawIfInvalid();

    const auto framesDrawn = screen.FramesDrawn();
    const AllocationCounter allocations;
    for ([[maybe_unused]] auto iteration : state) {
        engine.Step();
        screen.DrawIfInvalid();
    }
    allocations.ExpectNone("an idle frame");
    figures::ReportNone("Drawings in an idle frame", screen.FramesDrawn() - framesDrawn);

    engine.Shutdown();
    App::Reset();
}
BENCHMARK(IdleFrame);

}  // namespace
}  // namespace tessaly
