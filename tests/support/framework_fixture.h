#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "framework/core/app.h"
#include "platform/engine/engine.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace tessaly {

// An off-screen engine that drives App, with the framework's systems and a data folder of its own. It boots in SetUp
// and tears everything down, singletons included, in TearDown. The window manager, the configuration tables and the
// network client are not among the systems: add them with App::CreateSystem, or in RegisterSystems.
class FrameworkFixture : public testing::Test {
protected:
    void SetUp() override { Boot(); }
    void TearDown() override { Shutdown(); }

    void Boot();
    // Quits as the game does: a pause, which saves, and then the end of everything. The data folder stays.
    void Shutdown();
    void Reboot();

    // Runs in every boot, before App::Initialize. An override adds to the framework's systems by calling this one.
    virtual void RegisterSystems();

    // Each frame comes after the background jobs of the one before have ended, as in the driver, so that a run repeats.
    void Step(int frames = 1);
    void StepSeconds(double seconds) { Step(static_cast<int>(std::ceil(seconds / engine::Engine::kStepSeconds))); }
    // Steps until `done`, letting background jobs and HTTP requests finish before each frame. False if that has not
    // come after `mostFrames`.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& done, int mostFrames = 600);

    [[nodiscard]] engine::Engine& Engine() { return *running; }

    template <class T>
    [[nodiscard]] static T& System() {
        return *App::GetSystem<T>();
    }

    LogCapture log;
    TempDir dataDir;
    // Read by the next Boot.
    engine::EngineOptions options{.dataDir = dataDir.Path()};

private:
    std::unique_ptr<engine::Engine> running;
};

}  // namespace tessaly
