#pragma once

#include "framework/core/singleton.h"
#include "game/net/net.h"
#include "protocol/level_replies.h"
#include "protocol/reward_replies.h"

namespace tessaly {

// How the red packet of a clear is claimed. The numbers are the server's.
enum class ClearRedType { Plain = 0, Video = 1 };

// The red packets' requests, and the rule that keeps every n-th packet of a clear behind a video.
class RedBagMgr : public Singleton<RedBagMgr> {
public:
    // Offers the reward that this reply holds back.
    void ShowEliminateRed(const MatchClearReceiveData& data);

    // Counts one opening of that packet, and tells whether the video is the only way to claim it. The count is saved,
    // and n comes from the remote configuration, by the player's average eCPM.
    [[nodiscard]] bool isForceVideo();

    void getClearRed(ClearRedType type, ReplyHandler<ClearRedReceiveData> callBack);
    // Asks what the level screen's diamond button would pay.
    void RequestInterBtnHome(ReplyHandler<InterBtnHomeReceiveData> callBack);
};

}  // namespace tessaly
