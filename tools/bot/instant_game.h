#pragma once

#include "gameplay/rules/map_data.h"
#include "gameplay/rules/runtime_game_data.h"
#include "platform/base/random.h"

namespace tessaly::bot {

// The game with no screen and no clock: each move is followed at once by everything that it sets off, so the board is
// always at rest.
class InstantGame {
public:
    InstantGame(const BaseMapData& map, int level, Random generator);
    // Takes up a saved board.
    InstantGame(RuntimeGameData saved, Random generator);

    [[nodiscard]] const RuntimeGameData& Board() const { return board; }

    void Tap(int cell);
    void Unlock();
    void MoveOut();
    void Clear();
    void Shuffle();
    void Revive();

private:
    void ComeToRest();

    RuntimeGameData board;
    Random random;
};

}  // namespace tessaly::bot
