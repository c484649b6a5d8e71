/*
 * Assembles the running game and takes it apart again. The engine exists first, the wiring
 * follows, and the start-up scene with the entry component comes last, because booting relies on
 * both.
 */
#include "app/application.h"

#include <memory>
#include <vector>

#include "app/app_launch.h"
#include "app/default_bootstrap.h"
#include "app/options.h"
#include "app/wiring.h"
#include "framework/core/app.h"
#include "platform/engine/color.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/world.h"

namespace tessaly {
namespace {

// Shows before the first screen does, and beside the game in a window that is not phone-shaped.
constexpr engine::Color kBackground = engine::Color::FromRgb(0x06262B);

void LoadStartUpScene() {
    engine::SceneObject& object = engine::MainWorld().Create("AppLaunch");
    auto& bootstrap = object.AddComponent<DefaultBootstrap>();
    // The launcher keeps a pointer to the bootstrap, so the bootstrap is added first.
    object.AddComponent<AppLaunch>(std::vector<ComponentBootstrap*>{&bootstrap});
}

}  // namespace

Application::Application(const AppOptions& options) : gameEngine(options.engine) {
    engine::MainScreen().SetBackground(kBackground);
    // Paints the background before the wiring, which may read a file and start a server.
    if (!gameEngine.IsOffScreen()) engine::MainScreen().DrawIfInvalid();
    wiring = std::make_unique<Wiring>(options);
    LoadStartUpScene();
}

Application::~Application() {
    // Members are destroyed after this body, so the wiring is still there while the engine shuts
    // down.
    gameEngine.Shutdown();
    App::Reset();
}

devserver::Server* Application::EmbeddedServer() const {
    return wiring->EmbeddedServer();
}

}  // namespace tessaly
