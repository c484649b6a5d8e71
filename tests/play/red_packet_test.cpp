#include "economy/fly/win_fly_reward.h"
#include "economy/red_packet/red_bag_mgr.h"
#include "economy/red_packet/win_apple_red.h"
#include "economy/red_packet/win_quan_yi_video_red.h"
#include "gameplay/level/level_requests.h"
#include "platform/base/file.h"
#include "reward_fixture.h"
#include "sdk/tavo.h"

namespace tessaly {
namespace {

using Video = RewardHost::Video;

constexpr char kPacket[] = "WinEliminateRed";
constexpr double kVideoCooldown = 6;

class RedPackets : public RewardFixture {
protected:
    // Reports the clear that the server answers with a packet of 1 yuan and 5 diamonds.
    void EarnPacket() {
        Server().EditPlayer([](auto& player) { player.clears = devserver::tariff::kClearPacketEvery - 1; });
        RequestMatchClear(0, {});
    }

    void OpenPacket(bool forced = false) {
        GameMgr::Instance().Data().ForceEliminateRedVideoCount = forced ? 100 : 0;
        EarnPacket();
        WaitForWindow(kPacket);
    }

    [[nodiscard]] std::vector<int> Claims() const { return Sent(MessageType::GetClearRed, "type"); }
};

TEST_F(RedPackets, ATapThatWasMeantForATileStartsNoVideo) {
    Enter();
    for (int showing = 0; showing < 2; ++showing) {
        OpenPacket();
        Wait(0.3);
        EXPECT_FALSE(CanTap(kPacket, "content.btn_video1"));
        Tap(kPacket, "content.btn_normal1");
        WaitUntilClosed(kPacket);
    }
}

TEST_F(RedPackets, AClearsPacketShowsItsOwnReplyAndIsClaimedOnce) {
    Enter();
    EarnPacket();
    RequestMatchClear(0, {});
    WaitForWindow(kPacket);
    EXPECT_EQ(Text(kPacket, "content.TextMoney"), "1.00元");
    EXPECT_EQ(Text(kPacket, "content.TextWX"), "5");
    EXPECT_TRUE(Shows(kPacket, "广告"));
    TapImpatiently(kPacket, "content.btn_normal1");
    ExpectBalances(5110, 106);

    OpenPacket();
    TapImpatiently(kPacket, "content.btn_video1");
    WaitUntilClosed(kPacket);
    ExpectBalances(5210, 126);

    OpenPacket();
    Tap(kPacket, "content.btn_close");
    ExpectBalances(5310, 131);
    EXPECT_EQ(Claims(), (std::vector{0, 1, 0}));
    EXPECT_EQ(rewardHost->videos, 1);
}

TEST_F(RedPackets, AForcedPacketHasNoPlainButtonAndClosesWithoutVideoOrClaim) {
    Enter();
    OpenPacket(true);
    EXPECT_FALSE(IsShown(kPacket, "content.btn_normal1"));
    Tap(kPacket, "content.btn_close");
    EXPECT_FALSE(IsOpen(kPacket));
    ExpectBalances(5000, 100);
    EXPECT_EQ(rewardHost->videos, 0);
    EXPECT_TRUE(Claims().empty());

    OpenPacket();
    EXPECT_TRUE(IsShown(kPacket, "content.btn_normal1"));
}

TEST_F(RedPackets, APacketWithoutAVideoNamesNoAdAndPlaysNone) {
    Enter([](auto& player) { player.clearPacket = true; });
    RedBagMgr::Instance().ShowEliminateRed({.currentRedCoin = Money::Yuan(1), .cache = 1, .showVideo = 0});
    WaitForWindow(kPacket);
    EXPECT_FALSE(Shows(kPacket, "广告"));
    EXPECT_FALSE(IsShown(kPacket, "content.btn_normal1"));
    Tap(kPacket, "content.btn_video1");
    ExpectBalances(5100, 120);
    EXPECT_EQ(rewardHost->videos, 0);
}

TEST_F(RedPackets, NothingIsCreditedWhenTheVideoOrTheClaimComesToNothing) {
    AllowError();
    Enter([](auto& player) { player.campaignPaid = true; });
    rewardHost->video = Video::Skipped;
    OpenPacket();
    Tap(kPacket, "content.btn_video1");
    Wait(kVideoCooldown);
    EXPECT_TRUE(CanTap(kPacket, "content.btn_normal1"));

    rewardHost->video = Video::Fails;
    Tap(kPacket, "content.btn_video1");
    WaitUntilClosed(kPacket);
    Wait(kVideoCooldown);

    rewardHost->video = Video::Watched;
    ReplyTo(MessageType::EndVideo, kRefusal);
    OpenPacket();
    Tap(kPacket, "content.btn_video1");
    WaitUntilClosed(kPacket);
    EXPECT_EQ(host->calls.back(), "Toast 观看视频失败,请下次再试");
    EXPECT_TRUE(Claims().empty());

    ReplyTo(MessageType::GetClearRed, {.status = 500});
    OpenPacket();
    Tap(kPacket, "content.btn_normal1");
    WaitUntilClosed(kPacket);
    EXPECT_FALSE(Played("redpackage_fly"));
    ExpectBalances(5000, 100);
}

TEST_F(RedPackets, EveryNthOpeningIsForcedByTheFirstRangeThatHoldsTheEcpm) {
    options.configFile = dataDir.Path() + "/config.json";
    WriteFile(options.configFile, R"({"forcevideo_openwin": {"50-80": 2, "0-50.5": 3, "60-90": 1, "broken": 9}})");
    AllowError();
    Enter();
    const auto openingsUntilForced = [] {
        int openings = 1;
        while (!RedBagMgr::Instance().isForceVideo()) ++openings;
        return openings;
    };
    const struct {
        double ecpm;
        int every;
    } cases[] = {{0, 3}, {50, 2}, {70, 2}, {80, 1}, {90, 5}};
    for (const auto& [ecpm, every] : cases) {
        Tavo::Account().SetEcpmAve(ecpm);
        EXPECT_EQ(openingsUntilForced(), every) << "eCPM " << ecpm;
    }

    EXPECT_FALSE(RedBagMgr::Instance().isForceVideo());
    Restart();
    WaitForLevel();
    Tavo::Account().SetEcpmAve(0);
    EXPECT_EQ(openingsUntilForced(), 2);
}

TEST_F(RedPackets, TheSettlementsPacketsPayOnceEach) {
    Enter([](auto& player) { player.passPacket = Money::Yuan(2); });
    int callbacks = 0;
    Ui().Show<WinAppleRed>(WinAppleRedData{Money::Yuan(2), 0, [&] { ++callbacks; }});
    WaitForWindow("WinAppleRed");
    EXPECT_EQ(Text("WinAppleRed", "content.TextMoney"), "2.00");
    TapImpatiently("WinAppleRed", "content.btn_close");
    ExpectBalances(5200, 100);
    EXPECT_EQ(Requests(MessageType::GetAppleRedByFree).size(), 1U);
    EXPECT_EQ(callbacks, 1);

    // The balance here holds this one already, so adding it overshoots until the server is heard.
    Ui().Show<WinAppleRed2>(WinAppleRed2Context{Money::Yuan(2), [&] { ++callbacks; }});
    TapImpatiently("WinAppleRed2", "content.btn_close");
    Wait(1.7);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(Text("WinFlyReward", "mainCashComp.TextCoin"), "52.00元");
    ExpectBalances(5200, 100);
    EXPECT_EQ(callbacks, 2);
}

TEST_F(RedPackets, TheDiamondButtonsPacketIsClaimedWithoutAVideo) {
    Enter();
    Tap("GameScene", "ButtonDiamond");
    WaitForWindow("WinInterActionRed");
    EXPECT_EQ(Text("WinInterActionRed", "content.TextMoney"), "20");
    TapImpatiently("WinInterActionRed", "content.btn_video1");
    ExpectBalances(5000, 120);
    EXPECT_EQ(Requests(MessageType::GetInterBtnFreeReward).size(), 1U);
    EXPECT_EQ(rewardHost->videos, 0);
}

TEST_F(RedPackets, EachButtonOfTheEarlyPacketPaysTheAmountThatItNames) {
    constexpr char kEarly[] = "WinQuanYiVideoRed";
    Enter([](auto& player) { player.level = 3; });
    Ui().Show<WinQuanYiVideoRed>();
    WaitForWindow(kEarly);
    EXPECT_TRUE(Shows(kEarly, "看完广告可得\n2元"));
    EXPECT_EQ(Text(kEarly, "content.btn_normal1"), "不看广告，领取0.5元");

    rewardHost->video = Video::Fails;
    Tap(kEarly, "content.btn_video1");
    Wait(kVideoCooldown);
    TapImpatiently(kEarly, "content.btn_normal1");
    ExpectBalances(5050, 100);

    rewardHost->video = Video::Watched;
    Ui().Show<WinQuanYiVideoRed>();
    TapImpatiently(kEarly, "content.btn_video1");
    WaitUntilClosed(kEarly);
    ExpectBalances(5250, 100);
}

class RewardFly : public RewardFixture {
protected:
    // The server pays, and the game credits the same.
    void Credit(int hundredths, int diamonds, std::string name) {
        Server().EditPlayer([&](auto& player) {
            player.money += Money::Hundredths(hundredths);
            player.diamonds += diamonds;
        });
        GameMgr::Instance().AddCoin({.RedCoin = Money::Hundredths(hundredths),
                                     .WxCoin = diamonds,
                                     .Callback = [this, name] { finished += name; },
                                     .OnlyFly = true});
    }

