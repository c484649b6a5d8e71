#pragma once

#include <fmt/core.h>

#include <concepts>
#include <utility>

#include "java/java_host.h"
#include "protocol/ad_play_info.h"
#include "sdk/bridge/ad_records.h"
#include "sdk/bridge/android/android_host.h"
#include "sdk/bridge/host_records.h"
#include "sdk/bridge/platform_bridge_interface.h"
#include "sdk/host_data.h"
#include "sdk/sdk_test.h"
#include "sdk/tavo.h"

namespace tessaly {

// The SDK on the framework alone, with the Java host behind it. Callbacks made here write what they are told to `told`.
class BridgeTest : public SdkTest {
protected:
    BridgeTest() { UseAndroidHost(); }

    // Shakes hands, and forgets those calls.
    void Launch(int channel = 0) {
        Tavo::Init(nullptr);
        Reply("tavo_jsbridge_clientreadyback", fmt::format(R"({{"apkChannelCode":{}}})", channel));
        host.TakeCalls();
    }

    // Delivers a message of the host, and the events that it raises.
    void Reply(const std::string& name, const std::string& parameter) {
        host.Send(name, parameter);
        Step(2);
    }

    // A callback that adds its name and its arguments to `told`.
    auto Tell(std::string name) {
        return [this, name](const auto&... values) { told.push_back((name + ... + fmt::format(" {}", values))); };
    }

    Texts TakeTold() { return std::exchange(told, {}); }

    // A request for the unit "u", with every callback set.
    template <class Info>
    Info Ad() {
        Info info;
        info.Code = "u";
        info.LoadSuccess = Tell("LoadSuccess");
        info.LoadFail = Tell("LoadFail");
        info.Start = Tell("Start");
        info.Skip = Tell("Skip");
        info.Error = Tell("Error");
        info.Click = Tell("Click");
        info.End = Tell("End");
        info.Close = Tell("Close");
        if constexpr (std::same_as<Info, RewardAdInfo>) {
            info.Reward = Tell("Reward");
            info.AdPlayInfo = [this](const AdPlayInfo& impression) { Tell("AdPlayInfo")(impression.ecpm); };
        }
        return info;
    }

    LoginPlatformInfo Login() {
        return {.PlatformType = "alipay",
                .LoginError = Tell("LoginError"),
                .LoginSuccess = [this](const PlatformData& data) { Tell("LoginSuccess")(data.type, data.openId); }};
    }

    JavaHost host;
    IPlatformBridge& bridge = Tavo::PlatformBridge();
    Texts told;
};

}  // namespace tessaly
