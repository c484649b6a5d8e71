/*
 * Requests ads from the Java host and turns its replies into the callbacks of each ad kind.
 * Loading listens for a result word through ListenForLoad, then sends the unit as JSON through
 * Send. Showing goes through Show, whose Showing record tells OnShowReply which words lead to
 * which callback; a reply that is no known word goes on to OnReport as JSON. Impressions found
 * there are passed to the caller and to the SDK's rule. Splash ads are the exception: init
 * registers one listener for them, so it must run before ShowSplashAd.
 */
#include "sdk/bridge/android/platform_bridge_for_android.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>  // IWYU pragma: keep (the tree is read through its alias)
#include <string>
#include <utility>
#include <vector>

#include "platform/base/json.h"
#include "platform/base/port.h"
#include "platform/base/record.h"
#include "protocol/ad_play_info.h"
#include "sdk/account.h"
#include "sdk/bridge/ad_records.h"
#include "sdk/bridge/android/base_android_bridge.h"
#include "sdk/bridge/platform_bridge_interface.h"
#include "sdk/host_data.h"
#include "sdk/rule/ad_revenue_port.h"
#include "sdk/sdk.h"

namespace tessaly {
namespace {

// All that a host may say about an ad on screen, other than a JSON report.
constexpr std::array kShowWords{"start", "click", "end", "error", "close", "skip", "reward", "loading"};

// The part of a JSON reply that OnReport reads first: cmd decides whether the same text is then
// read again as an AdPlayInfo.
struct Report {
    std::string cmd;
    bool isRewardVerify = false;

    void Fields(RecordIo& io) { io("cmd", cmd)("isRewardVerify", isRewardVerify); }
};

void Run(const AdCallback& callback) {
    if (callback) callback();
}

// Without a request, the payload that means every unit.
Json UnitPayload(const AdInfoBase* info) {
    return info != nullptr ? Json{{"id", info->Code}} : Json::object();
}

// Json's own conversion would write 0.1f as 0.10000000149.
Json Shortest(float number) {
    Json json;
    WriteJson(json, number);
    return json;
}

int ServerVideoCount() {
    // The reporter is an optional port; with none registered, the count sent to the host is 0.
    const IAdRevenueReporter* server = Port<IAdRevenueReporter>::Find();
    return server != nullptr ? server->VideoCount() : 0;
}

}  // namespace

// What the host's replies about one ad on screen lead to.
struct PlatformBridgeForAndroid::Showing {
    std::string reply;
    std::string errorText;
    std::map<std::string, AdCallback> words;  // Those of kShowWords that this kind of ad acts on.
    // Runs for the word "error", for a call that fails, and for an unreadable reply unless
    // unreadableToast is set.
    AdCallback failure;

