#pragma once

#include <vector>

#include "framework/core/app.h"
#include "framework/core/system.h"
#include "platform/engine/component.h"

namespace tessaly {

// What every launcher does for its host, which calls Initialize once and then the three frame operations.
class LaunchBase {
public:
    virtual ~LaunchBase() { App::OnAppInitializeCompleted.Remove({this, &LaunchBase::OnInitializeComplete}); }

    // Bootstraps and initializes the kernel. It catches nothing.
    void Initialize() {
        App::OnAppInitializeCompleted.Add({this, &LaunchBase::OnInitializeComplete});
        App::Bootstrap(GetBootstraps());
        App::Initialize();
    }

    void OnUpdate(float deltaTime, float unscaledDeltaTime) { App::Update(deltaTime, unscaledDeltaTime); }
    void OnFixedUpdate(float deltaTime, float unscaledDeltaTime) { App::FixedUpdate(deltaTime, unscaledDeltaTime); }
    void OnLateUpdate(float deltaTime, float unscaledDeltaTime) { App::LateUpdate(deltaTime, unscaledDeltaTime); }

protected:
    // They need to live only until Initialize returns.
    [[nodiscard]] virtual std::vector<IBootstrap*> GetBootstraps() = 0;
    virtual void OnInitializeComplete() {}
};

// A launcher for a host that registers its systems itself and never pauses.
class Launch : public LaunchBase {
public:
    virtual void AppQuit() { App::Terminate(); }

protected:
    [[nodiscard]] std::vector<IBootstrap*> GetBootstraps() override { return {}; }
};

// A launcher whose subclass lists the bootstraps.
class AbstractLaunch : public LaunchBase {
public:
    void AppPause(bool pause) { App::Pause(pause); }
    void AppQuit() { App::Terminate(); }
};

// The same as a component. The subclass decides which of the engine's calls it passes on.
class ComponentAbstractLaunch : public engine::Component, public AbstractLaunch {};

}  // namespace tessaly
