/*
 * Checks what the player sees above the game: toasts, the cash banner, the tip dialog, the queue
 * of pop-ups and the play-money mark. The tests call the notice and window classes directly, run
 * frames, and read texts and positions from the live views; calls that leave the game are read
 * from the scripted host. Windows open over several frames and refuse taps at first, so a tap
 * follows WaitUntilItTakesTaps(). One notice window and one tip dialog serve all calls within a
 * test, which is why many checks are about what an earlier call leaves behind.
 */
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "game/notice/notice_mgr.h"
#include "game/notice/play_money_mark.h"
#include "game/notice/spare_tips.h"
#include "game/notice/view_util.h"
#include "game/notice/win_notice.h"
#include "game/notice/win_tip.h"
#include "game/services_fixture.h"
#include "game/state/game_def.h"
#include "platform/base/delegate.h"
#include "platform/engine/geometry.h"
#include "platform/engine/workers.h"
#include "platform/toolkit/stage.h"
#include "protocol/money.h"
#include "ui/bindings/A_Common.h"
#include "ui/tap_guard.h"
#include "ui/ui_manager.h"
#include "ui/ui_window.h"

namespace tessaly {
namespace {

class Notices : public ServicesFixture {
protected:
    // Neither view is checked before use. The notice window is prepared in SetUp(), whereas
    // TipView() may be called only while a WinTip is open.
    static fui_WinNotice& NoticeView() { return *Ui().GetUI<WinNotice>()->GetView(); }
    static fui_winTip& TipView() { return *Ui().GetUI<WinTip>()->GetView(); }

    // A window that has just opened takes no taps at first.
    void WaitUntilItTakesTaps() { Wait(1 + TapGuard::kShownSeconds); }

