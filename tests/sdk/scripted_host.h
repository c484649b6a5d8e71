#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sdk/bridge/ad_records.h"
#include "sdk/bridge/platform_bridge_for_editor.h"
#include "sdk/bridge/platform_bridge_interface.h"
#include "sdk/tavo.h"

namespace tessaly {

// The off-device bridge with a payment app that answers at once, as the test says. It notes what the game asks for.
class ScriptedHost : public PlatformBridgeForEditor {
public:
    // Takes over the game's bridge, before or after the launch. The SDK owns the host.
    template <class Host = ScriptedHost>
    static Host& Install() {
        auto host = std::make_unique<Host>();
        Host& installed = *host;
        Tavo::InstallBridge(std::move(host));
        return installed;
    }

    bool authorises = true;
    bool pays = true;
    bool signs = true;
    std::string authCode = "scripted-auth-code";

    // "Auth", "Pay", "Sign", "Exit", "Video <unit>", "Agreement <page>" and "Toast <text>", in order.
    std::vector<std::string> calls;
    // Each analytics event's name, a space, and its property.
    std::vector<std::string> events;

    void Auth(const std::string&, AuthCallback callback) override {
        calls.emplace_back("Auth");
        callback(authorises, authorises ? authCode : "");
    }

    void Pay(const std::string&, OutcomeCallback callback) override {
        calls.emplace_back("Pay");
        callback(pays);
    }

    void Sign(const std::string&, OutcomeCallback callback) override {
        calls.emplace_back("Sign");
        callback(signs);
    }

    void ShowRewardedVideoAd(const RewardAdInfo& info) override {
        calls.push_back("Video " + info.Code);
        PlatformBridgeForEditor::ShowRewardedVideoAd(info);
    }

    void Exit() override { calls.emplace_back("Exit"); }
    void OpenAgreement(const std::string& scene) override { calls.push_back("Agreement " + scene); }
    void ShowToast(const std::string& text) override { calls.push_back("Toast " + text); }

    void reportEventByShenCe(const std::string& eventName, const std::string& eventProp) override {
        events.push_back(eventName + " " + eventProp);
    }
};

}  // namespace tessaly
