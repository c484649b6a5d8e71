#include <gtest/gtest.h>

#include <utility>

#include "game/ads/ad_conditions.h"
#include "game/ads/ad_manager.h"
#include "game/ads/show_video_context.h"
#include "game/ads/win_video_loading_effect_container.h"
#include "game/ports/economy_ports.h"
#include "game/services_fixture.h"
#include "platform/base/port.h"
#include "platform/engine/clock.h"
#include "protocol/message_type.h"
#include "protocol/money.h"
#include "sdk/bridge/ad_records.h"
#include "ui/ui_manager.h"

namespace tessaly {
namespace {

class Video : public ServicesFixture, public ICashPort {
protected:
    // Notes each of its callbacks in `heard`.
    ShowVideoContext Context() {
        return {.PositionID = RewardAdPositionID::PropItem,
                .Start = [this] { heard.emplace_back("start"); },
                .Failed = [this] { heard.emplace_back("failed"); },
                .OnCustomRequestServer = [this] { heard.emplace_back("custom"); },
                .EndVideoNetCallback = [this](bool ok, const auto*) { heard.emplace_back(ok ? "end" : "end failed"); },
                .TimeOut = [this] { heard.emplace_back("time-out"); },
                .EndVideoType = VideoEndType::ClearProp,
                .extraParam = "x"};
    }

    // What the host is asked for.
    RewardAdInfo Request(ShowVideoContext context) {
        Wait(5.1);
        heard.clear();
        ADManager::ShowVideo(std::move(context));
        return host->videos.back();
    }

    static bool OverlayIsOpen() { return Ui().IsOpen<WinVideoLoadingEffectContainer>(); }

    void RefreshCashPage() override {}
    void OnCashOutPaid(Money amount) override { heard.push_back("paid " + amount.Text()); }

    Texts heard;
    Port<ICashPort>::Plug plug{*this};
};

TEST_F(Video, IsReportedAtBothEndsAndThePaidCashOutFollowsTheCallback) {
    Answer(MessageType::EndVideo, R"({"fakeDrawSend":40})");
    const RewardAdInfo ad = Request(Context());
    EXPECT_EQ(ad.Code, "dev-reward-prop");
    ad.Start();
    Wait(3);
    EXPECT_FALSE(OverlayIsOpen());
    ad.Close(true);
    Settle();
    EXPECT_EQ(heard, (Texts{"start", "end", "paid 40.00"}));
    EXPECT_EQ(Sent(MessageType::StartVideo), Texts{R"({"type":37})"});
    EXPECT_EQ(Sent(MessageType::EndVideo), Texts{R"({"type":37,"extraParam":"x"})"});
}

// The whole yuan of the old key stand for the amount only where the exact one is missing.
TEST_F(Video, ReadsThePaidCashOutInHundredthsFromEitherKey) {
    const struct {
        const char* reply;
        Texts expected;
    } cases[] = {{R"({"fakeDrawSend":2})", {"end", "paid 2.00"}},
                 {R"({"fakeDrawSend":0,"fakeDrawSendCents":37})", {"end", "paid 0.37"}},
                 {R"({"fakeDrawSend":1,"fakeDrawSendCents":150})", {"end", "paid 1.50"}},
                 {R"({"fakeDrawSend":3,"fakeDrawSendCents":-1})", {"end", "paid 3.00"}},
                 {R"({"fakeDrawSend":-3,"fakeDrawSendCents":0})", {"end"}},
                 {R"({"fakeDrawSend":0})", {"end"}}};
    for (const auto& [reply, expected] : cases) {
        Answer(MessageType::EndVideo, reply);
        const RewardAdInfo ad = Request(Context());
        ad.Start();
        heard.clear();
        ad.Close(true);
        Settle();
        EXPECT_EQ(heard, expected) << reply;
    }
}

TEST_F(Video, CountsWithTheRewardOrAfterThirtySeconds) {
    const struct {
        double seconds;
        bool reward, custom;
        const char* reply;
        Texts expected;
    } cases[] = {{29.9, false, false, "{}", {"start"}},
                 {30.1, false, false, "{}", {"start", "end"}},
                 {3, true, true, "{}", {"start", "custom"}},
                 {3, true, false, R"({"error":1,"fakeDrawSend":40})", {"start", "end failed"}}};
    for (const auto& [seconds, reward, custom, reply, expected] : cases) {
        Answer(MessageType::EndVideo, reply);
        ShowVideoContext context = Context();
        context.IsCustomRequestServer = custom;
        const RewardAdInfo ad = Request(context);
        ad.Start();
        engine::Time().Skip(seconds);
        ad.Close(reward);
        Settle();
        EXPECT_EQ(heard, expected) << seconds;
    }
    EXPECT_EQ(Sent(MessageType::EndVideo).size(), 2U);
}

TEST_F(Video, ARefusedRequestFailsAtOnceAndReachesNobody) {
    Request(Context()).Start();
    engine::Time().Skip(4.9);
    ADManager::ShowVideo(Context());
    Step();
    EXPECT_EQ(Toasts(), Texts{"视频加载中，再过0.10秒后可继续观看视频"});

    VideoLimitCondition notToday(GameMgr::Instance().NowTime() + 3'600'000);
    ADManager::AddShowCondition(notToday);
    engine::Time().Skip(0.2);
    ADManager::ShowVideo(Context());
    ADManager::RemoveShowCondition(notToday);
    EXPECT_EQ(heard, (Texts{"start", "failed", "failed"}));
    EXPECT_EQ(Sent(MessageType::StartVideo).size(), 1U);

    Request(Context());
    EXPECT_EQ(host->videos.size(), 2U);
}

TEST_F(Video, OneThatNeverStartsEndsInTheServersConsolation) {
    Answer(MessageType::VideoTimeOut, R"({"currentRedCoin":1,"currentWxCoin":5})");
    for (const int diamonds : {5, 10}) {
        Request(Context());
        Wait(0.9);
        EXPECT_FALSE(OverlayIsOpen());
        Wait(7);
        EXPECT_TRUE(OverlayIsOpen()) << "it must outlast the simulated video";
        Wait(1.5);
        EXPECT_FALSE(OverlayIsOpen());
        EXPECT_EQ(heard, Texts{"time-out"});
        EXPECT_EQ(Player().WxCoin(), diamonds);
        EXPECT_EQ(Toasts(), Texts{"亲！广告加载有点慢，请重新试试"});
    }
}

TEST_F(Video, AnAnswerAtAnyMomentEndsTheWaitForGood) {
    // Before the overlay, in the frames in which it opens, during its animation, and after that.
    for (const int frames : {61, 0, 60, 62, 63, 120, 400}) {
        for (const auto answer : {&RewardAdInfo::LoadFail, &RewardAdInfo::Error, &RewardAdInfo::Start}) {
            const RewardAdInfo ad = Request(Context());
            Step(frames);
            (ad.*answer)();
            Settle();
            EXPECT_FALSE(OverlayIsOpen()) << frames;
            Wait(10);
            EXPECT_EQ(heard, Texts{answer == &RewardAdInfo::Start ? "start" : "failed"}) << frames;
        }
    }
    EXPECT_EQ(Sent(MessageType::VideoTimeOut), Texts{});
}

}  // namespace
}  // namespace tessaly
