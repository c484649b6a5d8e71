#pragma once

#include <cstdint>

#include "game/net/net_listener.h"

namespace tessaly {

// What the player hears of the server client's news, and what the player's state makes of it. A lost session or an
// outdated version asks for a restart; once the player is logged in, the first failed reply of an outage is told,
// unless whoever asked has told it already; every reply that fails or is overtaken leaves the balances in doubt.
class NetReactions final : public INetListener {
public:
    [[nodiscard]] std::int64_t RequestTime() override;
    void OnNetEvent(NetEvent event) override;

private:
    bool restartAsked = false;
};

}  // namespace tessaly
