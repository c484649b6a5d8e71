// The host's messages, one to a line, on their way through the Android bridge while it awaits every kind of reply.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/app.h"
#include "framework/data/data_manager.h"
#include "framework/events/event_manager.h"
#include "fuzz/fuzzer.h"
#include "platform/base/text.h"
#include "platform/engine/engine.h"
#include "platform/engine/geometry.h"
#include "platform/java/static_class.h"
#include "sdk/bridge/ad_records.h"
#include "sdk/bridge/android/platform_bridge_for_android.h"
#include "sdk/bridge/android/platform_bridge_for_android_no_ad.h"
#include "sdk/bridge/native_listener.h"
#include "sdk/bridge/platform_bridge_interface.h"
#include "sdk/tavo.h"

// A Java host that takes every call. The linker prefers these to the platform's own, which need a virtual machine.
namespace tessaly::java {

bool StaticClass::Call(const std::string& /*method*/, Arguments /*arguments*/) const {
    return true;
}

std::optional<std::string> StaticClass::CallForText(const std::string& /*method*/, Arguments /*arguments*/) const {
    return std::nullopt;
}

bool StaticClass::CallForFlag(const std::string& /*method*/, Arguments /*arguments*/) const {
    return true;
}

}  // namespace tessaly::java

namespace tessaly::fuzz {
namespace {

template <class Request>
Request ForUnit() {
    Request request;
    request.Code = "u";
    return request;
}

void AskForEverything(IPlatformBridge& host) {
    host.LoginPlatform({});
    host.Auth("order", nullptr);
    host.Pay("order", nullptr);
    host.Sign("order", nullptr);
    host.CallBridge({.cmd = "command"});
    host.SetClipboardData({.data = "text"});
    host.DownloadApp({.appid = "app", .download_url = "address"});
    host.GetABTestGroup({.experimentId = "u"});
    host.GetABTestConfig({});
    host.ShowBannerAd(ForUnit<BannerAdInfo>());
    host.ShowInterstitialAd(ForUnit<InterstitialAdInfo>());
    host.ShowRewardedVideoAd(ForUnit<RewardAdInfo>());
    host.ShowFullScreenVideo(ForUnit<FullVideoAdInfo>());
    host.ShowExpressAd(ForUnit<ExpressAdInfo>());
}

}  // namespace

void Try(std::string_view input) {
    engine::Engine engine({.size = engine::Vec2{1, 1}});
    App::CreateSystem<EventManager>();
    App::CreateSystem<DataManager>();
    App::Initialize();
    Tavo::Settings().createHostBridge = [] { return std::make_unique<PlatformBridgeForAndroid>(); };
    Tavo::Settings().createAdFreeBridge = [] { return std::make_unique<PlatformBridgeForAndroidNoAD>(); };
    Tavo::Init(nullptr);
    AskForEverything(Tavo::PlatformBridge());

    for (const std::string_view message : Split(input, '\n')) NativeListener::Instance().OnNativeListener(message);
    engine.Step();

    engine.Shutdown();
    App::Reset();
}

}  // namespace tessaly::fuzz
