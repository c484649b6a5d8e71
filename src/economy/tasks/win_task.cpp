/*
 * Shows the goals of the two tabs and lets finished ones be claimed. Opening the window requests
 * the states; the reply reaches RefreshState, which stores them and gives the list its length, and
 * OnItemRenderer then fills the rows from GetData, which joins a table row and the server's state
 * by their shared index. The chosen tab is not stored here but read from the page controller when
 * needed. A tap runs from OnClickGet to Claim, whose reply ends in EndClaim and CreditReward.
 */
#include "economy/tasks/win_task.h"

#include <fmt/core.h>

#include <algorithm>
#include <string>

#include "economy/tasks/task_config.h"
#include "economy/tasks/task_mediator.h"
#include "framework/config/config_manager.h"
#include "framework/core/app.h"
#include "game/net/reply_keys.h"
#include "game/net/server_heart_beat_mgr.h"
#include "game/notice/notice_mgr.h"
#include "game/state/game_mgr.h"
#include "protocol/reward_replies.h"
#include "ui/bindings/fui_ListPassItem.h"
#include "ui/window.h"

namespace tessaly {
namespace {

// A goal's state, and the page of its button.
enum GoalState { kOpen, kClaimable, kClaimed };

// Uses nothing of the window, so it can run for a window that closed before the reply came. The
// states requested here reach an open window through the observer set in AddEvent.
void CreditReward(const TaskGetRewardReceiveData& reply) {
    GameMgr::Instance().AddCoin({.WxCoin = reply.wxCoin, .OnlyFly = true});
    TaskMediator::Instance().RequestRewardState();
    ServerHeartBeatMgr::Instance().syncServerData();
}

}  // namespace

void WinTask::OnInitialize() {
    fui_WinTaskContent& content = *view->Content;
    content.List->SetVirtual();
    content.List->SetItemRenderer({this, &WinTask::OnItemRenderer});
    content.ButtonPassBar->OnClick().Add({this, &WinTask::OnTabClick});
    content.ButtonClearBar->OnClick().Add({this, &WinTask::OnTabClick});
    content.ButtonClose->OnClick().Add({this, &WinTask::Close});
    config = App::GetSystem<ILocalConfigManager>()->GetConfigList<TaskConfig>();
}

void WinTask::AddEvent() {
    Observe(ReplyKey::TaskRewardState, {this, &WinTask::RefreshState});
}

void WinTask::OnShow() {
    Window::OnShow();
    TaskMediator::Instance().RequestRewardState();
}

void WinTask::RefreshState(const TaskRewardStateReceiveData& reply) {
    // A failed reply leaves the earlier states and the rows on screen as they were.
    if (!reply.Success()) return;
    state = reply.rewardState;
    // The length comes from the table, not from the reply, so goals that the server leaves out
    // still get a row.
    view->Content->List->SetItemCount(static_cast<int>(config.size()));
}

void WinTask::OnTabClick() {
    // Both tabs have the same number of rows, so filling them again is enough and the count stays.
    view->Content->List->ScrollToView(0);
    view->Content->List->RefreshVirtualList();
}

TaskType WinTask::Tab() const {
    return static_cast<TaskType>(view->Content->state->SelectedIndex());
}

// A row that the server does not mention is an open goal without progress.
WinTask::ItemData WinTask::GetData(int index) const {
    // An empty table slot gives a goal of zeros. The map is read with contains and at, so looking
    // up a row adds no entry.
    const TaskConfig goal = config[index] ? *config[index] : TaskConfig{};
    const TaskRewardStateData progress = state.contains(index) ? state.at(index) : TaskRewardStateData{};
    if (Tab() == TaskType::Pass) {
        return {.TargetCount = goal.PassTarget,
                .RewardCount = goal.PassDiamond,
                .RewardState = progress.PassState,
                .LabelState = goal.PassType,
                .Describe = fmt::format("通过第{}关", goal.PassTarget),
                .Progress = progress.PassCount};
    }
    return {.TargetCount = goal.ClearTarget,
            .RewardCount = goal.ClearDiamond,
            .RewardState = progress.ClearState,
            .LabelState = goal.PassType,
            .Describe = fmt::format("累计消除{}次", goal.ClearTarget),
            .Progress = progress.ClearCount};
}

void WinTask::OnItemRenderer(int index, toolkit::Component& item) {
    auto* row = dynamic_cast<fui_ListPassItem*>(&item);
    if (row == nullptr) return;
    const ItemData task = GetData(index);
    row->state->SetSelectedIndex(static_cast<int>(Tab()));
    row->ButtonGet->state->SetSelectedIndex(task.RewardState);
    row->Label->state->SetSelectedIndex(task.LabelState);
    row->TextDescribe->SetText(task.Describe);
    row->Progress->SetMax(task.TargetCount);
    // Progress can run past the goal: 37 clears against a target of 30 fill the bar at 30.
    row->Progress->SetValue(std::min(task.Progress, task.TargetCount));
    row->TextDiamondCount->SetText(std::to_string(task.RewardCount));
    // Set, not Add: the list is virtual and uses a row again for other indexes, so added handlers
    // would pile up and one tap would claim several goals.
    row->ButtonGet->OnClick().Set([this, index] { OnClickGet(index); });
}

void WinTask::OnClickGet(int index) {
    switch (GetData(index).RewardState) {
        case kOpen:
            return NoticeMgr::Instance().Show("未完成任务");
        case kClaimable:
            return Claim(Tab(), index);
        case kClaimed:
            return NoticeMgr::Instance().Show("已领取");
        default:  // A state that the server has added since.
            return;
    }
}

void WinTask::Claim(TaskType tab, int index) {
    // The pair stays in the set while its request is under way, so a second tap sends nothing. The
    // tab is part of the key: row 3 of one tab does not block row 3 of the other.
    if (!claiming.emplace(tab, index).second) return;
    // Only the part that changes the window's members is wrapped in WhileAlive; the credit and the
    // notice below stand outside it.
    auto end = WhileAlive([this, tab, index](bool paid) { EndClaim(tab, index, paid); });
    TaskMediator::Instance().RequestGetReward(tab, index, [end](const TaskGetRewardReceiveData* reply) mutable {
        end(reply != nullptr);
        if (reply) {
            CreditReward(*reply);
        } else {
            NoticeMgr::Instance().Show("领取失败，请稍后再试");
        }
    });
}

// A paid row reads as claimed at once, without waiting for the new states.
void WinTask::EndClaim(TaskType tab, int index, bool paid) {
    // Removed after success and failure alike, or a failed claim could not be tried again.
    claiming.erase({tab, index});
    if (!paid) return;
    (tab == TaskType::Pass ? state[index].PassState : state[index].ClearState) = kClaimed;
    view->Content->List->RefreshVirtualList();
}

}  // namespace tessaly
