#pragma once

#include <functional>
#include <string>

#include "game/net/net.h"
#include "protocol/level_replies.h"

// What a level tells and asks the game server. Each applies its reply to the player's state before the callback runs,
// and the callback gets null on a failure. A reply that names a level which the game has no map for is a failure.
namespace tessaly {

// Which level to play.
void RequestLevelInfo(ReplyHandler<LevelInfoNetReceiveData> callback);
// Reports a clear, and credits its reward or offers it as a red packet.
void RequestMatchClear(int type, ReplyHandler<MatchClearReceiveData> callback);
// The same as a request with this id, which a report sent again carries too. `answered` is false when no answer came,
// so that the server may have counted the clear or not.
using AnsweredHandler = std::function<void(const MatchClearReceiveData* reply, bool answered)>;
void RequestMatchClear(int type, const std::string& requestId, AnsweredHandler callback);
// Settles a won level, as a request with this id: one sent again with the id gets the answer that the first got, with
// its windows, and the level is settled once.
void RequestPassLevel(const std::string& requestId, ReplyHandler<PassLevelNetReceiveData> callback);
// Reports that the level starts again.
void RequestRePlay();

}  // namespace tessaly
