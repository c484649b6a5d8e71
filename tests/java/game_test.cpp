/*
 * Plays the whole game against the Java test host and the development server. Boot prepares the
 * player and lets the host answer; the tests then act through host messages, taps and mediators.
 * They judge the outcome from two records, the calls that the host received and the requests that
 * the server received. The failure tests break one step of the launch and expect the same message
 * and exit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "devserver/player.h"
#include "economy/cash/cash_mediator.h"
#include "economy/member/quan_yi_mediator.h"
#include "game/ads/ad_manager.h"
#include "game/ads/show_video_context.h"
#include "game/state/game_mgr.h"
#include "java/java_host.h"
#include "platform/base/record.h"
#include "protocol/message_type.h"
#include "protocol/requests.h"
#include "sdk/host_data.h"
#include "sdk/tavo.h"
#include "support/level_fixture.h"

namespace tessaly {
namespace {

// Boot gives the player this level, and the tests wait for it to open.
constexpr int kLevel = 5;

// The whole game. Nothing here chooses a bridge: the game finds the Java machine by itself.
class GameOnJava : public LevelFixture {
protected:
    // The log is checked after the base class has finished, so that lines written during its
    // teardown count too.
    void TearDown() override {
        LevelFixture::TearDown();
        EXPECT_FALSE(log.Contains("secret"));  // The host marks its tokens and identifiers so.
    }

    // The player is edited before the host starts to answer, so the login that follows finds this
    // level and no Alipay binding. Signing therefore has to bind first.
    void Boot(int channel) {
        Server().EditPlayer([](devserver::Player& player) {
            player.level = kLevel;
            player.alipayBound = false;
        });
        host.Serve(Server().Url(), channel);
        WaitUntil([&] { return !Requests(MessageType::SyncTavoData).empty(); }, "the login");
    }

    // How many of the host's calls so far hold this text.
    std::ptrdiff_t Calls(std::string_view text) {
        // Taking the calls empties the host's list, so they are kept in `calls`. Counts thus run
        // from the start of the test, and asking again, as a wait does, loses nothing.
        for (std::string& call : host.TakeCalls()) calls.push_back(std::move(call));
        return std::ranges::count_if(calls, [&](const std::string& call) { return call.find(text) != call.npos; });
    }

    // Returns only once the reward has arrived, which also keeps the local alive for the callback
    // that refers to it.
    void WatchVideo() {
        bool rewarded = false;
        ADManager::ShowVideo({.EndVideoNetCallback = [&](bool success, const auto*) { rewarded = success; },
                              .EndVideoType = VideoEndType::MoveProp});
        WaitUntil([&] { return rewarded; }, "the video's reward");
    }

    // In the order of the requests, and for splash ads as well as videos.
    [[nodiscard]] std::vector<double> ReportedEcpms() const {
        std::vector<double> ecpms;
        for (const std::string& body : Requests(MessageType::ReportAdInfo)) {
            ecpms.push_back(FromJsonText<RequestGameAdInfoData>(body).ecpm);
        }
        return ecpms;
    }

    // Serves both bindings. Waiting for the window to close keeps the next use from finding the
    // old one.
    void AgreeToBind() {
        WaitForWindow("WinLoginWXTips");
        Tap("WinLoginWXTips", "Content.txtBtn");
        Tap("WinLoginWXTips", "Content.wxLogin");
        WaitUntilClosed("WinLoginWXTips");
    }

    // The failure must be told twice, in the game's window and by exactly one toast of the host.
    // Confirming the window must then make the game exit.
    void ExpectFailedLaunch() {
        AllowError();
        WaitForWindow("WinTip");
        Wait(1);
        Shot("failed_launch");
        EXPECT_TRUE(Shows("WinTip", "游戏启动失败"));
        EXPECT_EQ(Calls("showtoast('游戏启动失败"), 1);
        Tap("WinTip", "tmp.tipComp.btn_iknow");
        WaitUntil([&] { return Calls("exitgame") == 1; }, "the exit");
    }

    // Destroyed after TearDown, so a warning that the Java machine gives during teardown still
    // fails the test.
    JavaHost host;
    Texts calls;
};

TEST_F(GameOnJava, GoesFromTheHandshakeToASigning) {
    Boot(0);
    EXPECT_EQ(Requests(MessageType::UserLogin).size(), 1U);
    EXPECT_EQ(FromJsonText<RequestRundleData>(Requests(MessageType::SyncTavoData)[0]).imei, "secret-imei");

    Wait(2);
    EXPECT_EQ(Calls("hideSplash"), 1);
    EXPECT_EQ(Calls("enterGame"), 0) << "the splash ad is still showing";
    // A message with another command must be ignored; otherwise its ecpm of 1 would turn up among
    // the reported values below.
    host.Send("tavo_jsbridge_splashadinfo", R"({"cmd":"other","ecpm":1})");
    host.Send("tavo_jsbridge_splashadinfo", R"({"cmd":"reportpkgname","ecpm":76.5,"adSourceType":5})");
    // The end of the splash ad, and what the call of enterGame was waiting for.
    host.Send("tavo_jsbridge_laucnsplashadback", "close");
    Step(3);
    EXPECT_EQ(Calls("enterGame"), 1);
    WaitForLevel(kLevel);

    WatchVideo();
    EXPECT_EQ(Calls(R"(showrewardvideo('{"id":"video-1")"), 1);
    // The splash ad's 76.5 comes first, then the video's 123.5. Their mean, (76.5 + 123.5) / 2 =
    // 100, is the average awaited next.
    EXPECT_EQ(ReportedEcpms(), (std::vector{76.5, 123.5}));
    WaitUntil([] { return Tavo::Account().EcpmAve() == 100; }, "the server's new average");

    CashMediator::Instance().DrawCashFilterBindWX({});
    AgreeToBind();
    WaitUntil([] { return GameMgr::Instance().CheckIsBindWX(); }, "the binding");
    EXPECT_EQ(Server().CurrentPlayer().nickName, "小明😀");

    QuanYiMediator::Instance().Sign();
    AgreeToBind();
    WaitUntil([] { return GameMgr::Instance().RemoteData().IsSign(); }, "the signing");
    EXPECT_EQ(FromJsonText<RequestBindAlipayData>(Requests(MessageType::BindAlipay).at(0)).authCode, "secret-code");
    EXPECT_EQ(Calls("jsbridge_sign('play-money')"), 1);
    // Counted at the very end, so a handshake repeated at any point would show.
    EXPECT_EQ(Calls("clientready"), 1);
    EXPECT_EQ(Calls("getUserConfig"), 1);
    // The signing text has to reach the host but must stay out of the log.
    EXPECT_FALSE(log.Contains("play-money"));
}

TEST_F(GameOnJava, TheAdFreeChannelReachesTheLobbyOnceAndAsksForNoAd) {
    Boot(kAdFreeChannel);
    Step(5);
    EXPECT_EQ(Calls("enterGame"), 0) << "the second configuration must not count as the end of the splash";
    host.Send("tavo_jsbridge_noSplashBack", "");
    WaitForLevel(kLevel);
    WatchVideo();

    EXPECT_EQ(Calls("clientready"), 2);
    EXPECT_EQ(Calls("getUserConfig"), 2);
    EXPECT_EQ(Calls("enterGame"), 1);
    EXPECT_EQ(Requests(MessageType::UserLogin).size(), 1U);
    // These two texts are parts of the names of the ad calls, such as "showrewardvideo" and
    // "loadbannerad(". Neither may occur, although the video was rewarded.
    EXPECT_EQ(Calls("video") + Calls("ad("), 0);
    // With no ad shown, the report carries the fixed value that the ad-free bridge grants.
    EXPECT_EQ(ReportedEcpms(), std::vector{200.0});
}

TEST_F(GameOnJava, TellsThePlayerOfAnUnreadableHandshake) {
    Step();
    // The JSON breaks off inside a string. Its text holds the mark that TearDown looks for, so an
    // error that quoted it would fail the test.
    host.Send("tavo_jsbridge_clientreadyback", R"({"authorizationToken": "secret)");
    ExpectFailedLaunch();
    EXPECT_EQ(Calls("getUserConfig"), 0);
}

TEST_F(GameOnJava, TellsThePlayerOfAHandshakeThatThrows) {
    host.Break("tavo_nativebridge_clientready");
    ExpectFailedLaunch();
}

TEST_F(GameOnJava, TellsThePlayerThatNoConfigurationWillCome) {
    // Broken before Boot, as the host starts answering there. Boot still expects the login to get
    // through.
    host.Break("tavo_jsbridge_getUserConfig");
    Boot(0);
    ExpectFailedLaunch();
}

}  // namespace
}  // namespace tessaly
