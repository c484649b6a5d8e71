/*
 * Plays the start of the game up to the lobby against different hosts, servers, login replies and
 * configurations, and then a rewarded video and queued pop-ups. A test first sets what the start
 * depends on, such as the options, the player's record or an intercepted reply, and the waits then
 * run the game. Whether the lobby was reached is read from the log, so tests that restart the game
 * in a loop also clear the log. Derived fixtures install their own host in BeforeBoot, which lets
 * a test hold back the host's answer or its configuration.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <stdio.h>

#include <array>
#include <bit>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "devserver/player.h"
#include "devserver/server.h"
#include "devserver/tariff.h"
#include "flow/loading_scene.h"
#include "framework/core/app.h"
#include "game/ads/ad_manager.h"
#include "game/ads/show_video_context.h"
#include "game/net/http_net_setting.h"
#include "game/net/reply_keys.h"
#include "game/notice/notice_mgr.h"
#include "game/notice/play_money_mark.h"
#include "game/notice/view_util.h"
#include "game/notice/win_tip.h"
#include "game/state/game_def.h"
#include "game/state/game_mgr.h"
#include "game/util/services.h"
#include "platform/base/file.h"
#include "platform/engine/clock.h"
#include "platform/engine/image.h"
#include "platform/engine/screen.h"
#include "platform/toolkit/stage.h"
#include "protocol/message_type.h"
#include "sdk/bridge/native_listener.h"
#include "sdk/bridge/platform_bridge_for_editor.h"
#include "sdk/bridge/tavo_common_config.h"
#include "sdk/host_data.h"
#include "sdk/scripted_host.h"
#include "sdk/sdk.h"
#include "sdk/tavo.h"
#include "sdk/tavo_config.h"
#include "support/game_fixture.h"
#include "support/loopback_server.h"
#include "ui/base_fgui_manager.h"
#include "ui/bindings/fui_loadingscene.h"
#include "ui/ui_window.h"

namespace tessaly {
namespace {

// The program tessaly-server, on a free port.
class ServerProcess {
public:
    // The shell prints its own process id and then replaces itself with the server by exec, so the
    // first line is the id of the server itself. Port 0 lets the system pick a free one, which is
    // why the address has to be read from the second line.
    explicit ServerProcess(const std::string& database)
        : output(popen(
              fmt::format("echo $$; exec '{}/tessaly-server' --port 0 --db '{}' 2>&1", ExecutableFolder(), database)
                  .c_str(),
              "r")),
          id(std::stoi(ReadLine())) {
        const std::string line = ReadLine();
        // Keeps the text from the scheme up to and including the last slash, dropping whatever the
        // line says around it.
        url = line.substr(line.find("http://"));
        url.erase(url.rfind('/') + 1);
    }
    ~ServerProcess() {
        // The signal has to come first: pclose waits for the process to end, and the server would
        // otherwise go on running.
        kill(id, SIGTERM);
        pclose(output);
    }

    [[nodiscard]] const std::string& Url() const { return url; }

private:
    // Returns one line with its newline, at most 255 characters, or an empty string at the end of
    // the output. It blocks until the server prints, which makes the constructor wait for the
    // address.
    std::string ReadLine() {
        std::array<char, 256> line{};
        return std::fgets(line.data(), line.size(), output) != nullptr ? line.data() : "";
    }

    // Must stay declared before id, since members are initialised in this order and id is read
    // from this pipe.
    std::FILE* output;
    pid_t id;
    std::string url;
};

// A host as on a phone: no debug run, and no remote configuration until the test delivers one.
class PhoneHost final : public ScriptedHost {
public:
    void init(CompleteDelegate complete) override {
        TavoGlobalData data = TavoCommonConfig::DEBUG_GLOBALDATA();
        data.debug = false;
        // Eleven digits, above the 4,294,967,295 that 32 bits can hold, so the game has to keep
        // its own id.
        data.gameid = "99999999999";
        data.gameName = "宝石匣";
        // The private values share the word SECRET, so a single search of the log finds any of
        // them.
        data.deviceId = "SECRET device&1";
        data.userId = "SECRET user";
        data.imei = "SECRET imei";
        complete(data);
    }
};

class Launch : public GameFixture {
protected:
    // Stays true once the line is logged, even after a restart, until the log is cleared.
    [[nodiscard]] bool InLobby() const { return log.Contains("MainLobbyState::OnEnter"); }
    void WaitForLobby(double most = kPatience) {
        WaitUntil([this] { return InLobby(); }, "the lobby", most);
    }

    static bool IsMarkedAsPlayMoney() {
        return toolkit::Stage::Current().Root().GetChild(kPlayMoneyMarkName) != nullptr;
    }

    // The next login gets this reply, and later ones the server's own.
    void AnswerLoginOnce(std::string json) {
        Intercept([json, used = false](const devserver::Call& call, const auto& serve) mutable {
            // The path is compared first, so a call for anything else does not use up the one
            // replacement. A replaced login never gets to the server, because serve is not called
            // for it.
            const bool replaced = call.path == MessageType::UserDebugLogin && !std::exchange(used, true);
            return replaced ? devserver::Reply{200, json, true} : serve();
        });
    }
};

TEST_F(Launch, ShowsTheLoadingScreenLogsInAndEntersTheLobbyOnce) {
    // Hundredths, so 12.34. It is set on the server before the first wait, and seeing it in the
    // client's data shows that the player's record came across.
    Server().EditPlayer([](devserver::Player& player) { player.money = Money::Hundredths(1234); });
    WaitForWindow("LoadingScene");
    EXPECT_FALSE(InLobby());
    WaitForLobby();
    // Leaves a second for a repeated request or a second entry to show up before they are counted.
    Wait(1);
    EXPECT_EQ(GameMgr::Instance().RemoteData().Money(), Money::Hundredths(1234));
    EXPECT_TRUE(IsMarkedAsPlayMoney());
    for (const char* path : {MessageType::UserDebugLogin, MessageType::SyncTavoData, MessageType::Home}) {
        EXPECT_EQ(Requests(path).size(), 1U) << path;
    }
    EXPECT_EQ(log.Count("MainLobbyState::OnEnter"), 1);
}

TEST_F(Launch, ReachesTheLobbyOnTheStandAloneServerWithItsOwnConfiguration) {
    const ServerProcess server(dataDir / "players.db");
    options.serverUrl = server.Url();
    options.configFile = dataDir / "config.json";
    // A value of the test's own, so finding 7 later proves that this file was read.
    WriteFile(options.configFile, R"({"rewardclosetimeout":7})");
    WaitForLobby();
    EXPECT_EQ(Driver().Game().EmbeddedServer(), nullptr);
    EXPECT_EQ(Tavo::TavoConfig().Get<int>("rewardclosetimeout"), 7);
    EXPECT_TRUE(IsMarkedAsPlayMoney());
    EXPECT_TRUE(Tavo::Settings().playMoney);
}

TEST_F(Launch, RetriesUntilTheServerIsUpAndNoRepeatedEventStandsInForTheLogin) {
    AllowError("Net Error Message");
    // Nothing listens on this port yet. A server is opened on the same one at the end, so the
    // address the game retries becomes good without a restart.
    const int port = LoopbackServer::ClosedPort();
    options.serverUrl = LoopbackServer::UrlOf(port);
    WaitUntil([this] { return log.Contains("登录游戏逻辑服失败"); });
    // Both events are sent again while the login is failing. Neither may add an attempt of its own
    // or let the game through to the lobby.
    Events().Dispatch(EventDefine::TAVO_LAUNCH_SPLASHAD_OVER);
    Events().Dispatch(EventDefine::TAVO_UMSCONFIG_SUCCESS, std::string("TAVO_UMSCONFIG_SUCCESS"));
    // One failure came before this wait and two more fall within it, which fits a retry about
    // every five seconds. The limit of 5.5 seconds below therefore leaves room for one such pause.
    Wait(12);
    Shot("launch_loading");
    EXPECT_EQ(log.Count("登录游戏逻辑服失败"), 3);
    EXPECT_FALSE(InLobby());
    EXPECT_TRUE(IsOpen("LoadingScene"));
    EXPECT_FALSE(IsMarkedAsPlayMoney());

    const devserver::Server late({.port = port});
    WaitForLobby(5.5);
}

TEST_F(Launch, ALoginThatCannotBeUsedShowsATipWhoseClosingTriesAgain) {
    AllowError("服务器返回错误码7");
    AllowError("登录密钥无法读取");
    AllowError("Net Error Message");
    // The replies are errors with and without a code, two keys that cannot be read, two times out
    // of range and a body that is no JSON.
    for (const char* reply : {R"({"error":7})", R"({"error":0})", R"({"sk":"bm8ga2V5"})", R"({"sk":"%"})",
                              R"({"nowTime":9223372036854775807})", R"({"CreateTime":-1})", "<html>"}) {
        SCOPED_TRACE(reply);
        AnswerLoginOnce(reply);
        WaitForWindow("WinTip");
        // Only the first login is spoilt, so a retry behind the tip would reach the lobby within
        // these six seconds. That it is not reached shows that the game waits for the player.
        Wait(6);
        Shot("launch_refused");
        EXPECT_TRUE(Shows("WinTip", "登录失败"));
        EXPECT_FALSE(InLobby());
        Tap("WinTip", "tmp.tipComp.btn_iknow");
        WaitForLobby(1);
        // The log is cleared after the restart, or the lobby line of this round would satisfy the
        // next one at once.
        Restart();
        log.Clear();
    }
}

// Unlike the other refusals, this one must not lead to another login: closing the tip asks the
// engine to quit.
TEST_F(Launch, AnOutdatedVersionKeepsItsOwnTipAndQuits) {
    AllowError("服务器返回错误码306");
    AnswerLoginOnce(R"({"error":306})");
    WaitForWindow("WinTip");
    Wait(0.5);
    EXPECT_TRUE(Shows("WinTip", "游戏版本已更新"));
    Tap("WinTip", "tmp.tipComp.btn_iknow");
    EXPECT_TRUE(engine::Engine::Current().QuitRequested());
}

TEST_F(Launch, AConfigurationThatIsNoJsonIsToldToThePlayer) {
    AllowError("Json解析失败");
    options.configFile = dataDir / "config.json";
    WriteFile(options.configFile, "{broken");
    WaitForWindow("WinTip");
    EXPECT_TRUE(Shows("WinTip", "游戏启动失败"));
}

TEST_F(Launch, AServerThatDoesNotSayPlayMoneyGetsNoMarkAndNoApprovedPayments) {
    Intercept([](const devserver::Call&, const auto& serve) {
        devserver::Reply reply = serve();
        // Overwriting one letter turns the key into "_layMoney", so the client does not find it
        // while the body keeps its length and stays valid JSON.
        if (const auto key = reply.body.find("playMoney"); key != std::string::npos) reply.body[key] = '_';
        return reply;
    });
    WaitForLobby();
    EXPECT_FALSE(IsMarkedAsPlayMoney());
    EXPECT_FALSE(Tavo::Settings().playMoney);
}

TEST_F(Launch, ARewardedVideoRunsFromTheRequestToTheEndReport) {
    WaitForLobby();
    Wait(1);
    // Empty until the callback runs, which tells a video that was refused from one that has not
    // ended yet.
    std::optional<bool> accepted;
    ADManager::ShowVideo({.EndVideoNetCallback = [&](bool success, const auto*) { accepted = success; },
                          .TimeOut = [] { ADD_FAILURE() << "the overlay gave up too early"; },
                          .EndVideoType = VideoEndType::ShuffleProp});
    WaitForWindow("WinVideoLoadingEffectContainer");
    Wait(4);
    Shot("video_overlay");
    WaitUntil([&] { return accepted.has_value(); });
    // Goes on after the callback so that the overlay can close, and so that a late TimeOut would
    // still be caught as a failure.
    Wait(5);
    EXPECT_EQ(accepted, true);
    EXPECT_FALSE(IsOpen("WinVideoLoadingEffectContainer"));
    // Checked on the server's record, so the reward was granted there and not just displayed.
    EXPECT_EQ(Server().CurrentPlayer().props[2], devserver::tariff::kStartingProps[2] + 1);
    EXPECT_EQ(GameMgr::Instance().RemoteData().VideoCount, 1);
    EXPECT_EQ(Tavo::Account().EcpmAve(), 200) << "the impression was reported";
}

TEST_F(Launch, QueuedPopUpsTakeTurnsOverTheLevelAndAToastShowsAboveThem) {
    Server().EditPlayer([](devserver::Player& player) { player.level = 4; });
    WaitForWindow("GameScene");
    for (const std::string text : {"第一条提示", "第二条提示"}) {
        // The text is captured by value because the queue may run the closure after this loop
        // variable is gone. Both tips are queued before any waiting, so they really compete.
        ViewUtil::ShowWindowByQueue([text] { WinTip::Tell({text}); }, true);
    }
    for (const std::string text : {"第一条提示", "第二条提示"}) {
        WaitForWindow("WinTip");
        NoticeMgr::Instance().Show("提示条");
        Wait(1);
        Shot("queue_" + text);
        EXPECT_TRUE(Shows("WinTip", text));
        EXPECT_TRUE(Shows("WinNotice", "提示条"));
        // The last window in the list is the topmost, so the toast lies above the tip. The tip's
        // button must still take the tap that follows.
        EXPECT_EQ(Windows().back(), "WinNotice");
        Tap("WinTip", "tmp.tipComp.btn_iknow");
    }
}

// A host that has not finished starting until the test says so.
class SlowHost final : public ScriptedHost {
public:
    // Keeps the delegate without calling it, so the game sees a host that has been asked to start
    // and has not answered.
    void init(CompleteDelegate complete) override { waiting = std::move(complete); }
    // Names the base class to get past the override above, which would just store the delegate
    // again. The exchange leaves waiting empty, so init must have run before each call.
    void Answer() { PlatformBridgeForEditor::init(std::exchange(waiting, nullptr)); }

private:
    CompleteDelegate waiting;
};

class SlowLaunch : public Launch {
protected:
    void BeforeBoot() override { host = &ScriptedHost::Install<SlowHost>(); }

    // The copies of the loading screen's picture that lie on the bottom layer, the loading screen's own aside.
    static int Covers() {
        const toolkit::Component& bottom = App::GetSystem<BaseFGUIManager>()->GetLayer(UILayer::Bottom);
        int covers = 0;
        // Looks at direct children only, so a picture nested inside a window is not counted.
        for (int i = 0; i < bottom.ChildCount(); ++i)
            covers += dynamic_cast<fui_loadingscene*>(&bottom.GetChildAt(i)) != nullptr;
        return covers;
    }

    // Along the line through its middle, as the bench tells a picture from a blank window.
    static int ColorsAcross(const engine::Image& image) {
        std::set<std::uint32_t> colors;
        for (int x = 0; x < image.Width(); ++x)
            colors.insert(std::bit_cast<std::uint32_t>(image.At(x, image.Height() / 2)));
        // A blank screen gives 1 and a line through a picture gives many, as equal pixels fall
        // together in the set.
        return static_cast<int>(colors.size());
    }

    SlowHost* host = nullptr;
};

TEST_F(SlowLaunch, TheLoadingScreensPictureIsUpWhileTheHostIsStillStartingAndGoesWhenTheScreenOpens) {
    constexpr int kColorsOfAPicture = 8;
    // The host has not answered in these three seconds, so the picture must come from the cover
    // and not from the loading screen, which is not open.
    Wait(3);
    EXPECT_FALSE(IsOpen("LoadingScene"));
    EXPECT_EQ(Covers(), 1);
    EXPECT_GE(ColorsAcross(engine::MainScreen().Capture()), kColorsOfAPicture);

    host->Answer();
    WaitForWindow("LoadingScene");
    EXPECT_EQ(Covers(), 0);
    WaitForLobby();
}

class PhoneLaunch : public Launch {
protected:
    void BeforeBoot() override { host = &ScriptedHost::Install<PhoneHost>(); }
    // Plays the part of the remote configuration arriving from the host, which a test may do as
    // late as it likes.
    static void Configure(const std::string& json) { Sdk::Instance().config.setConfigString(json); }

    PhoneHost* host = nullptr;
};

TEST_F(PhoneLaunch, TakesTheHostsDataAndLogsNoneOfItsSecrets) {
    // Longer than the ten seconds that the splash ad is waited for by default, so only the
    // configuration is still lacking. That is why the lobby may take just 0.1 seconds once it
    // arrives.
    Wait(15);
    EXPECT_FALSE(InLobby()) << "there is no configuration yet";
    Configure("{}");
    WaitForLobby(0.1);
    Wait(1);
    EXPECT_EQ(GameDef::GameName(), "宝石匣");
    EXPECT_EQ(HttpNetSetting::Instance().GameID, HttpNetSetting().GameID) << "the host's is no 32-bit number";
    const std::string device = Requests(MessageType::SyncTavoData).at(0);
    EXPECT_NE(device.find(R"("tavoUserId":"SECRET user")"), std::string::npos) << device;
    // The imei travels encoded, its blank as a plus sign, while the user id above keeps its blank.
    EXPECT_NE(device.find(R"("imei":"SECRET+imei")"), std::string::npos) << device;

    const auto login = DataStore().GetObserverData(ReplyKey::UserLogin);
    // Besides the host's values, the log must not show the session's keys. Twenty characters from
    // inside the public key are enough to notice it.
    for (const std::string& secret : {std::string("SECRET"), login->sk, HttpNetSetting::Instance().SecretKey(),
                                      Tavo::Crypto().GetRSAKey().PublicKey.substr(40, 20)}) {
        EXPECT_FALSE(log.Contains(secret)) << secret;
    }
}

TEST_F(PhoneLaunch, WaitsForTheSplashAdNoLongerThanItMay) {
    const struct {
        std::string config;
        bool late;            // The configuration comes with the message, two seconds in.
        std::string message;  // From the host.
        // The game time at which the lobby is expected. Without a message it is the configured
        // maximum, 10 by default, and the abtest value of 6 wins over the 4. A maximum of 1 that
        // arrives at two seconds has already passed, so the lobby follows at 2. A close or a
        // missing splash ends the wait at once, a click does not, and a start stretches it beyond
        // the maximum.
        double seconds;
    } cases[] = {
        {"{}", false, "", 10},
        {R"({"splashads_loading_max_time":4})", false, "tavo_jsbridge_laucnsplashadback(click)", 4},
        {R"({"splashads_loading_max_time":4,"abtest":{"kpddsj":{"default":6}}})", false, "", 6},
        {R"({"splashads_loading_max_time":5})", true, "", 5},
        {R"({"splashads_loading_max_time":1})", true, "", 2},
        {R"({"splashads_loading_max_time":4})", false, "tavo_jsbridge_laucnsplashadback('start')", 7},
        {"{}", false, "tavo_jsbridge_laucnsplashadback(close)", 2},
        {"{}", false, "tavo_jsbridge_noSplashBack()", 2},
    };
    for (const auto& [config, late, message, seconds] : cases) {
        SCOPED_TRACE(config + message);
        // One step comes before the configuration, so that the game has begun and its host is in
        // place.
        Step();
        if (!late) Configure(config);
        Wait(2);
        if (late) Configure(config);
        if (!message.empty()) NativeListener::Instance().OnNativeListener(message);
        WaitForLobby();
        EXPECT_NEAR(engine::Time().GameTime(), seconds, 0.2);
        // Starts the next case just after a full second: at 7.3 the pause is 1 - 0.3 + 0.01 =
        // 0.71, which leads to 8.01. Starting anywhere within a second could shift the measured
        // time by more than the 0.2 allowed.
        Restart(1 - std::fmod(engine::Time().RealTime(), 1.0) + 0.01);  // The wait counts whole seconds.
        log.Clear();
    }
}

TEST_F(PhoneLaunch, TheLoadingScreenLinksToTheAgreementsAndItsButtonWantsTheTick) {
    WaitForWindow("LoadingScene");
    Tap("LoadingScene", "btnProtocol");
    Tap("LoadingScene", "btnConceal");
    EXPECT_FALSE(IsShown("LoadingScene", "btnSelect1") || Shows("LoadingScene", "同意")) << "nobody has agreed";
    // The page is set by hand, since nothing in this start brings up the button and the tick box.
    Find<toolkit::Component>("LoadingScene").GetController("c1")->SetSelectedIndex(1);
    Tap("LoadingScene", "btnLogin");
    // Without the tick the page stays, and with it the same button leads to page 0.
    EXPECT_EQ(Page("LoadingScene", "c1"), 1);
    Tap("LoadingScene", "btnSelect1");
    Tap("LoadingScene", "btnLogin");
    EXPECT_EQ(Page("LoadingScene", "c1"), 0);
    // The calls are compared as a whole and in order, so the second tap on the button must not
    // have raised another toast.
    EXPECT_EQ(host->calls, (std::vector<std::string>{"Agreement 1", "Agreement 2",
                                                     "Toast 请先同意用户协议，隐私协议才能进入游戏哦"}));
}

}  // namespace
}  // namespace tessaly
