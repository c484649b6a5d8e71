/*
 * Sends heartbeats on a repeating timer and reads the latest reply back from the data store,
 * keeping no copy of its own.
 */
#include "game/net/server_heart_beat_mgr.h"

#include <memory>
#include <utility>

#include "framework/core/app.h"
#include "framework/timers/time_manager.h"
#include "game/net/net.h"
#include "game/net/reply_keys.h"
#include "protocol/message_type.h"

namespace tessaly {
namespace {

constexpr float kIntervalSeconds = 30;

}  // namespace

void ServerHeartBeatMgr::Init() {
    // The exchange returns the old flag, so a repeated Init sends one extra beat without adding a
    // second timer.
    if (!std::exchange(beating, true)) {
        TimeManager::Start(TimeManager::kForever, kIntervalSeconds, {this, &ServerHeartBeatMgr::syncServerData});
    }
    syncServerData();
}

void ServerHeartBeatMgr::syncServerData() {
    Net::Request<HeartBeatReceiveData>(MessageType::HeartBeat);
}

std::shared_ptr<HeartBeatReceiveData> ServerHeartBeatMgr::GetData() const {
    return App::GetSystem<IDataManager>()->GetObserverData(ReplyKey::HeartBeat);
}

}  // namespace tessaly