    // These also read the window once it has closed.
    [[nodiscard]] static fui_flyRedCoin& View() { return *Ui().GetUI<WinFlyReward>()->GetView(); }
    [[nodiscard]] static std::string Counters() {
        return View().mainCashComp->TextCoin->Text() + " " + View().CompWechat->TextCoin->Text();
    }

    std::string finished;
};

TEST_F(RewardFly, CountsUpOnlyAfterTheIconsHaveLandedAndLetsTapsThrough) {
    Enter();
    Credit(50, 0, "a");
    Wait(1.25);
    EXPECT_EQ(Counters(), "50.00元 100");
    EXPECT_FALSE(Played("money"));
    EXPECT_TRUE(CanTap("GameScene", "CompCashRed"));
    EXPECT_FALSE(ViewUtil::isHaveWindowShow());

    WaitUntilClosed("WinFlyReward", 0.7);
    EXPECT_EQ(Counters(), "50.50元 100");
    EXPECT_TRUE(Played("money"));
    EXPECT_EQ(finished, "a");
}

TEST_F(RewardFly, OverlappingCreditsAllFinishAndEndAtTheNewestBalance) {
    Enter();
    Credit(30, 1, "a");
    Credit(30, 0, "b");
    Wait(1.5);
    Credit(0, 20, "c");
    Credit(100, 5, "d");
    Wait(1);
    EXPECT_EQ(finished, "ab");
    EXPECT_EQ(Counters(), "50.60元 101");

    WaitUntilClosed("WinFlyReward");
    EXPECT_EQ(finished, "abcd");
    EXPECT_EQ(Counters(), "51.60元 126");
}

TEST_F(RewardFly, ClosedEarlyItStillRunsTheCallbacksAndKeepsItsIcons) {
    Enter();
    Credit(30, 1, "a");
    Wait(0.5);
    const int children = View().ChildCount();
    Ui().Close<WinFlyReward>();
    EXPECT_EQ(finished, "a");

    Credit(30, 1, "b");
    Wait(1.6);
    EXPECT_EQ(finished, "a");
    EXPECT_EQ(View().ChildCount(), children);
    ExpectBalances(5060, 102);
    EXPECT_EQ(finished, "ab");
}

}  // namespace
}  // namespace tessaly
