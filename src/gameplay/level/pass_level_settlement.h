#pragma once

#include <functional>
#include <string>

#include "gameplay/level/game_over_chain.h"
#include "protocol/level_replies.h"

namespace tessaly {

class IPassLevelSettlement {
public:
    virtual ~IPassLevelSettlement() = default;

    virtual void OnPassLevelSuccess() = 0;
    virtual void OnPassLevelFailed() = 0;
};

// The end of a level. A win is settled with the server, whose reply lists the windows to show before the next level.
// A loss, or a win that the server does not take, starts the level again. When the settlement goes unanswered, the
// server's level tells whether the win counted.
class PassLevelSettlement final : public IPassLevelSettlement {
public:
    // A second call within a second is ignored.
    void OnPassLevelSuccess() override;
    void OnPassLevelFailed() override;
    // The server has counted the win whose answer was lost, and stands at `level`: the settlement is sent again with
    // its id, so that the server answers with the windows that it settled, the cash-out offer among them. `lost` runs
    // when that answer cannot be had either.
    void Recover(int level, std::function<void()> lost);

private:
    void OnPassLevelReceive(const PassLevelNetReceiveData* reply);

    GameOverInChain firstChain;
    bool request = false;
    std::string settlementId;
};

}  // namespace tessaly
