#pragma once

#include <cstdint>

namespace tessaly {

// What the server client has seen of a request. The client knows no window and no player: the floor that owns them
// hears this and decides what the player is shown and what is asked again.
enum class NetEvent {
    kReplyRead,        // A reply was read, so the server can be reached again.
    kReplyLost,        // No reply came: a failure on the way, a status other than 200, an empty body.
    kReplyUnusable,    // A reply came that is no record of its kind: not JSON, a number out of range, too large.
    kReplyOvertaken,   // A reply came after that of a later request, so what it says may be stale.
    kSessionLost,      // A reply could not be unscrambled: this session's key is no longer the server's.
    kVersionOutdated,  // The server refuses this version of the game.
};

// Told of each request that expects a reply, once its callback has been handed the result; of a reply read, before.
// The client does without one.
class INetListener {
public:
    virtual ~INetListener() = default;

    // Epoch milliseconds by the server's clock as far as it is known, for the stamp of a request.
    [[nodiscard]] virtual std::int64_t RequestTime() = 0;
    virtual void OnNetEvent(NetEvent event) = 0;
};

}  // namespace tessaly