    template <class T>
    static T& Frontmost() {
        // The child drawn last lies on top. The cast is to a reference, so a child of another type
        // throws std::bad_cast and ends the test here.
        return dynamic_cast<T&>(*NoticeView().ChildrenAsDrawn().back());
    }
};

TEST_F(Notices, EachToastRisesStandsAndGoesInItsOwnTimeOnAReusedLine) {
    NoticeMgr::Instance().Show("short", 1);
    NoticeMgr::Instance().Show("long");
    Wait(0.5);
    EXPECT_EQ(Toasts(), (Texts{"short", "long"}));
    // The two stand in the lower part of the screen, one clear of the other.
    const auto& drawn = NoticeView().ChildrenAsDrawn();
    // The older of the two toasts is the second from the end, as the newer one is drawn over it.
    const auto& first = dynamic_cast<const fui_Tips&>(**(drawn.end() - 2));
    const fui_Tips& line = Frontmost<fui_Tips>();
    EXPECT_EQ(line.X(), 20);
    EXPECT_GT(first.Y(), NoticeView().Height() / 2);
    EXPECT_GT(line.Y(), NoticeView().Height() / 2);
    EXPECT_TRUE(first.GlobalBounds().Intersection(line.GlobalBounds()).IsEmpty());
    // Now 2.1 s have passed: the toast given 1 s is gone, and the one with the default time still
    // stands at full strength. At 2.6 s that one has gone as well.
    Wait(1.6);
    EXPECT_EQ(Toasts(), Texts{"long"});
    EXPECT_EQ(line.Alpha(), 1);
    Wait(0.5);
    EXPECT_EQ(Toasts(), Texts{});

    // A finished line stays in the window as a hidden child. Showing a third toast must take one
    // of those, so the number of children does not grow.
    const int children = NoticeView().ChildCount();
    NoticeMgr::Instance().Show("again");
    Settle();
    EXPECT_EQ(Toasts(), Texts{"again"});
    EXPECT_EQ(NoticeView().ChildCount(), children);
}

TEST_F(Notices, TheBannerSpeaksAsTheGameWithTheWholeAmountAndEachGetsItsTime) {
    GameDef::SetGameName("宝石匣");
    NoticeMgr::Instance().ShowTipCash(Money::Hundredths(30), false);
    // The second argument picks the part of the banner that is filled: false the wxComp, true the
    // alipayComp. The amount keeps two decimals, so 30 hundredths read 0.30 and 40 yuan read
    // 40.00.
    Wait(3);
    const auto& banner = Frontmost<fui_CommonTipCashSuccess>();
    EXPECT_EQ(banner.wxComp->t_cashDesc->Text(), "宝石匣：0.30元提现已发放");

    NoticeMgr::Instance().ShowTipCash(Money::Yuan(40), true);
    // This is 6.5 s after the first call and 3.5 s after the second. The banner still stands, so
    // the time of the first does not cut the second short.
    Wait(3.5);
    EXPECT_TRUE(banner.alipayComp->IsShown());
    EXPECT_EQ(banner.alipayComp->t_cashDesc->Text(), "宝石匣：40.00元提现已发放");
    EXPECT_EQ(banner.Y(), 50);
    Wait(0.5);
    EXPECT_FALSE(banner.IsShown());
}

TEST_F(Notices, EveryWayOutOfTheTipRunsItsActionOnceEvenUnderAToast) {
    int closed = 0;
    const auto open = [this](std::optional<WinTipData> data) {
        Ui().Show<WinTip>(std::move(data));
        NoticeMgr::Instance().Show("over it");
        WaitUntilItTakesTaps();
    };
    const WinTipData tip{"text", [&] { ++closed; }};
    open(tip);
    EXPECT_EQ(host->expressTops, std::vector{930});
    // A tap on the text is no way out and must leave the dialog open with its action not yet run.
    Tap(*TipView().tmp->t_value);
    EXPECT_EQ(closed, 0);
    Wait(TapGuard::kRestSeconds);  // The tip opened by itself, so each tap waits for a rest.
    Tap(*TipView().tmp->tipComp->btn_iknow);
    open(tip);
    Tap(*TipView().tmp->tipComp->btn_close);
    open(tip);
    // Taps a bare point of the stage instead of a button, which is the third way out.
    toolkit::Stage::Current().Tap({10, 1200});
    EXPECT_EQ(closed, 3);

    // Opened without data, the dialog keeps the text from before but not the action: closing it
    // leaves the count at 3.
    open({});
    EXPECT_EQ(TipText(), "text");
    Ui().Close<WinTip>();
    EXPECT_EQ(closed, 3);
}

TEST_F(Notices, ARestartTipStandsUntilItIsClosedAndTheHostIsToldOnce) {
    host->calls.clear();
    // As when a caller tells of its failure in the same frame in which its reply asked for a restart.
    WinTip::AskForRestart("restart");
    // Comes in the same frame as the restart tip and is dropped together with its action, which
    // would fail the test if it ever ran.
    WinTip::Tell({"a lesser matter", [] { ADD_FAILURE() << "a tip that was never shown"; }});
    WinTip::AskForRestart("restart");
    Wait(0.5);
    WinTip::Tell({"later"});
    WinTip::AskForRestart("another restart");
    Wait(0.5);
    EXPECT_EQ(TipText(), "restart");
    EXPECT_EQ(host->calls, Texts{"Toast restart"});

    Ui().Close<WinTip>();
    EXPECT_EQ(host->calls.back(), "Exit");
    // Closing the restart tip ends its hold on the dialog, so an ordinary tip is shown again.
    WinTip::Tell({"after"});
    Wait(0.5);
    EXPECT_EQ(TipText(), "after");
}

TEST_F(Notices, TheQueueOpensOnePopUpAtATime) {
    const Delegate<void()> showA = [] { Ui().Show<WinTip>(WinTipData{"a"}); };
    const Delegate<void()> showB = [] { Ui().Show<WinTip>(WinTipData{"b"}); };
    ViewUtil::Init();
    // The flag says whether a repeat may stay in the queue. showA is queued twice with false and
    // opens once; showB is queued twice with true and opens twice. The same delegate object is
    // passed each time, so the queue can recognise the repeat.
    ViewUtil::ShowWindowByQueue(showA, false);
    ViewUtil::ShowWindowByQueue(showA, false);
    ViewUtil::ShowWindowByQueue(showB, true);
    ViewUtil::ShowWindowByQueue(showB, true);
    Wait(0.15);
    EXPECT_FALSE(ViewUtil::isHaveWindowShow()) << "the notice window is no pop-up";

    Texts seen;
    // Three openings are expected, "a", "b" and "b". The fourth round finds the queue empty and
    // records an empty text.
    for (int round = 0; round < 4; ++round) {
        Wait(0.3);
        ViewUtil::CheckShowWindowQueue();
        Wait(0.3);
        seen.push_back(TipText());
        Ui().Close<WinTip>();
    }
    EXPECT_EQ(seen, (Texts{"a", "b", "b", ""}));
}

TEST_F(Notices, TheQueueWaitsForAWindowThatIsStillOpeningAfterASlowFrame) {
    bool overtaken = false;
    // The first entry opens a window and at once queues a second entry. That one must wait
    // although the window is not on screen yet.
    ViewUtil::ShowWindowByQueue(
        [&overtaken] {
            Ui().Show<WinTip>(WinTipData{"a"});
            ViewUtil::ShowWindowByQueue([&overtaken] { overtaken = true; }, true);
        },
        true);
    // The window's package and pictures are read on workers, which each slow frame lets finish.
    for (int frame = 0; frame < 6; ++frame) {
        // Loading finishes here in real time and the window then moves on by one long step, six of
        // them making 1.8 s. A queue that looked only at windows already shown would let the
        // second entry through in between.
        engine::Workers().WaitUntilIdle();
        Engine().Step(0.3F);
    }
    EXPECT_EQ(TipText(), "a");
    EXPECT_FALSE(overtaken);
}

TEST_F(Notices, TheSpareTipsShowTheirDataAndClose) {
    // The first number is the one shown in TextProp and the last the one in TextReLife, which
    // gives "3次" and "1次".
    Ui().Show<WinTipForDifficulty>(std::vector{3, 0, 0, 1});
    WaitUntilItTakesTaps();
    const auto& limits = *Ui().GetUI<WinTipForDifficulty>()->GetView();
    EXPECT_EQ(limits.TextProp->Text() + limits.TextReLife->Text(), "3次1次");
    Tap(*limits.ButtonOK);

    Ui().Show<WinLoadingTip>(WinLoadingTipData{"text"});
    WaitUntilItTakesTaps();
    Tap(*Ui().GetUI<WinLoadingTip>()->GetView()->tmp->btn_sure);

    Ui().Show<WinTipCashAlipay>(ShowTipCashAlipayData{"text", [] { ADD_FAILURE() << "closing cashes nothing out"; }});
    WaitUntilItTakesTaps();
    Tap(*Ui().GetUI<WinTipCashAlipay>()->GetView()->content->ButtonGoon);
    EXPECT_EQ(host->events.back(), R"(core_events_quarn {"button_quarn":"提现失败提示弹窗-关闭"})");
    EXPECT_FALSE(ViewUtil::isHaveWindowShow());
}

TEST_F(Notices, ThePlayMoneyMarkStaysAboveEveryWindowAndTakesNoTouch) {
    ShowPlayMoneyMark();
    // The mark is shown before this call and before the tip, so it must survive the closing of all
    // pop-ups and stay above a window that opens later on the overlay layer.
    ViewUtil::CloseAllPopWindow();
    Ui().Show<WinTip>(WinTipData{"text"}, IUIManager::kOnTop, UILayer::Overlay);
    WaitUntilItTakesTaps();
    toolkit::Stage& stage = toolkit::Stage::Current();
    EXPECT_EQ(stage.Root().ChildrenAsDrawn().back()->Name(), kPlayMoneyMarkName);
    EXPECT_TRUE(stage.Root().ChildrenAsDrawn().back()->IsShown());
    // The point is answered by the background of the tip beneath, so the mark lets touches
    // through.
    EXPECT_EQ(stage.HitTest({360, 15}), TipView().closeBg);
}

}  // namespace
}  // namespace tessaly
