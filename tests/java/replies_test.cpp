/*
 * Checks what the platform bridge makes of the Java host's answers, garbled answers and thrown
 * calls. A request hands the bridge callbacks built with Tell, which note their outcome as text;
 * Reply then plays the host's answer under a callback name, and the test compares the notes with
 * what it expects. The rows of a table share one fixture, so notes and log are emptied between
 * rows where they are counted. The log is part of the result: an unreadable answer is reported
 * there, and the word "secret", planted in arguments and answers, must stay out of it.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <utility>

#include "framework/events/event_manager.h"
#include "java/bridge_test.h"
#include "java/java_host.h"
#include "sdk/account.h"
#include "sdk/bridge/ad_records.h"
#include "sdk/bridge/android/platform_bridge_for_android.h"
#include "sdk/bridge/host_records.h"
#include "sdk/bridge/platform_bridge_interface.h"
#include "sdk/sdk_test.h"
#include "sdk/tavo.h"

namespace tessaly {
namespace {

// Marks table rows whose reply must cost one logged error; rows that omit the field take its
// default, false.
constexpr bool kUnreadable = true;

class Replies : public BridgeTest {
protected:
    using Request = std::function<void()>;

    // Events are noted in the same list as callbacks, so an outcome such as "LoginSuccess alipay
    // secret" followed by "bound" also fixes that the callback runs before the event.
    Replies() {
        Launch();
        On(EventDefine::TAVO_LOGINPLATFORM_SUCCESS, Tell("bound"));
        On(EventDefine::TAVO_PLATFORM_ONSHOW, Tell("show"));
        On(EventDefine::TAVO_PLATFORM_ONHIDE, Tell("hide"));
        On<std::string>(EventDefine::TAVO_PRELOAD_OVER, Tell("preloaded"));
        On<std::string>(EventDefine::TAVO_PLATFORM_DOWNLOADAPP_FAIL, Tell("download failed"));
        On<DownLoadAppProgressInfo>(EventDefine::TAVO_PLATFORM_DOWNLOADAPP_PROGRESS,
                                    [this](const auto& info) { Tell("progress")(info.appid, info.percent); });
    }

    // Hides SdkTest::On, hence the qualified call below. T must be exactly the type that the event
    // carries, since any_cast throws on any other: a std::string event cannot be read as a const
    // char*.
    template <class T = void, class F>
    static void On(EventKey event, F handler) {
        if constexpr (std::is_void_v<T>) {
            SdkTest::On(event, [handler] { handler(); });
        } else {
            const auto unpack = [handler](const std::any& args) { handler(std::any_cast<T>(args)); };
            System<IEventManager>().Subscribe(event, EventDelegate1(unpack));
        }
    }

    // Serves the authCode request; the others go through bridge.
    PlatformBridgeForAndroid variant;
    // Stands in for a request in rows where the host speaks unasked or where no request should be
    // waiting. The requests below build fresh arguments at each call, so a table can repeat them.
    const Request nothing = [] {};
    const Request pay = [this] { bridge.Pay("secret", Tell("paid")); };
    const Request sign = [this] { bridge.Sign("secret", Tell("signed")); };
    const Request auth = [this] { bridge.Auth("secret", Tell("auth")); };
    const Request authCode = [this] { variant.GetAuthCode(Tell("code")); };
    const Request login = [this] { bridge.LoginPlatform(Login()); };
    const Request copy = [this] { bridge.SetClipboardData({"text", Tell("copied"), Tell("not copied")}); };
    const Request download = [this] { bridge.DownloadApp({.appid = "app"}); };
    const Request group = [this] { bridge.GetABTestGroup({.experimentId = "x", .Success = Tell("group")}); };
    const Request experiments = [this] { bridge.GetABTestConfig({[this](auto rows) { Tell("id")(rows.at(0).id); }}); };
    const Request loadVideo = [this] { bridge.LoadRewardVideoAd(Ad<RewardAdInfo>()); };
    const Request banner = [this] { bridge.ShowBannerAd(Ad<BannerAdInfo>()); };
    const Request interstitial = [this] { bridge.ShowInterstitialAd(Ad<InterstitialAdInfo>()); };
    const Request video = [this] { bridge.ShowRewardedVideoAd(Ad<RewardAdInfo>()); };
    const Request fullVideo = [this] { bridge.ShowFullScreenVideo(Ad<FullVideoAdInfo>()); };
    const Request express = [this] { bridge.ShowExpressAd(Ad<ExpressAdInfo>()); };
};

TEST_F(Replies, ReachTheirRequestAndAGarbledOneIsLoggedAndFailsAllButAVideo) {
    const std::string videoReply = "tavo_jsbridge_showrewardvideoback_u";
    const struct {
        // Row order matters for some entries. The first login is answered in its own row, so the
        // error "4" that follows finds no login waiting and must pass without a callback or a
        // logged error.
        Request request;
        // Truth values may be quoted and capitalised, as in "'True'", but "1" is unreadable. An
        // auth reply may omit its code when it reports failure, not when it reports success.
        std::string name, parameter;
        // An empty list means that nothing may be told. The group 4294967298 is 2^32 + 2 and would
        // pass for group 2 if it were cut to 32 bits, so that row expects silence and an error.
        // Showing a full-screen video tells nothing of its loading, whereas the explicit load
        // request does.
        Texts outcome;
        bool unreadable = false;
    } cases[] = {
        {pay, "jsbridge_pay_callback", "'True'", {"paid true"}},
        {pay, "jsbridge_pay_callback", "false", {"paid false"}},
        {pay, "jsbridge_pay_callback", "1", {"paid false"}, kUnreadable},
        {pay, "jsbridge_pay_callback", "", {"paid false"}, kUnreadable},
        {sign, "jsbridge_sign_callback", "true", {"signed true"}},
        {sign, "jsbridge_sign_callback", "true secret", {"signed false"}, kUnreadable},
        {auth, "jsbridge_auth_callback", R"({"success":true,"authCode":"secret"})", {"auth true secret"}},
        {auth, "jsbridge_auth_callback", R"({"success":false})", {"auth false "}},
        {auth, "jsbridge_auth_callback", R"({"success":true})", {"auth false "}, kUnreadable},
        {auth, "jsbridge_auth_callback", R"({"success":6001,"authCode":"secret"})", {"auth false "}, kUnreadable},
        {auth, "jsbridge_auth_callback", R"({"authCode":"secret)", {"auth false "}, kUnreadable},
        {authCode, "tavo_jsbridge_getAuthCodeCallback", "secret", {"code secret"}},
        {login, "tavo_jsbridge_logincomplete", R"({"openId":"secret"})", {"LoginSuccess alipay secret", "bound"}},
        {nothing, "tavo_jsbridge_loginerror", "4", {}},
        {login, "tavo_jsbridge_loginerror", "-2", {"LoginError -2"}},
        {nothing, "tavo_jsbridge_logincomplete", "{}", {}},
        {login, "tavo_jsbridge_logincomplete", "null", {"LoginError -1"}, kUnreadable},
        {login, "tavo_jsbridge_loginerror", "secret", {"LoginError -1"}, kUnreadable},
        {copy, "tavo_jsbridge_clipback", "success", {"copied"}},
        {copy, "tavo_jsbridge_clipback", "fail", {"not copied"}},
        {copy, "tavo_jsbridge_clipback", "maybe", {"not copied"}, kUnreadable},
        {download, "tavo_jsbridge_downloadfail", "app", {"download failed app"}},
        {download, "tavo_jsbridge_downloadprogress", R"({"appid":"app","percent":0.5})", {"progress app 0.5"}},
        {download, "tavo_jsbridge_downloadprogress", "half", {}, kUnreadable},
        {group, "tavo_jsbridge_getabtestgroupback_x", "2", {"group 2"}},
        {group, "tavo_jsbridge_getabtestgroupback_x", "4294967298", {}, kUnreadable},
        {experiments, "tavo_jsbridge_getabtestconfigback", R"([{"id":7}])", {"id 7"}},
        {experiments, "tavo_jsbridge_getabtestconfigback", "{}", {}, kUnreadable},
        {nothing, "tavo_jsbridge_onpause", "", {"hide"}},
        {nothing, "tavo_jsbridge_onresume", "", {"show"}},
        {nothing, "tavo_jsbridge_onresume", "", {"show"}},
        {nothing, "tavo_jsbridge_splashadinfo", "[", {}, kUnreadable},
        {banner, "tavo_jsbridge_loadbannerback_u", "success", {"LoadSuccess"}},
        {interstitial, "tavo_jsbridge_loadinterstitialback_u", "fail", {"LoadFail"}},
        {express, "tavo_jsbridge_loadexpressback_u", "error", {"LoadFail"}},
        {fullVideo, "tavo_jsbridge_loadfullscreenvideoback_u", "success", {}},
        {[this] { bridge.LoadFullScreenVideoAd(Ad<FullVideoAdInfo>()); },
         "tavo_jsbridge_loadfullscreenvideoback_u",
         "success",
         {"LoadSuccess"}},
        {video, "tavo_jsbridge_loadrewardvideoback_u", "success", {"LoadSuccess", "preloaded u"}},
        {loadVideo, "tavo_jsbridge_loadrewardvideoback_u", "repeat", {}},
        {video, videoReply, R"({"cmd":"reportpkgname","ecpm":8})", {"AdPlayInfo 8"}},
        {video, videoReply, R"({"cmd":"reportclose","isRewardVerify":true})", {"Close true"}},
        {video, videoReply, R"({"cmd":"reportclose"})", {"Close false"}},
        {video, videoReply, R"({"cmd":"other"})", {}},
        {video, videoReply, R"({"cmd":"reportclose","isRewardVerify":"maybe"})", {}, kUnreadable},
        {interstitial, "tavo_jsbridge_showinterstitialback_u", "???", {"Error"}, kUnreadable},
    };
    for (const auto& [request, name, parameter, outcome, unreadable] : cases) {
        SCOPED_TRACE(fmt::format("{}({})", name, parameter));
        log.Clear();
        request();
        Reply(name, parameter);
        EXPECT_EQ(TakeTold(), outcome);
        // A readable reply must log no error even when it has no effect, as with the video command
        // "other".
        EXPECT_EQ(log.Errors().size(), unreadable ? 1U : 0U);
        EXPECT_FALSE(log.Contains("secret"));
    }
}

TEST_F(Replies, EachKindOfAdActsOnItsOwnWordsAndReportsItsImpression) {
    const struct {
        Request show;
        std::string reply;
        // Each kind hears the same nine replies in the same order, and this lists those it passes
        // on. An error does not end the request: the full-screen video still tells Close and Skip
        // after it. The reward video ignores the plain word "close", as its close comes as a JSON
        // command.
        Texts outcome;
    } cases[] = {
        {banner, "showbannerback_u", {"Click", "Error"}},
        {interstitial, "showinterstitialback_u", {"Start", "Click", "End", "Error"}},
        {video, "showrewardvideoback_u", {"Start", "Click", "End", "Error", "Reward", "AdPlayInfo 8"}},
        {fullVideo, "showfullscreenvideoback_u", {"Start", "Click", "End", "Error", "Close", "Skip"}},
        {express, "showexpressback_u", {"Start", "Click", "End", "Error", "Close"}},
    };
    for (const auto& [show, reply, outcome] : cases) {
        show();
        show();  // The second request takes the place of the first.
        for (const char* text : {"start", "click", "end", "error", "close", "skip", "reward", "loading",
                                 R"({"cmd":"reportpkgname","ecpm":8})"}) {
            Reply("tavo_jsbridge_" + reply, text);
        }
        EXPECT_EQ(TakeTold(), outcome) << reply;
        // Two shows and nine replies must leave one report. The exchange empties the list for the
        // next kind.
        EXPECT_EQ(std::exchange(server.reports, {}).size(), 1U) << reply;
    }
}

// A video plays on while the host says something unreadable, and its close still decides the reward.
TEST_F(Replies, AGarbledReplyLeavesAPlayingVideoToItsClose) {
    const std::string reply = "tavo_jsbridge_showrewardvideoback_u";
    // Three ways to be unreadable: no JSON at all, a text where ecpm needs a number, and a text
    // where isRewardVerify needs a truth value.
    for (const char* garbled :
         {"???", R"({"cmd":"reportpkgname","ecpm":"high"})", R"({"cmd":"reportclose","isRewardVerify":"maybe"})"}) {
        log.Clear();
        video();
        // The start puts the video into play before the garbled reply. An error told for that
        // reply would stand between "Start" and "Close true" below.
        Reply(reply, "start");
        Reply(reply, garbled);
        Reply(reply, R"({"cmd":"reportclose","isRewardVerify":true})");
        EXPECT_EQ(TakeTold(), (Texts{"Start", "Close true"})) << garbled;
        EXPECT_TRUE(log.Contains(garbled)) << garbled;
        EXPECT_EQ(log.Errors().size(), 1U) << garbled;
    }
}

TEST_F(Replies, ACallThatThrowsFailsItsRequestOnce) {
    const struct {
        Request request;
        // The outcome is the single text expected from the thrown call. The late reply is the
        // answer the host might still send afterwards.
        std::string method, outcome, lateReply{};
    } cases[] = {
        {pay, "jsbridge_pay", "paid false", "jsbridge_pay_callback"},
        {sign, "jsbridge_sign", "signed false", "jsbridge_sign_callback"},
        {auth, "jsbridge_auth", "auth false ", "jsbridge_auth_callback"},
        {authCode, "tavo_jsbridge_getAuthCode", "code ", "tavo_jsbridge_getAuthCodeCallback"},
        {login, "tavo_jsbridge_loginplatform", "LoginError -1", "tavo_jsbridge_loginerror"},
        {copy, "tavo_jsbridge_setclipboarddata", "not copied", "tavo_jsbridge_clipback"},
        {download, "tavo_jsbridge_downloadgame", "download failed app"},
        {loadVideo, "tavo_jsbridge_loadrewardvideoad", "LoadFail"},
        {video, "tavo_jsbridge_showrewardvideo", "Error", "tavo_jsbridge_showrewardvideoback_u"},
    };
    for (const auto& [request, method, outcome, lateReply] : cases) {
        host.Break(method);
        request();
        // The request has already failed and must not be answered again. If a payment were still
        // waiting, "true" would add "paid true" after "paid false".
        Reply(lateReply, "true");
        EXPECT_EQ(TakeTold(), Texts{outcome}) << method;
    }
    EXPECT_FALSE(log.Contains("secret"));
}

TEST_F(Replies, AnUnreadableResultIsNoResult) {
    // The three results are unreadable in different ways: an array, a null that is valid JSON but
    // holds nothing, and JSON that breaks off. Each of the four queries below must come back
    // empty, and together they log four errors.
    host.SetResult("tavo_jsbridge_checkappinstall", "[]");
    host.SetResult("tavo_jsbridge_getdownloadapkinfo", "null");
    host.SetResult("tavo_jsbridge_getrewardloadedinfo", "[{");
    EXPECT_FALSE(bridge.GetPackInfo("a"));
    EXPECT_FALSE(bridge.CheckAppInstall(Texts{"a"}));
    EXPECT_FALSE(bridge.GetLocalAPKFileInfo(0));
    EXPECT_FALSE(bridge.GetRewardLoadedInfo());
    EXPECT_EQ(log.Errors().size(), 4U);
}

TEST_F(Replies, OnlyACopyAndAGarbledVideoRaiseAToast) {
    for (const Request& request : {copy, video, interstitial}) request();
    // Drops the calls made by the three requests, so the later TakeCalls() returns what the
    // replies alone caused.
    host.TakeCalls();
    Reply("tavo_jsbridge_clipback", "fail");
    Reply("tavo_jsbridge_clipback", "success");
    Reply("tavo_jsbridge_showinterstitialback_u", "???");
    Reply("tavo_jsbridge_showrewardvideoback_u", "???");
    // Four replies, two toasts: the successful copy and the garbled video raise one each, while
    // the failed copy and the garbled interstitial raise none.
    EXPECT_EQ(host.TakeCalls(),
              (Texts{"tavo_jsbridge_showtoast('复制成功')", "tavo_jsbridge_showtoast('视频加载中，请稍等哦~')"}));
}

TEST_F(Replies, CommandsKeepApart) {
    bridge.CallBridge({.cmd = "a", .Success = Tell("first")});
    bridge.CallBridge({.cmd = "b", .Success = Tell("second")});
    // The number at the end of the name picks the command, counted from 0. Answering 1 before 0
    // shows that replies are matched by number and not by order of arrival.
    Reply("tavo_jsbridge_callbridgeback_1", "b");
    Reply("tavo_jsbridge_callbridgeback_0", "a");
    EXPECT_EQ(told, (Texts{"second b", "first a"}));
}

TEST_F(Replies, ALoginStartedByAFailedOneIsAnswered) {
    // The new login starts while the failure of the old one is still being handled. If the bridge
    // cleared its waiting login after this callback, it would lose the new one and the reply below
    // would find nobody.
    bridge.LoginPlatform({.LoginError = [this](int) { login(); }});
    Reply("tavo_jsbridge_loginerror", "1");
    Reply("tavo_jsbridge_logincomplete", R"({"openId":"id"})");
    EXPECT_EQ(told, (Texts{"LoginSuccess alipay id", "bound"}));
    EXPECT_NE(Tavo::Account().GetPlatformData("alipay"), nullptr);
}

TEST_F(Replies, ABannerShowsFromItsStartUntilItIsHidden) {
    // A separate object from the one that banner() passes, though built the same way, so the
    // checks below need a match by content and not by address.
    const auto unit = Ad<BannerAdInfo>();
    const BannerAdInfo other;
    // Hides the banner once by its unit and once with null, which stands for whichever banner is
    // showing. The cast gives both list entries one type, without which the list's type could not
    // be deduced.
    for (const BannerAdInfo* hidden : {&unit, static_cast<const BannerAdInfo*>(nullptr)}) {
        banner();
        // The request alone does not count as showing; that takes the host's "start". In the
        // second round this also confirms that the first hide lasted.
        EXPECT_FALSE(bridge.IsBannerAdShowing(&unit));
        Reply("tavo_jsbridge_showbannerback_u", "start");
        // Hiding a different unit must leave the showing banner alone.
        bridge.HideBannerAd(&other);
        EXPECT_TRUE(bridge.IsBannerAdShowing(&unit));
        EXPECT_TRUE(bridge.IsBannerAdShowing(nullptr));
        EXPECT_FALSE(bridge.IsBannerAdShowing(&other));
        bridge.HideBannerAd(hidden);
        EXPECT_FALSE(bridge.IsBannerAdShowing(nullptr));
    }
}

}  // namespace
}  // namespace tessaly
