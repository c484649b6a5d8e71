#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/events/event.h"
#include "framework/events/event_manager.h"
#include "platform/base/port.h"
#include "protocol/requests.h"
#include "sdk/rule/ad_revenue_port.h"
#include "sdk/sdk.h"
#include "sdk/tavo.h"
#include "support/framework_fixture.h"

namespace tessaly {

using Texts = std::vector<std::string>;

// Keeps the impressions reported to it. The test sends the reply to the last one through `accept`.
struct RecordingAdServer final : IAdRevenueReporter {
    [[nodiscard]] bool HasLoginKey() const override { return loggedIn; }
    [[nodiscard]] int VideoCount() const override { return videoCount; }

    void Report(const RequestGameAdInfoData& request, Accepted accepted) override {
        reports.push_back(request);
        accept = std::move(accepted);
    }

    bool loggedIn = true;
    int videoCount = 0;
    std::vector<RequestGameAdInfoData> reports;
    Accepted accept;
};

// The SDK on the framework alone. It boots in the constructor, so that a fixture's members can refer to the SDK.
class SdkTest : public FrameworkFixture {
protected:
    SdkTest() { Boot(); }
    void SetUp() override {}

    // Runs the off-device launch to its end, on the given configuration or the built-in one.
    void Start(std::optional<std::string> config = {}) {
        Tavo::Settings().remoteConfig = std::move(config);
        Tavo::Init(nullptr);
        StepSeconds(1.1);
    }

    void Deliver(const std::string& config) {
        Sdk::Instance().config.setConfigString(config);
        Step();
    }

    static void On(EventKey event, EventDelegate handler) {
        System<IEventManager>().Subscribe(event, std::move(handler));
    }

    RecordingAdServer server;
    Port<IAdRevenueReporter>::Plug plug{server};
};

}  // namespace tessaly
