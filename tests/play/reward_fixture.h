#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "cash_fixture.h"
#include "devserver/server.h"
#include "driver/game_driver.h"
#include "game/state/game_mgr.h"
#include "platform/base/record.h"
#include "platform/engine/geometry.h"
#include "protocol/money.h"
#include "sdk/bridge/ad_records.h"
#include "sdk/bridge/host_records.h"
#include "sdk/scripted_host.h"

namespace tessaly {

// A host whose videos and logins end as the test says, and that has a clipboard.
class RewardHost : public ScriptedHost {
public:
    // A held video starts, and reports its end only when the test calls EndHeldVideo.
    enum class Video { Watched, Skipped, Fails, Held };

    void ShowRewardedVideoAd(const RewardAdInfo& info) override {
        ++videos;
        if (video == Video::Watched) return ScriptedHost::ShowRewardedVideoAd(info);
        if (video == Video::Fails) return info.LoadFail();
        info.Start();
        if (video == Video::Held) return held.push_back(info);
        info.Close(false);
    }

    // Reports the end of the oldest held video, watched to the end.
    void EndHeldVideo() {
        const RewardAdInfo info = held.at(0);
        held.erase(held.begin());
        info.Close(true);
    }

    void LoginPlatform(const LoginPlatformInfo& info) override {
        calls.push_back("Login " + info.PlatformType);
        logsIn ? ScriptedHost::LoginPlatform(info) : info.LoginError(-1);
    }

    void SetClipboardData(const SetClipboardInfo& info) override {
        clipboard = info.data;
        info.Success();
    }

    std::string clipboard;
    Video video = Video::Watched;
    std::vector<RewardAdInfo> held;
    bool logsIn = true;
    int videos = 0;
};

// The same player, with 50 yuan and 100 diamonds, on that host.
class RewardFixture : public CashFixture {
protected:
    static inline const devserver::Reply kRefusal{.body = R"({"error":7})"};

    void BeforeBoot() override { host = rewardHost = &ScriptedHost::Install<RewardHost>(); }

    // Taps twice with no frame in between, and once more after a frame, whatever lies there by then.
    void TapImpatiently(std::string_view window, std::string_view path) {
        WaitUntil([&] { return CanTap(window, path); }, path);
        const engine::Vec2 point = *driver::ReachablePoint(Find(window, path));
        Driver().Tap(point);
        Driver().Tap(point);
        Step();
        if (IsOpen(window)) Driver().Tap(point);
    }

    // Lets the flights end, and checks the server's balances and the level screen's.
    void ExpectBalances(int hundredths, int diamonds) {
        Wait(0.5);
        WaitUntilClosed("WinFlyReward");
        EXPECT_EQ(Server().CurrentPlayer().money, Money::Hundredths(hundredths));
        EXPECT_EQ(Server().CurrentPlayer().diamonds, diamonds);
        EXPECT_EQ(Text("GameScene", "CompCashRed.TextCoin"), GameMgr::DotFormat(hundredths / 100.0) + "元");
        EXPECT_EQ(Text("GameScene", "CompWechat.TextCoin"), std::to_string(diamonds));
    }

    // The whole numbers that the requests to a path carried under a key.
    [[nodiscard]] std::vector<int> Sent(std::string_view path, const std::string& key) const {
        std::vector<int> values;
        for (const std::string& body : Requests(path)) {
            values.push_back(std::stoi(FromJsonText<std::map<std::string, RawJson>>(body).at(key).text));
        }
        return values;
    }

    RewardHost* rewardHost = nullptr;
};

}  // namespace tessaly
