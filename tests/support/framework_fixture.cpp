/*
 * Runs App inside a real engine for tests. A component on a lasting scene object passes the
 * engine's callbacks on to App, so frames, pauses and the quit reach the systems by way of the
 * engine. Booting builds the engine, then this driver, then the systems, and shutting down undoes
 * it. The stepping methods wait for background work before each frame.
 */
#include "support/framework_fixture.h"

#include <functional>
#include <memory>

#include "framework/assets/asset_manager.h"
#include "framework/audio/pooled_audio_manager.h"
#include "framework/core/app.h"
#include "framework/data/app_setting.h"
#include "framework/data/data_manager.h"
#include "framework/download/downloader.h"
#include "framework/events/event_manager.h"
#include "framework/pools/object_pool_manager.h"
#include "framework/process/process_manager.h"
#include "platform/engine/clock.h"
#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/workers.h"
#include "platform/engine/world.h"
#include "platform/http/client.h"

namespace tessaly {
namespace {

// Stands where the game has its entry component, which would also launch the game.
class AppDriver final : public engine::Component {
    void OnFixedStep() override {
        App::FixedUpdate(engine::Time().FixedDeltaTime(), engine::Time().FixedUnscaledDeltaTime());
    }
    void OnFrame() override { App::Update(engine::Time().DeltaTime(), engine::Time().UnscaledDeltaTime()); }
    void OnLateFrame() override { App::LateUpdate(engine::Time().DeltaTime(), engine::Time().UnscaledDeltaTime()); }
    void OnPause(bool paused) override { App::Pause(paused); }
    void OnQuit() override { App::Terminate(); }
};

}  // namespace

void FrameworkFixture::Boot() {
    running = std::make_unique<engine::Engine>(options);
    engine::SceneObject& host = engine::MainWorld().Create("AppDriver");
    // A scene change would otherwise take the driver along, and App would get no more updates.
    host.KeepAcrossScenes();
    host.AddComponent<AppDriver>();
    engine::MainWorld().StartNewComponents();  // Or it would miss a pause that comes before the first frame.
    RegisterSystems();
    App::Initialize();
}

// The engine shuts down first, while the driver and the systems still exist to receive the pause
// and the quit. Only then are the systems dropped, and the engine object last. Without an engine
// just the reset is left to do, so a test may call this itself before TearDown does.
void FrameworkFixture::Shutdown() {
    if (running) running->Shutdown();
    App::Reset();
    running.reset();
}

void FrameworkFixture::Reboot() {
    Shutdown();
    Boot();
}

void FrameworkFixture::RegisterSystems() {
    App::CreateSystem<AppSetting>();
    App::CreateSystem<ObjectPoolManager>();
    App::CreateSystem<AssetManager>();
    App::CreateSystem<EventManager>();
    App::CreateSystem<AudioManager>();
    App::CreateSystem<ProcessManager>();
    App::CreateSystem<DataManager>();
    App::CreateSystem<Downloader>();
}

void FrameworkFixture::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        engine::Workers().WaitUntilIdle();
        Engine().StepFrames(1);
    }
}

// The condition is asked before each frame and once after the last: with mostFrames at 2 it is
// asked up to three times around two frames. If it holds at the start, no frame runs.
bool FrameworkFixture::StepUntil(const std::function<bool()>& done, int mostFrames) {
    for (int frame = 0;; ++frame) {
        http::WaitUntilIdle();
        engine::Workers().WaitUntilIdle();
        if (done()) return true;
        if (frame == mostFrames) return false;
        Step();
    }
}

}  // namespace tessaly
