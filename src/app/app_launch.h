#pragma once

#include <utility>
#include <vector>

#include "framework/core/launch.h"
#include "framework/core/system.h"
#include "platform/engine/component.h"

namespace tessaly {

// A bootstrap that sits in the start-up scene.
class ComponentBootstrap : public engine::Component, public IBootstrap {};

// The one component through which the engine drives the program. It boots the kernel with the listed bootstraps, hands
// it every frame, pause and quit, and starts the game's flow once all systems are initialized. It catches nothing.
class AppLaunch : public ComponentAbstractLaunch {
public:
    static constexpr int kFrameRate = 60;

    explicit AppLaunch(std::vector<ComponentBootstrap*> listed) : bootstraps(std::move(listed)) {}

    // Starts the flow of the downloaded script module "HotUpdate", if that is loaded. The game does not use this.
    void OnAndroidInitialize();

protected:
    [[nodiscard]] std::vector<IBootstrap*> GetBootstraps() override;
    void OnInitializeComplete() override;

    void OnCreate() override;
    void OnStart() override { Initialize(); }
    void OnFrame() override;
    void OnFixedStep() override;
    void OnLateFrame() override;
    void OnPause(bool paused) override { AppPause(paused); }
    void OnQuit() override { AppQuit(); }

private:
    static void OnScriptsReady(bool success);

    std::vector<ComponentBootstrap*> bootstraps;
};

}  // namespace tessaly
