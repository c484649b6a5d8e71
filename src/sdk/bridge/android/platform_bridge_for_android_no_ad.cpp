#include "sdk/bridge/android/platform_bridge_for_android_no_ad.h"

#include <functional>
#include <map>
#include <string>

#include "framework/timers/time_manager.h"
#include "platform/base/record.h"
#include "protocol/ad_play_info.h"
#include "sdk/bridge/ad_records.h"
#include "sdk/bridge/simulated_video.h"
#include "sdk/sdk.h"

namespace tessaly {

void PlatformBridgeForAndroidNoAD::ShowRewardedVideoAd(const RewardAdInfo& info) {
    Note("createRewardedVideoAd->播放视频广告: ", ToJsonText(std::map<std::string, std::string>{{"id", info.Code}}));
    TimeManager::Start(kVideoSeconds, [info] {
        SimulatedVideo::PlayThrough(info);
        const AdPlayInfo impression = SimulatedVideo::Impression();
        if (info.AdPlayInfo) info.AdPlayInfo(impression);
        Sdk::Instance().rule.ReportAdInfo(impression, false);
    });
}

void PlatformBridgeForAndroidNoAD::OpenPayAndAuthorization(const std::function<void()>& /*callback*/) {
    OpenPaymentLink("OpenPayAndAuthorization", Sdk::Instance().settings.payAndAuthorizationLink);
}

void PlatformBridgeForAndroidNoAD::OpenAuthorization(const std::function<void()>& /*callback*/) {
    OpenPaymentLink("OpenAuthorization", Sdk::Instance().settings.authorizationLink);
}

void PlatformBridgeForAndroidNoAD::OpenPaymentLink(std::string_view operation, const std::string& link) {
    if (link.empty()) return Warn(std::string(operation) + "->no link is set");
    bridgeAJC.Call("tavo_jsbridge_openPayAndAuthorization", {link});
}

}  // namespace tessaly
