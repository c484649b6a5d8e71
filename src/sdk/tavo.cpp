/*
 * Forwards the game's calls to the members of the Sdk singleton and runs the launch. Init() asks
 * the platform for the host data, and the first answer sets the game id, starts the rules and then
 * the account, and at last calls `complete`.
 */
#include "sdk/tavo.h"

#include <functional>
#include <memory>
#include <utility>

#include "protocol/crypto.h"
#include "sdk/account.h"
#include "sdk/bridge/platform_bridge_interface.h"
#include "sdk/host_data.h"
#include "sdk/rule/rule.h"
#include "sdk/sdk.h"
#include "sdk/sdk_settings.h"
#include "sdk/tavo_config.h"

namespace tessaly::Tavo {

SdkSettings& Settings() {
    return Sdk::Instance().settings;
}

void Init(CompleteDelegate complete, std::function<void()> failed) {
    // Registered before the platform starts, since a failure may be raised while init() is still
    // running.
    Sdk::Instance().OnLaunchFailed.Add(std::move(failed));
    Sdk::Instance().platform.init([complete = std::move(complete)](const TavoGlobalData& data) {
        Sdk& sdk = Sdk::Instance();
        if (sdk.globalData) return;  // A host that repeats its answer must not launch the game again.
        // Stored before the steps below, so GlobalData() already answers for whatever they call,
        // and a repeated answer is turned away above.
        sdk.globalData = data;
        sdk.config.setGameId(data.gameid);
        sdk.rule.init();
        sdk.account.init();
        // The switch comes before `complete`, so the game's first calls already meet the ad-free
        // bridge.
        if (data.apkChannelCode == kAdFreeChannel) sdk.platform.transToNoAd();
        if (complete) complete(*sdk.globalData);
    });
}

const TavoGlobalData* GlobalData() {
    const auto& data = Sdk::Instance().globalData;
    return data ? &*data : nullptr;
}

IPlatformBridge& PlatformBridge() {
    return Sdk::Instance().platform;
}

ITavoConfig& TavoConfig() {
    return Sdk::Instance().config;
}

IAccount& Account() {
    return Sdk::Instance().account;
}

IRule& Rule() {
    return Sdk::Instance().rule;
}

ICrypto& Crypto() {
    return Sdk::Instance().crypto;
}

void reportEvent(const std::string& eventName, const std::string& eventProp) {
    PlatformBridge().reportEventByShenCe(eventName, eventProp);
}

void InstallBridge(std::unique_ptr<IBridgeVariant> variant) {
    Sdk::Instance().platform.Install(std::move(variant));
}

}  // namespace tessaly::Tavo
