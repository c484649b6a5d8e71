#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tessaly {

class IBridgeVariant;

using BridgeFactory = std::function<std::unique_ptr<IBridgeVariant>()>;

// What the application tells the SDK before Tavo::Init.
struct SdkSettings {
    // The bridge to a native host. Without one, the off-device bridge stands in.
    BridgeFactory createHostBridge;
    // The bridge that takes over when the host says that it ships without ads.
    BridgeFactory createAdFreeBridge;
    // The links that the ad-free bridge has its host open: to pay and sign, and to sign alone. They belong to a
    // merchant's account, so none is built in.
    std::string payAndAuthorizationLink;
    std::string authorizationLink;

    // Off the phone: the game server's base URL, ending in "/". When empty, a server on this machine's port 8089.
    std::string serverUrl;
    // Off the phone: the JSON text of the remote configuration, in place of the built-in one.
    std::optional<std::string> remoteConfig;
    // Off the phone: the server deals in play money, so authorising, paying and signing are approved. Otherwise they
    // are refused, as there is no payment app to ask.
    bool playMoney = false;
};

}  // namespace tessaly
