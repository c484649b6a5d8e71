#pragma once

#include <utility>

#include "framework/core/singleton.h"
#include "game/net/net.h"
#include "protocol/message_type.h"
#include "protocol/requests.h"
#include "protocol/reward_replies.h"

namespace tessaly {

// A tab of the task window. The numbers are the server's, and the pages of the window.
enum class TaskType { Pass = 0, Clear = 1 };

// The requests about the diamond tasks.
class TaskMediator : public Singleton<TaskMediator> {
public:
    void RequestRewardState(ReplyHandler<TaskRewardStateReceiveData> callback = {}) {
        Net::Request<TaskRewardStateReceiveData>(MessageType::TaskRewardState, std::move(callback));
    }

    // `taskId` is the row's position in the table.
    void RequestGetReward(TaskType taskType, int taskId, ReplyHandler<TaskGetRewardReceiveData> callback) {
        Net::Request<TaskGetRewardReceiveData>(
            MessageType::TaskGetReward, RequestTaskRewardData{static_cast<int>(taskType), taskId}, std::move(callback));
    }
};

}  // namespace tessaly
