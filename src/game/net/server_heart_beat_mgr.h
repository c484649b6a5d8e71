#pragma once

#include <memory>

#include "framework/core/singleton.h"
#include "protocol/player_replies.h"

namespace tessaly {

// Tells the server every half minute that the player is still there. Whoever wants the replies observes
// MessageType::HeartBeat in the data store.
class ServerHeartBeatMgr : public Singleton<ServerHeartBeatMgr> {
public:
    static constexpr char TAG[] = "ServerHeartBeatMgr";

    // Sends a heartbeat now. The first call also starts the one timer.
    void Init();
    void syncServerData();
    // The last reply; null before the first.
    [[nodiscard]] std::shared_ptr<HeartBeatReceiveData> GetData() const;
    // No screen shows the reply's second red point.
    void thousandDataCase(const HeartBeatReceiveData& /*data*/) {}

private:
    bool beating = false;
};

}  // namespace tessaly
