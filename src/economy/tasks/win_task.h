#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>

#include "economy/tasks/task_config.h"
#include "economy/tasks/task_mediator.h"
#include "framework/config/config_table.h"
#include "protocol/reward_replies.h"
#include "ui/bindings/fui_WinTask.h"
#include "ui/window.h"

namespace tessaly {

// The diamond tasks, on a tab of levels and a tab of clears. The goals are built in; the progress is the server's, and
// the list is empty until that has first arrived. A claim that fails is told, and its row stays claimable.
class WinTask final : public Window<fui_WinTask> {
private:
    struct ItemData {
        int TargetCount = 0;
        int RewardCount = 0;
        int RewardState = 0;
        int LabelState = 0;
        std::string Describe;
        int Progress = 0;
    };

    void OnInitialize() override;
    void AddEvent() override;
    void OnShow() override;

    void RefreshState(const TaskRewardStateReceiveData& reply);
    void OnTabClick();
    void OnItemRenderer(int index, toolkit::Component& item);
    void OnClickGet(int index);
    void Claim(TaskType tab, int index);
    void EndClaim(TaskType tab, int index, bool paid);
    [[nodiscard]] ItemData GetData(int index) const;
    [[nodiscard]] TaskType Tab() const;

    ConfigRows<TaskConfig> config;
    std::map<int, TaskRewardStateData> state;
    std::set<std::pair<TaskType, int>> claiming;
};

}  // namespace tessaly
