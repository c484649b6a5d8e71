// The tasks, the settings and the debug panel.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "devserver/server.h"
#include "devserver/tariff.h"
#include "economy/cash/cash_mediator.h"
#include "economy/cash/cash_record.h"
#include "economy/cash/win_cash_main_record.h"
#include "economy/debug/win_gm_message.h"
#include "economy/sign_in/cash_sign.h"
#include "economy/tasks/task_config.h"
#include "framework/config/config_manager.h"
#include "framework/core/app.h"
#include "game/util/audio_define.h"
#include "gameplay/rules/jewelry_box_data.h"
#include "platform/toolkit/list.h"
#include "protocol/message_type.h"
#include "protocol/money.h"
#include "reward_fixture.h"
#include "support/level_fixture.h"
#include "ui/ui_manager.h"

namespace tessaly {
namespace {

namespace tariff = devserver::tariff;

constexpr char kTasks[] = "WinTask";
constexpr char kSettings[] = "WinSetting";

class Tasks : public RewardFixture {
protected:
    void Open() {
        // Twelve clears are enough for the first task on the clears tab, which asks for 10, so a
        // row there can be claimed.
        Enter([](auto& player) { player.clears = 12; });
        Tap("GameScene", "CompWechat");
        WaitForWindow(kTasks);
        Wait(0.5);
    }

    // Looks the list up at every call, so that no reference is kept while the window closes or
    // opens anew.
    [[nodiscard]] static toolkit::List& List() { return Find<toolkit::List>(kTasks, "Content.List"); }
    // Builds the path of a component in a row: InRow(2, "Progress") gives
    // Content.List.[2].Progress.
    [[nodiscard]] static std::string InRow(int index, std::string_view path) {
        return fmt::format("Content.List.[{}].{}", index, path);
    }
};

TEST_F(Tasks, TheBuiltInTablesAgreeWithWhatTheServerPays) {
    Enter();
    auto& tables = *App::GetSystem<ILocalConfigManager>();
    const auto tasks = tables.GetConfigList<TaskConfig>();
    // The loop uses one index for both tables, so a difference in length has to end the test here.
    ASSERT_EQ(tasks.size(), std::size(tariff::kTasks));
    for (std::size_t row = 0; row < tasks.size(); ++row) {
        const TaskConfig& task = *tasks[row];
        // The names are bound by position, so they depend on the order of the fields in the
        // server's table.
        const auto [passTarget, passDiamonds, clearTarget, clearDiamonds] = tariff::kTasks[row];
        EXPECT_EQ((std::array{task.PassTarget, task.PassDiamond, task.ClearTarget, task.ClearDiamond}),
                  (std::array{passTarget, passDiamonds, clearTarget, clearDiamonds}));
    }
    const auto days = tables.GetConfigList<CashSign>();
    ASSERT_EQ(days.size(), tariff::kSignInDays.size());
    for (std::size_t day = 0; day < days.size(); ++day) {
        EXPECT_EQ(days[day]->reward_content.at(0).num, tariff::kSignInDays[day]);
    }
}

TEST_F(Tasks, AreClaimedOnceEachOnBothTabs) {
    Open();
    // Row 2 stands at 3 of 5, so claiming it must bring a notice and no reward.
    EXPECT_EQ(Text(kTasks, InRow(2, "Progress")), "3/5");
    Tap(kTasks, InRow(2, "ButtonGet"));
    WaitForNotice("未完成任务");
    // Repeated taps on one button may pay only once: the diamonds rise from 100 to 130, by the 30
    // of this row.
    TapImpatiently(kTasks, InRow(1, "ButtonGet"));
    ExpectBalances(5000, 130);
    Shot("tasks_claimed");
    Tap(kTasks, InRow(1, "ButtonGet"));
    WaitForNotice("已领取");

    // Scrolls far down before changing tabs. The other tab must start at its top again, which the
    // existence of row 0 then confirms.
    List().ScrollToView(9);
    Tap(kTasks, "Content.ButtonClearBar");
    ASSERT_NE(List().RowOf(0), nullptr);
    EXPECT_EQ(Text(kTasks, InRow(0, "TextDescribe")), "累计消除10次");
    Wait(3);
    Shot("tasks_clears");
    Tap(kTasks, InRow(0, "ButtonGet"));
    ExpectBalances(5000, 140);
    // Exactly two claims were sent: type 0 with id 1 from the first tab, type 1 with id 0 from the
    // clears. The unfinished row, the repeated taps and the row already claimed have sent nothing.
    EXPECT_EQ(Sent(MessageType::TaskGetReward, "taskType"), (std::vector{0, 1}));
    EXPECT_EQ(Sent(MessageType::TaskGetReward, "taskId"), (std::vector{1, 0}));
}

TEST_F(Tasks, AFailedClaimIsToldAndLeavesTheRowClaimable) {
    AllowError();
    Open();
    // Four ways to fail: a refusal by the server, an error status, a dropped connection, and a
    // reply whose wxCoin is a word instead of a number.
    for (const devserver::Reply& failure :
         {kRefusal, devserver::Reply{.status = 500}, devserver::Reply{.status = devserver::Reply::kDropped},
          devserver::Reply{.body = R"({"error":0,"wxCoin":"many"})"}}) {
        SCOPED_TRACE(failure.body.empty() ? std::to_string(failure.status) : failure.body);
        // All rounds expect the same notice, so the last one has to be gone first, or it would be
        // taken for the answer to this claim.
        WaitUntil([] { return !Shows("WinNotice", "领取失败"); }, "the last notice to go");
        ReplyTo(MessageType::TaskGetReward, failure);
        Tap(kTasks, InRow(0, "ButtonGet"));
        WaitForNotice("领取失败，请稍后再试");
        ExpectBalances(5000, 100);
        EXPECT_FALSE(IsOpen("WinFlyReward"));
        EXPECT_EQ(Page(kTasks, InRow(0, "ButtonGet.state")), 1);
    }
    // Removes the prepared reply, so the server itself answers the last claim and pays the 20
    // diamonds of row 0.
    Intercept({});
    Tap(kTasks, InRow(0, "ButtonGet"));
    ExpectBalances(5000, 120);
}

class Settings : public RewardFixture {
protected:
    void Open() {
        Tap("GameScene", "ButtonHead");
        WaitForWindow(kSettings);
    }

