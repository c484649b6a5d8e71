/*
 * Checks that reward packets pay exactly once, and pay what their buttons name, whichever way the
 * player claims them and however the video, the reply or the taps overlap. RedPackets opens packet
 * windows, steers the video through rewardHost (watched, skipped, failed or held until the test
 * ends it) and compares claim requests and balances. RewardFly covers the flight of icons that
 * shows a credit: when the counters move, when callbacks run and which window lies on top.
 * Balances start at 5000 hundredths of a yuan and 100 diamonds unless a test sets others, and
 * request lists grow over the whole test.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "devserver/tariff.h"
#include "driver/game_driver.h"
#include "economy/fly/win_fly_reward.h"
#include "economy/member/win_quan_yi.h"
#include "economy/red_packet/red_bag_mgr.h"
#include "economy/red_packet/win_apple_red.h"
#include "economy/red_packet/win_inter_action_red.h"
#include "economy/red_packet/win_quan_yi_video_red.h"
#include "game/notice/view_util.h"
#include "gameplay/level/level_requests.h"
#include "platform/base/file.h"
#include "platform/http/client.h"
#include "protocol/message_type.h"
#include "protocol/money.h"
#include "reward_fixture.h"
#include "sdk/bridge/ad_records.h"
#include "sdk/tavo.h"
#include "ui/bindings/A_Common.h"
#include "ui/ui_manager.h"

namespace tessaly {
namespace {

using Video = RewardHost::Video;

constexpr char kPacket[] = "WinEliminateRed";
// Waited before another video is asked for, and after one that was skipped or failed, until the
// window takes taps again.
constexpr double kVideoCooldown = 6;

class RedPackets : public RewardFixture {
protected:
    // Reports the clear that the server answers with a packet of 1 yuan and 5 diamonds.
    void EarnPacket() {
        // One clear short of the next packet, so that the clear reported below is the one that
        // earns it.
        Server().EditPlayer([](auto& player) { player.clears = devserver::tariff::kClearPacketEvery - 1; });
        RequestMatchClear(0, {});
    }

    void OpenPacket(bool forced = false) {
        // Set before the packet is earned, as the window decides on opening whether it is forced.
        // The 0 also undoes an earlier forced packet.
        GameMgr::Instance().Data().ForceEliminateRedVideoCount = forced ? 100 : 0;
        EarnPacket();
        WaitForWindow(kPacket);
    }

    // The type of each claim in the order sent: 0 for the plain route, 1 for the one after a
    // video.
    [[nodiscard]] std::vector<int> Claims() const { return Sent(MessageType::GetClearRed, "type"); }

    // Asks for a video that plays until the test ends it, and waits until the packet takes taps again.
    void StartHeldVideo(std::string_view window) {
        Wait(kVideoCooldown);
        rewardHost->video = Video::Held;
        Tap(window, "content.btn_video1");
        // The close button taking taps means that the window can be claimed another way while the
        // video is still pending.
        WaitUntil([&] { return CanTap(window, "content.btn_close"); }, "the packet behind the video");
    }

    // Taps, and ends the held video while the reply to the tap is still on its way.
    void TapAndEndVideoBeforeTheReply(std::string_view window, std::string_view path) {
        // The handler gives 30 for the first response and 0 for later ones, so just the reply to
        // this tap is held back. It has to live until the window has closed.
        const http::Lag replyIsLate([polls = 30](const http::Response&) mutable { return std::exchange(polls, 0); });
        // Tapped through the driver directly, so that the video ends right after the tap and
        // before its reply.
        Driver().Tap(*driver::ReachablePoint(Find(window, path)));
        rewardHost->EndHeldVideo();
        WaitUntilClosed(window);
    }

    // Taps, waits until the window has closed, and then ends the held video.
    void TapAndEndVideoAfterTheClose(std::string_view window, std::string_view path) {
        Tap(window, path);
        // Waiting here is what separates this from the method above: the claim is complete before
        // the video ends.
        WaitUntilClosed(window);
        rewardHost->EndHeldVideo();
        Settle();
    }

    // The host reports the end of the held video twice.
    void EndVideoTwice(std::string_view window) {
        // Copied out of the list, because clearing it would destroy the entry whose callback is
        // about to be called twice.
        const RewardAdInfo video = rewardHost->held.at(0);
        rewardHost->held.clear();
        video.Close(true);
        video.Close(true);
        WaitUntilClosed(window);
        Settle();
    }

    // For places where nothing should happen and so no condition can be waited for: a stray claim
    // gets one second to appear.
    void Settle() { Wait(1); }
};

constexpr char kEarly[] = "WinQuanYiVideoRed";
constexpr char kClaimFailed[] = "领取失败，请稍后再试";

TEST_F(RedPackets, ATapThatWasMeantForATileStartsNoVideo) {
    Enter();
    // Opened twice, since the pause before the video button takes taps must apply to a reopened
    // window too.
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
    // A second clear before the window opens. Its reply carries no packet, and the window must
    // still show the figures of the first.
    RequestMatchClear(0, {});
    WaitForWindow(kPacket);
    EXPECT_EQ(Text(kPacket, "content.TextMoney"), "1.00元");
    EXPECT_EQ(Text(kPacket, "content.TextWX"), "5");
    EXPECT_TRUE(Shows(kPacket, "广告"));
    TapImpatiently(kPacket, "content.btn_normal1");
    // The packet adds 100 hundredths and 5 diamonds; the other 10 and 1 come from the second
    // clear.
    ExpectBalances(5110, 106);

    OpenPacket();
    TapImpatiently(kPacket, "content.btn_video1");
    WaitUntilClosed(kPacket);
    // The video's route pays the same yuan but 20 diamonds: 5110 + 100 and 106 + 20.
    ExpectBalances(5210, 126);

    OpenPacket();
    // Closing an unforced packet claims it plainly, hence the last 0 in the list below.
    Tap(kPacket, "content.btn_close");
    ExpectBalances(5310, 131);
    EXPECT_EQ(Claims(), (std::vector{0, 1, 0}));
    EXPECT_EQ(rewardHost->videos, 1);
}

TEST_F(RedPackets, AForcedPacketHasNoPlainButtonAndClosesWithoutVideoOrClaim) {
    Enter();
    OpenPacket(true);
    EXPECT_FALSE(IsShown(kPacket, "content.btn_normal1"));
    // Unlike an unforced packet, this one is given up by closing it, and the balances stay at
    // their start.
    Tap(kPacket, "content.btn_close");
    EXPECT_FALSE(IsOpen(kPacket));
    ExpectBalances(5000, 100);
    EXPECT_EQ(rewardHost->videos, 0);
    EXPECT_TRUE(Claims().empty());

    // The next packet is not forced and must have its plain button back.
    OpenPacket();
    EXPECT_TRUE(IsShown(kPacket, "content.btn_normal1"));
}

// Each route names what it pays, the video's from the server alone, and pays that.
TEST_F(RedPackets, EachRouteOfAClearsPacketNamesWhatItPays) {
    Enter();
    OpenPacket();
    EXPECT_EQ(Text(kPacket, "content.btn_normal1"), "直接领取：1.00元＋5钻石");
    EXPECT_EQ(Text(kPacket, "content.videoPays"), "看广告领取：1.00元＋20钻石");
    TapImpatiently(kPacket, "content.btn_video1");
    WaitUntilClosed(kPacket);
    ExpectBalances(5100, 120);

    const struct {
        const char* what;
        std::optional<Money> money;
        // Figures that cannot be named: both missing, the diamonds missing, or the diamonds
        // negative. The video's line is then hidden as a whole, while the plain button keeps its
        // own amounts.
        std::optional<int> diamonds;
    } unnamed[] = {{"neither", {}, {}}, {"no diamonds", Money::Yuan(2), {}}, {"below zero", Money::Yuan(2), -1}};
    for (const auto& [what, money, diamonds] : unnamed) {
        // The window is shown from local data here, so the server has to be told that a packet is
        // waiting, or the claim would have nothing to pay.
        Server().EditPlayer([](auto& player) { player.clearPacket = true; });
        RedBagMgr::Instance().ShowEliminateRed({.currentRedCoin = Money::Yuan(1),
                                                .currentWxCoin = 5,
                                                .cache = 1,
                                                .showVideo = 1,
                                                .videoRedCoin = money,
                                                .videoWxCoin = diamonds});
        WaitForWindow(kPacket);
        EXPECT_FALSE(IsShown(kPacket, "content.videoPays")) << what;
        EXPECT_EQ(Text(kPacket, "content.btn_normal1"), "直接领取：1.00元＋5钻石") << what;
        Tap(kPacket, "content.btn_normal1");
        WaitUntilClosed(kPacket);
    }
}

TEST_F(RedPackets, APacketWithoutAVideoNamesNoAdAndPlaysNone) {
    Enter([](auto& player) { player.clearPacket = true; });
    RedBagMgr::Instance().ShowEliminateRed({.currentRedCoin = Money::Yuan(1), .cache = 1, .showVideo = 0});
    WaitForWindow(kPacket);
    EXPECT_FALSE(Shows(kPacket, "广告"));
    EXPECT_FALSE(IsShown(kPacket, "content.btn_normal1"));
    // Without a video the same button claims at once, and pays the 20 diamonds of the video's
    // route.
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
    // A skipped video leaves the packet open, and its plain button can be used again.
    EXPECT_TRUE(CanTap(kPacket, "content.btn_normal1"));

    rewardHost->video = Video::Fails;
    Tap(kPacket, "content.btn_video1");
    // A video that fails closes this window, without a claim.
    WaitUntilClosed(kPacket);
    Wait(kVideoCooldown);

    rewardHost->video = Video::Watched;
    // The video is watched to its end, but the server refuses to confirm it, so no claim may
    // follow.
    ReplyTo(MessageType::EndVideo, kRefusal);
    OpenPacket();
    Tap(kPacket, "content.btn_video1");
    WaitUntilClosed(kPacket);
    EXPECT_EQ(host->calls.back(), "Toast 观看视频失败,请下次再试");
    // Checked before the last part, which does send a claim and has it fail.
    EXPECT_TRUE(Claims().empty());

    ReplyTo(MessageType::GetClearRed, {.status = 500});
    OpenPacket();
    Tap(kPacket, "content.btn_normal1");
    WaitUntilClosed(kPacket);
    // This sound goes with the icons' flight, so its absence shows that no credit was presented.
    EXPECT_FALSE(Played("redpackage_fly"));
    ExpectBalances(5000, 100);
}

TEST_F(RedPackets, AClearsPacketIsClaimedByTheRouteThatClaimsFirst) {
    Enter();
    // Each case gives the claims that it should add; their types also yield the expected balances.
    const struct {
        const char* meeting;
        std::function<void()> meet;
        std::vector<int> claims;
    } cases[] = {
        {"the video ends while the plain claim is answered",
         [this] {
             OpenPacket();
             StartHeldVideo(kPacket);
             TapAndEndVideoBeforeTheReply(kPacket, "content.btn_normal1");
         },
         {0}},
        {"the video ends after the plain claim has closed the window",
         [this] {
             OpenPacket();
             StartHeldVideo(kPacket);
             TapAndEndVideoAfterTheClose(kPacket, "content.btn_normal1");
         },
         {0}},
        {"the video ends after a forced packet was closed",
         [this] {
             // Closing a forced packet gives it up, and the video that ends afterwards must not
             // bring it back.
             OpenPacket(true);
             StartHeldVideo(kPacket);
             TapAndEndVideoAfterTheClose(kPacket, "content.btn_close");
         },
         {}},
        {"the video ends while the window shows the next packet",
         [this] {
             OpenPacket();
             StartHeldVideo(kPacket);
             Tap(kPacket, "content.btn_normal1");
             WaitUntilClosed(kPacket);
             // The held video belongs to the first packet. Its end must not claim the second,
             // which is then claimed plainly, hence two claims of type 0.
             OpenPacket();
             rewardHost->EndHeldVideo();
             Settle();
             Tap(kPacket, "content.btn_normal1");
             WaitUntilClosed(kPacket);
         },
         {0, 0}},
        {"the host reports the video's end twice",
         [this] {
             OpenPacket();
             StartHeldVideo(kPacket);
             EndVideoTwice(kPacket);
         },
         {1}},
    };
    // Running totals over the cases: 5100 and 105 after the first, 5200 and 110 after the second,
    // no change in the third, 5400 and 120 after the fourth, 5500 and 140 at the end.
    int hundredths = 5000;
    int diamonds = 100;
    for (const auto& [meeting, meet, claims] : cases) {
        SCOPED_TRACE(meeting);
        const std::size_t before = Claims().size();
        meet();
        const std::vector<int> all = Claims();
        // The list holds the claims of the earlier cases as well, so only what follows the first
        // "before" entries is compared.
        EXPECT_EQ(std::vector(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()), claims);
        for (const int type : claims) {
            hundredths += 100;
            diamonds += type == 0 ? 5 : 20;
        }
        ExpectBalances(hundredths, diamonds);
    }
    // The route that comes second must give way silently, without telling the player that a claim
    // failed.
    EXPECT_FALSE(Shows("WinNotice", kClaimFailed));
}

TEST_F(RedPackets, TheEarlyPacketIsClaimedByTheRouteThatClaimsFirst) {
    Enter([](auto& player) { player.level = 3; });
    const auto open = [this] {
        // Makes the server offer the early packet again, since each case claims at least one.
        Server().EditPlayer([](auto& player) { player.earlyPacketsTaken = 0; });
        Ui().Show<WinQuanYiVideoRed>();
        WaitForWindow(kEarly);
    };
    const struct {
        const char* meeting;
        std::function<void()> meet;
        int plainClaims, videoClaims;
    } cases[] = {
        {"the video ends while the plain claim is answered",
         [&] {
             open();
             StartHeldVideo(kEarly);
             TapAndEndVideoBeforeTheReply(kEarly, "content.btn_normal1");
         },
         1, 0},
        {"the video ends after closing has claimed plainly",
         [&] {
             open();
             StartHeldVideo(kEarly);
             // Closing the early packet claims it plainly, so the video's end finds it already
             // paid.
             TapAndEndVideoAfterTheClose(kEarly, "content.btn_close");
         },
         1, 0},
        {"the video ends while the window shows the next packet",
         [&] {
             open();
             StartHeldVideo(kEarly);
             Tap(kEarly, "content.btn_normal1");
             WaitUntilClosed(kEarly);
             open();
             rewardHost->EndHeldVideo();
             Settle();
             Tap(kEarly, "content.btn_normal1");
             WaitUntilClosed(kEarly);
         },
         2, 0},
        {"the host reports the video's end twice",
         [&] {
             open();
             StartHeldVideo(kEarly);
             EndVideoTwice(kEarly);
         },
         0, 1},
    };
    std::size_t plainClaims = 0;
    std::size_t videoClaims = 0;
    for (const auto& [meeting, meet, plain, video] : cases) {
        SCOPED_TRACE(meeting);
        meet();
        plainClaims += plain;
        videoClaims += video;
        EXPECT_EQ(Requests(MessageType::GetNoVideoReward).size(), plainClaims);
        EXPECT_EQ(Requests(MessageType::GetVideoReward).size(), videoClaims);
        // A plain claim pays 50 hundredths and one after a video 200, never diamonds. The totals
        // run 5050, 5100, 5200 and 5400.
        ExpectBalances(static_cast<int>(5000 + 50 * plainClaims + 200 * videoClaims), 100);
    }
}

TEST_F(RedPackets, AFailedClaimSaysSoAndCreditsNothing) {
    AllowError();
    Enter([](auto& player) {
        player.passPacket = Money::Yuan(2);
        player.campaignPaid = true;
    });
    // Reports success but has a word where the amount belongs, which must count as a failed claim.
    const devserver::Reply unreadable{.body = R"({"error":0,"RedCoin":"much","currentRedCoin":"much"})"};
    const devserver::Reply dropped{.status = devserver::Reply::kDropped};
    const devserver::Reply broken{.status = 500};
    // A packet without a video: its video button claims directly, so no held video has to be ended
    // in that case.
    const auto openFreePacket = [this] {
        Server().EditPlayer([](auto& player) { player.clearPacket = true; });
        RedBagMgr::Instance().ShowEliminateRed({.currentRedCoin = Money::Yuan(1), .cache = 1, .showVideo = 0});
    };
    const struct {
        const char* window;
        std::function<void()> open;
        const char* button;
        bool afterVideo;
        std::string path;
        devserver::Reply failure;
    } cases[] = {
        {kPacket, [this] { OpenPacket(); }, "content.btn_normal1", false, MessageType::GetClearRed, kRefusal},
        {kPacket, [this] { OpenPacket(); }, "content.btn_video1", true, MessageType::GetClearRed, broken},
        {kPacket, openFreePacket, "content.btn_video1", false, MessageType::GetClearRed, dropped},
        {"WinAppleRed",
         [] {
             Ui().Show<WinAppleRed>(WinAppleRedData{Money::Yuan(2), 0});
         },
         "content.btn_close", false, MessageType::GetAppleRedByFree, unreadable},
        {"WinInterActionRed",
         [] {
             Ui().Show<WinInterActionRed>(WinInterActionRedData{Money(), 20});
         },
         "content.btn_close", false, MessageType::GetInterBtnFreeReward, kRefusal},
        {kEarly, [] { Ui().Show<WinQuanYiVideoRed>(); }, "content.btn_normal1", false, MessageType::GetNoVideoReward,
         dropped},
        {kEarly, [] { Ui().Show<WinQuanYiVideoRed>(); }, "content.btn_video1", true, MessageType::GetVideoReward,
         unreadable},
    };
    rewardHost->video = Video::Held;
    for (const auto& [window, open, button, afterVideo, path, failure] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", window, button));
        // The notice of the previous case would otherwise satisfy the wait for this one's.
        WaitUntil([] { return !Shows("WinNotice", kClaimFailed); }, "the last notice to go");
        Wait(kVideoCooldown);
        open();
        WaitForWindow(window);
        // Counted before the tap, so that the check below finds exactly one new claim and no
        // silent repeat.
        const std::size_t claims = Requests(path).size();
        ReplyTo(path, failure);
        Tap(window, button);
        // Only these claims wait for the video; the others go out with the tap itself.
        if (afterVideo) rewardHost->EndHeldVideo();
        WaitForNotice(kClaimFailed);
        WaitUntilClosed(window);
        Intercept({});
        EXPECT_EQ(Requests(path).size(), claims + 1);
        ExpectBalances(5000, 100);
        EXPECT_FALSE(Played("redpackage_fly"));
        // The failed claim left the packet waiting on the server; the next case must not inherit
        // it.
        Server().EditPlayer([](auto& player) { player.clearPacket = false; });
    }
}

TEST_F(RedPackets, EveryNthOpeningIsForcedByTheFirstRangeThatHoldsTheEcpm) {
    options.configFile = dataDir.Path() + "/config.json";
    // Keys are eCPM ranges, values say which opening is forced. 50 lies in the first two ranges
    // and 70 in the first and third, and the first listed wins both times. 80 falls to "60-90", so
    // the upper end is excluded. 90 is in no range and gets 5, and the key that is no range is
    // passed over.
    WriteFile(options.configFile, R"({"forcevideo_openwin": {"50-80": 2, "0-50.5": 3, "60-90": 1, "broken": 9}})");
    AllowError();
    Enter();
    const auto openingsUntilForced = [] {
        // Each call counts as one opening, and the result includes the forced one. The count
        // starts afresh after that, so the cases do not disturb each other.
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

    // One opening is counted before the restart. At eCPM 0 every third is forced, so two more
    // suffice afterwards, which shows that the count was kept.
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
    EXPECT_EQ(Text("WinAppleRed", "content.TextMoney"), "2.00元");
    TapImpatiently("WinAppleRed", "content.btn_close");
    ExpectBalances(5200, 100);
    EXPECT_EQ(Requests(MessageType::GetAppleRedByFree).size(), 1U);
    // Many taps, but one claim and one callback.
    EXPECT_EQ(callbacks, 1);

    // The balance here holds this one already, so adding it overshoots until the server is heard.
    Ui().Show<WinAppleRed2>(WinAppleRed2Context{Money::Yuan(2), [&] { ++callbacks; }});
    TapImpatiently("WinAppleRed2", "content.btn_close");
    Wait(1.7);
    // The flight is still under way, so its callback is yet to come. The counter shows the
    // server's 52.00, not the 54.00 that adding the packet again would give.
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
    // The button is named for a video, but here it claims directly: 100 + 20 diamonds and no video
    // played.
    TapImpatiently("WinInterActionRed", "content.btn_video1");
    ExpectBalances(5000, 120);
    EXPECT_EQ(Requests(MessageType::GetInterBtnFreeReward).size(), 1U);
    EXPECT_EQ(rewardHost->videos, 0);
}

TEST_F(RedPackets, EachButtonOfTheEarlyPacketPaysTheAmountThatItNames) {
    Enter([](auto& player) { player.level = 3; });
    Ui().Show<WinQuanYiVideoRed>();
    WaitForWindow(kEarly);
    // The window opens before the server has told the amounts, so the text has to be waited for.
    WaitUntil([] { return Shows(kEarly, "看完广告可得\n2.00元"); }, "the amounts");
    EXPECT_EQ(Text(kEarly, "content.btn_normal1"), "不看广告，领取0.50元");

    rewardHost->video = Video::Fails;
    Tap(kEarly, "content.btn_video1");
    Wait(kVideoCooldown);
    // After a failed video this window stays open, and the plain button still pays its 0.50 yuan.
    TapImpatiently(kEarly, "content.btn_normal1");
    ExpectBalances(5050, 100);

    rewardHost->video = Video::Watched;
    Ui().Show<WinQuanYiVideoRed>();
    TapImpatiently(kEarly, "content.btn_video1");
    WaitUntilClosed(kEarly);
    // The second packet adds the 2.00 yuan of the video: 5050 + 200.
    ExpectBalances(5250, 100);
}

// The card and the plain button name the amounts of the server's reply as they came, and none without one.
TEST_F(RedPackets, TheEarlyPacketNamesTheServersAmountsOrNone) {
    AllowError();
    Enter([](auto& player) { player.level = 2; });
    const struct {
        const char* what;
        devserver::Reply reply;
        const char* card;
        const char* button;
    } cases[] = {
        {"figures", {.body = R"({"error":0,"videoMoney":321,"noVideoMoney":45})"}, "3.21元", "不看广告，领取0.45元"},
        {"none below zero", {.body = R"({"error":0,"videoMoney":-1,"noVideoMoney":-200})"}, "", "不看广告，领取"},
        {"refusal", kRefusal, "", "不看广告，领取"},
        {"unreadable", {.body = R"({"error":0,"videoMoney":"much","noVideoMoney":45})"}, "", "不看广告，领取"},
        {"dropped", {.status = devserver::Reply::kDropped}, "", "不看广告，领取"},
    };
    for (const auto& [what, reply, card, button] : cases) {
        SCOPED_TRACE(what);
        const std::size_t asked = Requests(MessageType::MainCashGetVideoValue).size();
        ReplyTo(MessageType::MainCashGetVideoValue, reply);
        Ui().Show<WinQuanYiVideoRed>();
        WaitForWindow(kEarly);
        WaitUntil([&] { return Requests(MessageType::MainCashGetVideoValue).size() > asked; }, "the request");
        // A reply that names no amount changes nothing on screen to wait for, so the window gets a
        // fixed time to take it in.
        Settle();
        EXPECT_EQ(Text(kEarly, "content.TextMoney"), card);
        EXPECT_EQ(Text(kEarly, "content.btn_normal1"), button);
        // Closed through the manager and not by its button, which would claim the packet.
        Ui().Close<WinQuanYiVideoRed>();
        WaitUntilClosed(kEarly);
    }
}

class RewardFly : public RewardFixture {
protected:
    // The server pays, and the game credits the same.
    void Credit(int hundredths, int diamonds, std::string name) {
        // Server and game must be credited alike, or the next balance heard from the server would
        // move the counters again.
        Server().EditPlayer([&](auto& player) {
            player.money += Money::Hundredths(hundredths);
            player.diamonds += diamonds;
        });
        // The callback runs when the flight is over, long after this method has returned, so it
        // holds its own copy of the name. The names are appended in order, which makes finished
        // show both the order and any repeat.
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
    // The money is credited already, but the counter must keep the old balance while the icons are
    // in the air.
    EXPECT_EQ(Counters(), "50.00元 100");
    EXPECT_FALSE(Played("money"));
    // The flight has a window of its own, which must neither catch taps nor count as an open
    // window.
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
    // The first two flights end together while the later two still fly: 50.00 + 0.30 + 0.30 yuan
    // and 100 + 1 diamonds, with nothing of "c" or "d" yet.
    EXPECT_EQ(finished, "ab");
    EXPECT_EQ(Counters(), "50.60元 101");

    WaitUntilClosed("WinFlyReward");
    EXPECT_EQ(finished, "abcd");
    // 50.60 + 1.00 yuan and 101 + 20 + 5 diamonds.
    EXPECT_EQ(Counters(), "51.60元 126");
}

// The head bar and the icons pass beneath the window that the player reads, however many credits fly and whichever
// window opened first.
TEST_F(RewardFly, FliesBeneathTheOpenWindowsAlsoSeveralAtOnce) {
    Enter();
    // Windows are listed from the bottom up, so a later position lies on top. The window asked
    // about has to be open: for a missing one find returns end(), which also compares greater.
    const auto beneath = [](std::string_view window) {
        const auto open = Windows();
        const auto fly = std::ranges::find(open, "WinFlyReward");
        return fly != open.end() && std::ranges::find(open, window) > fly;
    };
    const struct {
        const char* name;
        bool openFirst;
    } cases[] = {{"the window open before the flights", true}, {"the window opening while they fly", false}};
    for (const auto& [name, openFirst] : cases) {
        SCOPED_TRACE(name);
        if (openFirst) OpenCashOut();
        Credit(30, 1, "a");
        Credit(20, 0, "b");
        // Gives the flights' window one frame to open, so that in the second case the other window
        // really comes after it.
        Step();
        if (!openFirst) OpenCashOut();
        Wait(0.3);
        // A credit that joins while the window is open must not lift the flights above it.
        Credit(10, 2, "c");
        // Looks every five frames for at most 60, and stops early when the flights are over.
        for (int frame = 0; frame < 60 && IsOpen("WinFlyReward"); frame += 5) {
            Step(5);
            EXPECT_TRUE(beneath("WinQuanYi")) << testing::PrintToString(Windows());
        }
        Ui().Close<WinQuanYi>();
        WaitUntilClosed("WinFlyReward");
    }
    EXPECT_EQ(finished, "abcabc");
}

TEST_F(RewardFly, ClosedEarlyItStillRunsTheCallbacksAndKeepsItsIcons) {
    Enter();
    Credit(30, 1, "a");
    Wait(0.5);
    // Counted while the first flight's icons are in the window, for comparison with the second
    // flight.
    const int children = View().ChildCount();
    Ui().Close<WinFlyReward>();
    // Closing runs the callback at once; it may not be lost with the flight, nor run again later.
    EXPECT_EQ(finished, "a");

    Credit(30, 1, "b");
    Wait(1.6);
    EXPECT_EQ(finished, "a");
    // The same number of children as in the first flight: the interrupted icons were neither lost
    // nor added to.
    EXPECT_EQ(View().ChildCount(), children);
    // Both credits count in full although one flight was cut short: 5000 + 30 + 30 and 100 + 1 +
    // 1.
    ExpectBalances(5060, 102);
    EXPECT_EQ(finished, "ab");
}

}  // namespace
}  // namespace tessaly