    // For a rewarded video, which an unreadable reply does not fail.
    std::string unreadableToast;
    AdPlayCallback impression;
    std::function<void(bool rewardEarned)> close;
};

void PlatformBridgeForAndroid::init(CompleteDelegate complete) {
    BaseAndroidBridge::init(std::move(complete));
    initSplashAdInfo();
}

void PlatformBridgeForAndroid::initSplashAdInfo() {
    // This goes straight to OnReport with nothing but an error text, so a splash impression is
    // reported to the rule while no callback runs.
    Listen("tavo_jsbridge_splashadinfo",
           [this](const std::string& text) { OnReport(text, {.errorText = "ShowSplashAd::default->"}); });
}

void PlatformBridgeForAndroid::addLoadBannerEvent(const BannerAdInfo& info) {
    ListenForLoad("tavo_jsbridge_loadbannerback_" + info.Code, info.LoadSuccess, info.LoadFail);
}

void PlatformBridgeForAndroid::LoadBannerAd(const BannerAdInfo& info) {
    addLoadBannerEvent(info);
    Send("LoadBannerAd->加载广告: ", "tavo_jsbridge_loadbannerad", UnitPayload(&info), info.LoadFail);
}

bool PlatformBridgeForAndroid::IsBannerAdShowing(const BannerAdInfo* info) {
    // Hidden banners stay in the map with false, so the value has to be checked and not just the
    // key. Without info, one visible banner of any unit is enough.
    return std::ranges::any_of(bannerShowingObj, [info](const auto& banner) {
        return banner.second && (info == nullptr || banner.first == info->Code);
    });
}

void PlatformBridgeForAndroid::ShowBannerAd(const BannerAdInfo& info) {
    addLoadBannerEvent(info);
    // A banner counts as showing from the host's "start", not from the request, so after a first
    // request IsBannerAdShowing stays false until that word arrives.
    const auto markShowing = [this, code = info.Code] { bannerShowingObj[code] = true; };
    Show("ShowBannerAd->播放广告: ", "tavo_jsbridge_showbannerad", {{"id", info.Code}, {"top", info.Top}},
         {.reply = "tavo_jsbridge_showbannerback_" + info.Code,
          .errorText = "ShowBannerAd::default->",
          .words = {{"start", markShowing}, {"click", info.Click}},
          .failure = info.Error});
}

void PlatformBridgeForAndroid::HideBannerAd(const BannerAdInfo* info) {
    // The flags are cleared before the call and whatever its outcome. Without info this covers
    // every banner, and the payload is an empty object.
    for (auto& [code, showing] : bannerShowingObj) {
        if (info == nullptr || code == info->Code) showing = false;
    }
    Send("HideBannerAd->关闭广告: ", "tavo_jsbridge_closebannerad", UnitPayload(info));
}

LoadedAds PlatformBridgeForAndroid::GetBannerLoadedInfo() {
    return LoadedInfo("GetBannerLoadedInfo", "tavo_jsbridge_bannerloadedinfo");
}

void PlatformBridgeForAndroid::addLoadInterstitialEvent(const InterstitialAdInfo& info) {
    ListenForLoad("tavo_jsbridge_loadinterstitialback_" + info.Code, info.LoadSuccess, info.LoadFail);
}

void PlatformBridgeForAndroid::LoadInterstitialAd(const InterstitialAdInfo& info) {
    addLoadInterstitialEvent(info);
    Send("LoadInterstitialAd->加载广告: ", "tavo_jsbridge_loadinterstitialad", UnitPayload(&info), info.LoadFail);
}

void PlatformBridgeForAndroid::ShowInterstitialAd(const InterstitialAdInfo& info) {
    // The load listener is renewed here too, so a load reply that arrives from now on reaches this
    // request's callbacks instead of those of an earlier load.
    addLoadInterstitialEvent(info);
    const IAccount& account = Sdk::Instance().account;
    const Json payload{{"id", info.Code},
                       {"sixart", account.EcpmAve()},
                       {"forceShow", info.ForceShow},
                       {"gamelevel", account.TodayVideoCount()},  // The key is misnamed.
                       {"videoCount", ServerVideoCount()}};
    Show("ShowInterstitialAd->播放广告: ", "tavo_jsbridge_showinterstitialad", payload,
         {.reply = "tavo_jsbridge_showinterstitialback_" + info.Code,
          .errorText = "ShowInterstitialAd::default->",
          .words = {{"start", info.Start}, {"click", info.Click}, {"end", info.End}},
          .failure = info.Error});
}

LoadedAds PlatformBridgeForAndroid::GetInterstitialLoadedInfo() {
    return LoadedInfo("GetInterstitialLoadedInfo", "tavo_jsbridge_interstitialloadedinfo");
}

void PlatformBridgeForAndroid::ShowSplashAd(const SplashAdInfo& info) {
    // No failure callback is passed and no listener added: what the host says about the splash
    // arrives at the one from initSplashAdInfo.
    Send("ShowSplashAd->播放广告: ", "tavo_jsbridge_showsplashad",
         {{"id", info.Code},
          {"minEcpm", Shortest(info.MinEcpm)},
          {"sixart", Sdk::Instance().account.EcpmAve()},
          {"type", info.Type},
          {"delay", info.Delay}});
}

LoadedAds PlatformBridgeForAndroid::GetSplashLoadedInfo() {
    return LoadedInfo("GetSplashLoadedInfo", "tavo_jsbridge_splashloadedinfo");
}

void PlatformBridgeForAndroid::addLoadRewardEvent(const RewardAdInfo& info) {
    // The event goes out whether or not the caller set LoadSuccess, and is queued before that
    // callback runs.
    const auto onLoaded = [code = info.Code, success = info.LoadSuccess] {
        Raise(EventDefine::TAVO_PRELOAD_OVER, code);
        Run(success);
    };
    ListenForLoad("tavo_jsbridge_loadrewardvideoback_" + info.Code, onLoaded, info.LoadFail);
}

void PlatformBridgeForAndroid::LoadRewardVideoAd(const RewardAdInfo& info) {
    addLoadRewardEvent(info);
    Send("LoadRewardVideoAd->加载广告: ", "tavo_jsbridge_loadrewardvideoad", UnitPayload(&info), info.LoadFail);
}

// The word "close" does not say whether the reward was earned, so the video closes only with its report.
void PlatformBridgeForAndroid::ShowRewardedVideoAd(const RewardAdInfo& info) {
    addLoadRewardEvent(info);
    // "reward" runs Reward, while "close" is left out of the words, so OnShowReply recognises it
    // and does nothing.
    Show("createRewardedVideoAd->播放视频广告: ", "tavo_jsbridge_showrewardvideo",
         {{"id", info.Code}, {"title", info.Title}, {"message", info.Message}},
         {.reply = "tavo_jsbridge_showrewardvideoback_" + info.Code,
          .errorText = "createRewardedVideoAd::default->",
          .words = {{"start", info.Start}, {"click", info.Click}, {"end", info.End}, {"reward", info.Reward}},
          .failure = info.Error,
          .unreadableToast = "视频加载中，请稍等哦~",
          .impression = info.AdPlayInfo,
          .close = info.Close});
}

LoadedAds PlatformBridgeForAndroid::GetRewardLoadedInfo() {
    return LoadedInfo("GetRewardLoadedInfo", "tavo_jsbridge_getrewardloadedinfo");
}

void PlatformBridgeForAndroid::addLoadFullVideoEvent(const FullVideoAdInfo& info) {
    ListenForLoad("tavo_jsbridge_loadfullscreenvideoback_" + info.Code, info.LoadSuccess, info.LoadFail);
}

void PlatformBridgeForAndroid::LoadFullScreenVideoAd(const FullVideoAdInfo& info) {
    addLoadFullVideoEvent(info);
    Send("LoadFullScreenVideoAd->加载广告: ", "tavo_jsbridge_loadfullscreenvideo", UnitPayload(&info), info.LoadFail);
}

// Unlike the other kinds, it leaves the load replies with the request that loaded the unit.
void PlatformBridgeForAndroid::ShowFullScreenVideo(const FullVideoAdInfo& info) {
    // Here "close" is among the words and runs Close at once, since this kind has no reward to
    // settle.
    Show("ShowFullScreenVideo->播放广告: ", "tavo_jsbridge_showfullscreenvideo", UnitPayload(&info),
         {.reply = "tavo_jsbridge_showfullscreenvideoback_" + info.Code,
          .errorText = "ShowFullScreenVideo::default->",
          .words = {{"start", info.Start},
                    {"click", info.Click},
                    {"end", info.End},
                    {"close", info.Close},
                    {"skip", info.Skip}},
          .failure = info.Error});
}

void PlatformBridgeForAndroid::addLoadExpressEvent(const ExpressAdInfo& info) {
    ListenForLoad("tavo_jsbridge_loadexpressback_" + info.Code, info.LoadSuccess, info.LoadFail);
}

void PlatformBridgeForAndroid::LoadExpressAd(const ExpressAdInfo& info) {
    addLoadExpressEvent(info);
    Send("LoadExpressAd->加载广告: ", "tavo_jsbridge_loadexpressad", UnitPayload(&info), info.LoadFail);
}

void PlatformBridgeForAndroid::ShowExpressAd(const ExpressAdInfo& info) {
    addLoadExpressEvent(info);
    Show("ShowExpressAd->播放广告: ", "tavo_jsbridge_showexpressad",
         {{"id", info.Code}, {"scaleX", Shortest(info.ScaleX)}, {"scaleY", Shortest(info.ScaleY)}, {"top", info.Top}},
         {.reply = "tavo_jsbridge_showexpressback_" + info.Code,
          .errorText = "ShowExpressAd::default->",
          .words = {{"start", info.Start}, {"click", info.Click}, {"end", info.End}, {"close", info.Close}},
          .failure = info.Error});
}

void PlatformBridgeForAndroid::HideExpressAd(const ExpressAdInfo* info) {
    Send("HideExpressAd->关闭广告: ", "tavo_jsbridge_closeexpressad", UnitPayload(info));
}

LoadedAds PlatformBridgeForAndroid::GetExpressLoadedInfo() {
    return LoadedInfo("GetExpressLoadedInfo", "tavo_jsbridge_expressloadedinfo");
}

void PlatformBridgeForAndroid::ListenForLoad(const std::string& reply, AdCallback success, AdCallback failure) {
    Listen(reply, [this, reply, success = std::move(success), failure = std::move(failure)](const std::string& text) {
        Note(reply + "->", text);
        // Both "fail" and "error" are failures; a text other than these and "success" is logged
        // and runs no callback.
        if (text == "success") Run(success);
        if (text == "fail" || text == "error") Run(failure);
    });
}

void PlatformBridgeForAndroid::Send(std::string_view logText, const std::string& message, const Json& payload,
                                    const AdCallback& failure) {
    const std::string text = DumpJson(payload);
    Note(logText, text);
    // The failure runs before Send returns, which lets Show pass a callback that refers to its own
    // parameters.
    if (!bridgeAJC.Call(message, {text})) Run(failure);
}

void PlatformBridgeForAndroid::Show(std::string_view logText, const std::string& message, const Json& payload,
                                    const Showing& showing) {
    // The handler keeps its own copy of showing, since the reply can arrive after Show has
    // returned.
    Listen(showing.reply, [this, showing](const std::string& text) { OnShowReply(text, showing); });
    Send(logText, message, payload, [&showing] {
        // The listener goes first: the failure callback may show the same unit again, and removing
        // it later would take away the new listener.
        StopListening(showing.reply);
        Run(showing.failure);
    });
}

void PlatformBridgeForAndroid::OnShowReply(const std::string& text, const Showing& showing) {
    Note(showing.reply + "->", text);
    if (text == "error") return Run(showing.failure);
    // The order matters. A word this kind acts on runs its callback, another word of kShowWords is
    // swallowed, and only the rest is parsed. For a banner, "click" runs Click and "end" does
    // nothing, whereas parsing "end" as JSON would log an error and run the failure.
    if (const auto word = showing.words.find(text); word != showing.words.end()) return Run(word->second);
    if (std::ranges::find(kShowWords, text) != kShowWords.end() || OnReport(text, showing)) return;
    // A rewarded video may be playing, and its reward is settled by its close, which is still to come.
    if (!showing.unreadableToast.empty()) return ShowToast(showing.unreadableToast);
    Run(showing.failure);
}

bool PlatformBridgeForAndroid::OnReport(const std::string& text, const Showing& showing) {
    const auto report = Read<Report>(showing.errorText, text);
    if (!report) return false;
    // {"cmd":"reportclose","isRewardVerify":true} calls close(true), and the next check then
    // returns true. Without a close callback the report still counts as read.
    if (report->cmd == "reportclose" && showing.close) showing.close(report->isRewardVerify);
    // A readable report with another command is accepted without effect, so that OnShowReply does
    // not take it for a failure.
    if (report->cmd != "reportpkgname") return true;

    const auto impression = Read<AdPlayInfo>(showing.errorText, text);
    // Ad data that cannot be read sends the reply down the same path as a text that is no JSON at
    // all.
    if (!impression) return false;
    if (showing.impression) showing.impression(*impression);
    // The rule is told after the caller, and also when no impression callback is set, as for every
    // kind but the rewarded video.
    Sdk::Instance().rule.ReportAdInfo(*impression, false);
    return true;
}

LoadedAds PlatformBridgeForAndroid::LoadedInfo(std::string_view operation, const std::string& message) {
    // The list is the call's own result, so no listener is needed. A null result gives nullopt
    // without an error, and JSON that cannot be read gives nullopt with one in the log.
    const auto result = bridgeAJC.CallForText(message);
    Note(fmt::format("{}->加载广告广告: ", operation), result.value_or(""));
    return ReadResult<std::vector<AdPlayInfo>>(fmt::format("{}->json解析错误 ", operation), result);
}

}  // namespace tessaly