    void TapSecretSpot(int times) {
        for (int i = 0; i < times; ++i) Tap(kSettings, "comContent.btnGM");
    }
};

TEST_F(Settings, TheSwitchesChangeTheAudioAndSurviveARestart) {
    Enter([](auto& player) {
        player.weChatBound = true;
        player.nickName = "小玉";
    });
    Open();
    EXPECT_EQ(Text(kSettings, "comContent.tfName"), "小玉");
    Tap(kSettings, "comContent.btnMusic");
    EXPECT_FALSE(Audio().MusicOn());
    // Each switch must act on its own channel, so turning the music off leaves the sound on.
    EXPECT_TRUE(Audio().SoundOn());
    Tap(kSettings, "comContent.btnSound");

    Restart();
    WaitForLevel();
    Open();
    // Page 1 is the look of a switch that is off and page 0 of one that is on. Both were turned
    // off before the restart.
    EXPECT_EQ(Page(kSettings, "comContent.btnMusic.state"), 1);
    EXPECT_EQ(Page(kSettings, "comContent.btnSound.state"), 1);
    Tap(kSettings, "comContent.btnSound");
    EXPECT_TRUE(Audio().SoundOn());
    EXPECT_FALSE(Audio().MusicOn());
    EXPECT_EQ(Page(kSettings, "comContent.btnSound.state"), 0);
}

TEST_F(Settings, ReachesTheHostAndHidesTheFiguresBehindFiveQuickTaps) {
    // The 12元 paid out are the figure looked for later, as 12.00元, among those that are hidden.
    Enter([](auto& player) { player.paidOut = Money::Yuan(12); });
    ShowSample(kSettings);
    EXPECT_EQ(Text(kSettings, "comContent.tfName"), "游客");
    Tap(kSettings, "comContent.btnProtocol");
    Tap(kSettings, "comContent.btnConceal");
    EXPECT_EQ(host->calls, (std::vector<std::string>{"Agreement 1", "Agreement 2"}));
    Tap(kSettings, "comContent.tfCopy");
    WaitForNotice("已复制到剪贴板");
    EXPECT_EQ("openid: " + rewardHost->clipboard, Text(kSettings, "comContent.tfID"));

    // Quick taps reach only a window that the player opened: one that opened by itself waits for a rest at each tap.
    Server().EditPlayer([](auto& player) { player.weChatBound = true; });
    Restart();
    WaitForLevel();
    Open();
    // Four taps, a pause and four more make eight taps but no five in quick succession, so the
    // figures stay hidden. The single tap that follows is the fifth of the second group and
    // reveals them.
    TapSecretSpot(4);
    Wait(3);
    TapSecretSpot(4);
    EXPECT_FALSE(Shows(kSettings, "12.00元"));
    TapSecretSpot(1);
    EXPECT_TRUE(Shows(kSettings, "12.00元"));
    Tap(kSettings, "comContent.btnMusic");
    Shot("settings_figures");
}

class DebugPanel : public RewardFixture {
protected:
    // Taps the command with that title, and gives what it starts a moment.
    void Run(std::string_view title) {
        // Some commands close the panel and others leave it open, so it is opened only when
        // needed.
        if (!IsOpen("WinGM")) Tap("GameScene", "btnGm");
        WaitForWindow("WinGM");
        const auto& list = Find<toolkit::List>("WinGM", "List");
        // Goes down the list until a title matches. With no match, the index ends at the first row
        // that does not exist, and the tap aims there.
        int index = 0;
        while (list.RowOf(index) && list.RowOf(index)->Title() != title) ++index;
        Tap("WinGM", fmt::format("List.[{}]", index));
        Wait(0.5);
    }
};

TEST_F(DebugPanel, OpensTheWindowsThatItNames) {
    Enter();
    // Each case names the command, the window it must open and a text that the window must show.
    const struct {
        const char *title, *window, *text;
    } cases[] = {
        {"微信假提现记录", "WinSuccessDrawCash", "提现未到账"},
        {"支付宝假提现记录", "WinSuccessDrawCashAlipay", "提现未到账"},
        {"WinGetVirtualReward", "WinGetVirtualReward", "测试"},
        {"WinQuanYi1", "WinQuanYi", "提现"},
        {"WinInflatedRed", "WinInflateRed", "自动续费"},
        {"OpenPay", "WinVip", "购买会员"},
        {"OpenSign", "WinSign", "自动续费"},
        {"打开转盘", "WinLevelTurnTable", "付费"},
    };
    for (const auto& [title, window, text] : cases) {
        Run(title);
        EXPECT_FALSE(IsOpen("WinGM")) << title;
        EXPECT_TRUE(Shows(window, text)) << title;
        Ui().CloseWindow(window, NavigationMode::None);
    }
    // Holds for all the windows together, as the host's list is not cleared between the cases.
    EXPECT_TRUE(host->calls.empty()) << "no order may leave without a tick";
    ExpectBalances(5000, 100);
}

TEST_F(DebugPanel, TheSampleRewardSaysInItsHeadlineThatNothingWasCredited) {
    Enter();
    Run("WinGetVirtualReward");
    const std::string headline = Text("WinGetVirtualReward", "tipComp.t_cashDesc");
    EXPECT_TRUE(headline.starts_with("测试")) << headline;
    EXPECT_NE(headline.find("未入账"), std::string::npos) << headline;
    ExpectBalances(5000, 100);
}

TEST_F(DebugPanel, ARecordThatItMakesReadsTestAndNoReportOfTheServerPaysIt) {
    Enter();
    Run("支付宝假提现记录");
    Ui().CloseWindow("WinSuccessDrawCashAlipay", NavigationMode::None);
    // The success is reported once before the restart and once after it, so that it meets the
    // record both as just made and as loaded from the save.
    CashMediator::Instance().FakeDrawCacheSuccess(Money::Yuan(40));
    Restart();
    WaitForLevel();
    const auto& records = LoadCashRecords()[CashRecordType::MainCash];
    // The restart must neither lose nor double the record, and the check keeps back() off an empty
    // list.
    ASSERT_EQ(records.size(), 1U);
    EXPECT_TRUE(records.back().test);
    CashMediator::Instance().FakeDrawCacheSuccess(Money::Yuan(40));
    EXPECT_TRUE(records.back().isFalse) << "no server has seen it";

    Ui().Show<WinCashMainRecord>();
    WaitForWindow("WinCashMainRecord");
    Wait(0.5);
    Shot("record_test");
    EXPECT_EQ(Text("WinCashMainRecord", "record.recordList.[0].status"), "测试");
    EXPECT_EQ(Page("WinCashMainRecord", "record.recordList.[0].hasCashState"), 2);
}

TEST_F(DebugPanel, ReachesTheServerAndTheHost) {
    Enter([](auto& player) { player.alipayBound = false; });
    // These three commands leave the panel open, which is checked after each one.
    for (const char* title : {"提现0.01", "会员协议", "自动续费协议"}) {
        Run(title);
        EXPECT_TRUE(IsOpen("WinGM")) << title;
    }
    for (const char* title : {"HadSign", "GetSign_0", "OpenAuth"}) Run(title);
    EXPECT_EQ(Requests(MessageType::HadSign).size(), 1U);
    EXPECT_EQ(Requests(MessageType::GetSignState).size(), 1U);
    EXPECT_EQ(host->calls, (std::vector<std::string>{"Agreement 3", "Agreement 4", "Auth"}));
    // The balance counts hundredths of a yuan, so the cash-out of 0.01 takes 1 from 5000.
    ExpectBalances(4999, 100);
}

TEST_F(DebugPanel, ListsTheMessagesThatAreSetWhenItOpens) {
    Enter();
    // The messages are set before the window is shown, because it lists what exists when it opens.
    // The second value for a key replaces the first, so kept reads 3, and a removed key is gone.
    GMMediator::Instance().SetMessage("gone", "1");
    GMMediator::Instance().SetMessage("kept", "2");
    GMMediator::Instance().SetMessage("kept", "3");
    GMMediator::Instance().RemoveMessage("gone");
    Ui().Show<WinGMMessage>();
    WaitForWindow("WinGMMessage");
    EXPECT_TRUE(Shows("WinGMMessage", "kept\n3"));
    EXPECT_FALSE(Shows("WinGMMessage", "gone"));
    Shot("debug_messages");
}

class BoardCommands : public LevelFixture {};

TEST_F(BoardCommands, TheDebugPanelMovesOutUnlocksAndPasses) {
    EnterLevel(5);
    FillBar(3);
    WaitForRest();
    Tap("GameScene", "btnGm");
    // Counts the boxes whose Locked is true, by projection. Like the count of filled slots below,
    // it reads the board anew at every call.
    const auto locked = [] { return std::ranges::count(Board().JewelryBoxData.GetBoxes(), true, &JewelryBox::Locked); };
    const auto parked = [] { return std::ranges::count_if(Board().selectedArea, [](auto& slot) { return !!slot; }); };

    // The commands are addressed by their row here and not by their title, so rows 5, 13 and 0
    // have to remain those that move out, unlock and pass.
    Tap("WinGM", "List.[5]");
    Wait(2);
    EXPECT_LT(parked(), 3);
    Tap("WinGM", "List.[13]");
    EXPECT_EQ(locked(), 1);
    Tap("WinGM", "List.[0]");
    // Passing level 5 must lead to level 6. It comes last because it replaces the board that the
    // two counts read.
    WaitForLevel(6);
}

}  // namespace
}  // namespace tessaly
