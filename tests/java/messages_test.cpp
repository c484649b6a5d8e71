/*
 * Pins down the exact calls that the platform bridge makes on the Java host, and what it makes of
 * the results. Tables pair an operation with the text that the host must record, and Check plays
 * one entry after another. The same tables run on a channel with ads and on the ad-free one, where
 * ad messages must not reach the host. The last tests cover what the ad-free bridge does by
 * itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "java/bridge_test.h"
#include "platform/base/record.h"
#include "protocol/ad_play_info.h"
#include "sdk/bridge/ad_records.h"
#include "sdk/bridge/android/platform_bridge_for_android_no_ad.h"
#include "sdk/host_data.h"
#include "sdk/tavo.h"

namespace tessaly {
namespace {

// One row of the tables. The operation is stored and not run at once, because Check has to set the
// host's result first. An empty hostResult sets none, and the default result "null" also stands
// for an operation that returns nothing.
struct Message {
    std::function<std::string()> operation;  // Gives its result as JSON.
    std::string call;                        // As the host sees it, without "tavo_jsbridge_".
    std::string hostResult{};
    std::string result = "null";
};

// Gives operations of every return type one signature. The branch must be chosen at compile time,
// since a void result cannot be passed to ToJsonText.
template <class F>
std::function<std::string()> Do(F operation) {
    return [operation]() -> std::string {
        if constexpr (std::is_void_v<decltype(operation())>) {
            operation();
            return "null";
        } else {
            return ToJsonText(operation());
        }
    };
}

// Captures `this`, so the arguments are evaluated when the operation runs, not when the table is
// built.
#define DO(...) Do([this] { return bridge.__VA_ARGS__; })

// The parameter is the host's channel.
class Messages : public BridgeTest, public testing::WithParamInterface<int> {
protected:
    // Launch drops the calls of the handshake, so the first check starts from an empty list. The
    // values differ from each other so that a swapped field shows: the interstitial payload must
    // carry 12.5 as "sixart", 3 as "gamelevel" and 40 as "videoCount".
    Messages() {
        Launch(GetParam());
        Tavo::Account().SetEcpmAve(12.5);
        Tavo::Account().SetTodayVideoCount(3);
        server.videoCount = 40;
        banner.Top = 900;
        interstitial.ForceShow = true;
        video.Title = "提示";
        video.Message = "看完";
        express.Top = 700;
        // Expected as 0.1 in the payload. A float that was merely widened to double would be
        // written as 0.10000000149011612.
        express.ScaleX = 0.1F;
        express.ScaleY = 1.5F;
    }

    // Messages that both channels send alike. The quotes in a call show the Java type: Vibrate
    // passes its number as text, '-15', while ReportTransformLevel passes a plain -3. CallBridge
    // replaces the caller's index 9 by its own 1 when there is a callback, but CallBridgeDirect
    // keeps the 9. An empty login request goes out as 'wx'.
    std::vector<Message> SharedMessages() {
        // Serves as both the host's answer and the expected result, so reading and writing the
        // record must lose nothing and keep the order of the fields.
        const std::string pack = R"({"packageName":"a.b","versionCode":"7","versionName":"1.2","packageConfig":[1]})";
        const std::string files =
            R"([{"packagename":"a","path":"/b","appname":"c","versionCode":"1","versionName":"2","downloadtime":9}])";
        return {
            {DO(GetPackInfo("a.b")), "getPackInfo('a.b')", pack, pack},
            {DO(CallBridge({.cmd = "a"})), R"(callbridge('{"cmd":"a","param":null,"index":0,"Success":null}'))"},
            {DO(CallBridgeDirect({.cmd = "b", .index = 9})),
             R"(callbridgedirect('{"cmd":"b","param":null,"index":9,"Success":null}'))", "ok", R"("ok")"},
            {DO(CallBridge({"c", "p", 9, Tell("")})),
             R"(callbridge('{"cmd":"c","param":"p","index":1,"Success":null}'))"},
            {DO(ShowToast("你好😀")), "showtoast('你好😀')"},
            {DO(ShowCustomtoast("text", "title")), "showCustomtoast('text', 'title')"},
            {DO(ShowVideoToast("text")), "showVideoToast('text')"},
            {DO(Exit()), "exitgame('0')"},
            {DO(Vibrate(-15)), "vibrate('-15')"},
            {DO(SetClipboardData({})), "setclipboarddata('')"},
            {DO(GetClipboardData()), "getClipboardContent()", "text", R"("text")"},
            {DO(DownloadApp({4, "app", "url", "name"})),
             R"(downloadgame('{"appid":"app","download_url":"url","title":"name","serial":4}'))"},
            {DO(JumpOtherApp("app")), "jumpotherapp('app')", "true", "true"},
            {DO(CheckAppInstall(Texts{"a", "b"})), R"(checkappinstall('["a","b"]'))", R"({"a":true})", R"({"a":true})"},
            {DO(CheckAppInstall("a")), "checkAppIsInstall('a')", "true", "true"},
            {DO(CheckFileIsExist("/a")), "checkFileIsExist('/a')", "false", "false"},
            {DO(BanScreenshot()), "openScreenshot(true)"},
            {DO(OpenScreenshot()), "openScreenshot(false)"},
            {DO(ShowWeb("url")), "showWeb('url')"},
            {DO(InstallAPKByLocalPath("/a")), "installapkbypath('/a')"},
            {DO(GetLocalAPKFileInfo(1700000000000)), "getdownloadapkinfo('1700000000000')", files, files},
            {DO(LoginPlatform({})), "loginplatform('wx')"},
            {DO(Auth("secret", {})), "jsbridge_auth('secret')"},
            {DO(Pay("secret", {})), "jsbridge_pay('secret')"},
            {DO(Sign("secret", {})), "jsbridge_sign('secret')"},
            {DO(EnterGameFlag()), "enterGame()"},
            {DO(GetABTestGroup({.experimentId = "x"})), "getABTestGroup('x')"},
            {DO(GetABTestConfig({})), "getABTestConfig()"},
            {DO(ReportTransformLevel(-3)), "reporttransformlevel(-3)"},
            {DO(OpenAgreement("2")), "openAgreement('2')"},
            {DO(ReportSafeData()), "reportCashSafeData()"},
            {DO(SyncEcpmAve(29.9F)), "syncEcpmAve(29.9f)"},
            {DO(GetUserCity()), "getUserCity()"},
            {DO(IsAdUser()), "checkIsAdUser()", "true", "true"},
            {DO(Logout()), "logout()", "true", "true"},
            {DO(FeedBack()), "feedback()", "true", "true"},
            {DO(reportEventByShenCe("event", "")), "reportEvent_ShenCe('event', '')"},
        };
    }

    // Messages that reach the host only on a channel with ads. Loading and hiding send just the
    // unit, showing adds the options, and hiding without a request sends an empty object.
    std::vector<Message> AdMessages() {
        const std::string loaded = R"([{"ecpm":5}])";
        // The host names only the ecpm, but the result is a full record. Serializing one here
        // fills in the defaults of the other fields.
        const std::string ads = ToJsonText(std::vector<AdPlayInfo>{{.ecpm = 5}});
        return {
            {DO(LoadBannerAd(banner)), R"(loadbannerad('{"id":"u"}'))"},
            {DO(ShowBannerAd(banner)), R"(showbannerad('{"id":"u","top":900}'))"},
            {DO(HideBannerAd(&banner)), R"(closebannerad('{"id":"u"}'))"},
            {DO(HideBannerAd(nullptr)), "closebannerad('{}')"},
            {DO(GetBannerLoadedInfo()), "bannerloadedinfo()", loaded, ads},
            {DO(LoadInterstitialAd(interstitial)), R"(loadinterstitialad('{"id":"u"}'))"},
            {DO(ShowInterstitialAd(interstitial)),
             R"(showinterstitialad('{"id":"u","sixart":12.5,"forceShow":true,"gamelevel":3,"videoCount":40}'))"},
            {DO(GetInterstitialLoadedInfo()), "interstitialloadedinfo()", loaded, ads},
            {DO(ShowSplashAd({{.Code = "u"}, 2, 5, 0.3F})),
             R"(showsplashad('{"id":"u","minEcpm":0.3,"sixart":12.5,"type":2,"delay":5}'))"},
            {DO(GetSplashLoadedInfo()), "splashloadedinfo()"},
            {DO(LoadRewardVideoAd(video)), R"(loadrewardvideoad('{"id":"u"}'))"},
            {DO(ShowRewardedVideoAd(video)), R"(showrewardvideo('{"id":"u","title":"提示","message":"看完"}'))"},
            {DO(GetRewardLoadedInfo()), "getrewardloadedinfo()", loaded, ads},
            {DO(LoadFullScreenVideoAd(Ad<FullVideoAdInfo>())), R"(loadfullscreenvideo('{"id":"u"}'))"},
            {DO(ShowFullScreenVideo(Ad<FullVideoAdInfo>())), R"(showfullscreenvideo('{"id":"u"}'))"},
            {DO(LoadExpressAd(express)), R"(loadexpressad('{"id":"u"}'))"},
            {DO(ShowExpressAd(express)), R"(showexpressad('{"id":"u","scaleX":0.1,"scaleY":1.5,"top":700}'))"},
            {DO(HideExpressAd(&express)), R"(closeexpressad('{"id":"u"}'))"},
            {DO(HideExpressAd(nullptr)), "closeexpressad('{}')"},
            {DO(GetExpressLoadedInfo()), "expressloadedinfo()", "[]", "[]"},
        };
    }

    // Plays one message. If it must not reach the host, the operation has to give "null" and leave
    // no call, even though a result was set for it.
    void Check(const Message& message, bool reachesHost) {
        // Names that begin with "jsbridge_", those of Auth, Pay and Sign, stand on the host as
        // they are; the others get the prefix.
        const std::string call = (message.call.starts_with("jsbridge_") ? "" : "tavo_jsbridge_") + message.call;
        // The method's name is the call up to the bracket: "tavo_jsbridge_vibrate('-15')" gives
        // "tavo_jsbridge_vibrate".
        if (!message.hostResult.empty()) host.SetResult(call.substr(0, call.find('(')), message.hostResult);
        EXPECT_EQ(message.operation(), reachesHost ? message.result : "null") << call;
        // Comes after the operation and empties the host's list, so each message is judged alone
        // and an extra call fails it.
        EXPECT_EQ(host.TakeCalls(), reachesHost ? Texts{call} : Texts{});
    }

    // Members and not locals, because the operations use them after AdMessages has returned.
    BannerAdInfo banner = Ad<BannerAdInfo>();
    InterstitialAdInfo interstitial = Ad<InterstitialAdInfo>();
    RewardAdInfo video = Ad<RewardAdInfo>();
    ExpressAdInfo express = Ad<ExpressAdInfo>();
};

TEST_P(Messages, HaveTheirNamesFormsAndPayloads) {
    for (const Message& message : SharedMessages()) Check(message, true);
    for (const Message& message : AdMessages()) Check(message, GetParam() != kAdFreeChannel);
    EXPECT_EQ(log.Errors(), Texts{});
    // Sending alone must not run a callback. No time is stepped here, so the ad-free bridge's own
    // grant is not due yet.
    EXPECT_EQ(told, Texts{});
    EXPECT_FALSE(log.Contains("secret"));
}

// One missing argument is enough to hold a message back, such as a toast with a text but no title.
// An event without a name is refused too, whereas the table above sends one whose second argument
// is empty.
TEST_P(Messages, AreNotSentWithoutTheirArguments) {
    EXPECT_FALSE(bridge.JumpOtherApp(""));
    bridge.OpenAgreement("");
    bridge.ShowWeb("");
    bridge.InstallAPKByLocalPath("");
    bridge.GetABTestGroup({});
    bridge.reportEventByShenCe("", "{}");
    bridge.ShowCustomtoast("text", "");
    bridge.ShowVideoToast("");
    bridge.ShowToast("");
    EXPECT_FALSE(bridge.CheckAppInstall(Texts{}));

    // The tag in the error also proves which bridge the handshake chose for the channel.
    const std::string tag = GetParam() == kAdFreeChannel ? "PlatformBridgeForAndroidNoAD" : "PlatformBridgeForAndroid";
    EXPECT_EQ(host.TakeCalls(), Texts{});
    // Ten calls are refused but only eight errors are logged, so two of the refusals are silent.
    EXPECT_EQ(log.Errors(), Texts(8, tag + "参数不能为null"));
}

INSTANTIATE_TEST_SUITE_P(Channel, Messages, testing::Values(0, kAdFreeChannel));

using AdFreeBridge = BridgeTest;

// The grant falls due between 0.7 and 0.9 seconds after the request. The interstitial has the same
// callbacks, so the single "Start" shows that it told nothing, and the single report belongs to
// the video.
TEST_F(AdFreeBridge, GrantsAVideoByItself) {
    Launch(kAdFreeChannel);
    bridge.ShowRewardedVideoAd(Ad<RewardAdInfo>());
    bridge.ShowInterstitialAd(Ad<InterstitialAdInfo>());
    StepSeconds(0.7);
    EXPECT_EQ(told, Texts{});
    StepSeconds(0.2);
    EXPECT_EQ(told, (Texts{"Start", "Reward", "End", "Close true", "AdPlayInfo 200"}));
    ASSERT_EQ(server.reports.size(), 1U);
    EXPECT_EQ(server.reports[0].adSourceType, static_cast<int>(AdSourceType::RewardVideo));
}

// The variant is made directly, without a handshake. It reads the links at each call, since they
// are set after it was built.
TEST_F(AdFreeBridge, OpensOnlyThePaymentLinksThatAreSet) {
    PlatformBridgeForAndroidNoAD variant;
    variant.OpenPayAndAuthorization();
    variant.OpenAuthorization();
    EXPECT_EQ(host.TakeCalls(), Texts{});
    EXPECT_EQ(log.Count("no link is set"), 2);

    Tavo::Settings().payAndAuthorizationLink = "secret-a";
    Tavo::Settings().authorizationLink = "secret-b";
    variant.OpenPayAndAuthorization();
    variant.OpenAuthorization();
    // Both operations use the same host method and differ only in the link.
    EXPECT_EQ(host.TakeCalls(), (Texts{"tavo_jsbridge_openPayAndAuthorization('secret-a')",
                                       "tavo_jsbridge_openPayAndAuthorization('secret-b')"}));
    EXPECT_FALSE(log.Contains("secret"));
}

}  // namespace
}  // namespace tessaly
