#include "app/wiring.h"

#include <optional>

#include "devserver/server.h"
#include "platform/base/file.h"
#include "sdk/tavo.h"

namespace tessaly {
namespace {

std::unique_ptr<devserver::Server> StartDevelopmentServer() {
    return std::make_unique<devserver::Server>(devserver::Options{
        .database = engine::Engine::Current().PersistentDataPath() + "/server.db",
        .now = [&clock = engine::Time()] { return clock.UnixTimeMs(); },
    });
}

}  // namespace

Wiring::Wiring(const AppOptions& options) {
    auto remoteConfig = options.configFile.empty() ? std::nullopt : std::optional(ReadFile(options.configFile));
    if (options.serverUrl.empty()) server = StartDevelopmentServer();

    SdkSettings& settings = Tavo::Settings();
    settings.remoteConfig = std::move(remoteConfig);
    settings.serverUrl = server ? server->Url() : options.serverUrl;
    if (!settings.serverUrl.ends_with('/')) settings.serverUrl += '/';
    settings.playMoney = server != nullptr;
}

Wiring::~Wiring() = default;

}  // namespace tessaly
