#pragma once

#include <optional>
#include <string>

#include "framework/core/singleton.h"
#include "platform/base/delegate.h"
#include "protocol/crypto.h"
#include "sdk/account.h"
#include "sdk/bridge/platform_bridge.h"
#include "sdk/host_data.h"
#include "sdk/rule/tavo_rule.h"
#include "sdk/sdk_settings.h"
#include "sdk/tavo_config.h"

namespace tessaly {

// What stands behind the Tavo facade. The bridges use it to write what the game only reads; game code uses Tavo.
class Sdk : public Singleton<Sdk> {
public:
    // The game cannot leave its loading screen without a configuration, so a bad first one fails the launch.
    void TakeConfig(const std::string& text) {
        config.setConfigString(text);
        if (config.ConfigJObject() == nullptr) OnLaunchFailed.Raise();
    }

    SdkSettings settings;
    // The host could not be asked for its data or for the first configuration, or its answer cannot be read.
    Event<> OnLaunchFailed;
    std::optional<TavoGlobalData> globalData;
    PlatformBridge platform{settings};
    Crypto crypto;
    TavoConfig config;
    UserAccount account;
    TavoRule rule{platform, config, account};
};

}  // namespace tessaly
