#pragma once

#include <optional>

#include "framework/core/singleton.h"
#include "protocol/crypto.h"
#include "sdk/account.h"
#include "sdk/bridge/platform_bridge.h"
#include "sdk/rule/tavo_rule.h"
#include "sdk/sdk_settings.h"
#include "sdk/tavo_config.h"

namespace tessaly {

// What stands behind the Tavo facade. The bridges use it to write what the game only reads; game code uses Tavo.
class Sdk : public Singleton<Sdk> {
public:
    SdkSettings settings;
    std::optional<TavoGlobalData> globalData;
    PlatformBridge platform{settings};
    Crypto crypto;
    TavoConfig config;
    UserAccount account;
    TavoRule rule{platform, config, account};
};

}  // namespace tessaly
