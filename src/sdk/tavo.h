#pragma once

#include <functional>
#include <memory>
#include <string>

#include "protocol/crypto.h"
#include "sdk/account.h"
#include "sdk/bridge/platform_bridge_interface.h"
#include "sdk/host_data.h"
#include "sdk/rule/rule.h"
#include "sdk/sdk_settings.h"
#include "sdk/tavo_config.h"

// The game's one way to its host. Main thread only. Everything here, the settings too, is made on first use and goes
// when the singletons are torn down.
namespace tessaly::Tavo {

using tessaly::CompleteDelegate;

// To be filled before Init.
[[nodiscard]] SdkSettings& Settings();

// Shakes hands with the host. `complete` runs once, in a later frame; the remote configuration follows it.
// `failed` runs, perhaps before Init returns, whenever the host fails to give its data or a first configuration.
void Init(CompleteDelegate complete, std::function<void()> failed = {});

// Null until the handshake has completed.
[[nodiscard]] const TavoGlobalData* GlobalData();

[[nodiscard]] IPlatformBridge& PlatformBridge();
[[nodiscard]] ITavoConfig& TavoConfig();
[[nodiscard]] IAccount& Account();
[[nodiscard]] IRule& Rule();
[[nodiscard]] ICrypto& Crypto();

// Hands an analytics event to the host.
void reportEvent(const std::string& eventName, const std::string& eventProp);

// Lets `variant` answer every later call to the host. Installed before Init, it also does the handshake.
void InstallBridge(std::unique_ptr<IBridgeVariant> variant);

}  // namespace tessaly::Tavo
