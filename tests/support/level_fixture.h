#pragma once

#include <string>
#include <vector>

#include "gameplay/game_mediator.h"
#include "gameplay/rules/runtime_game_data.h"
#include "support/game_fixture.h"

namespace tessaly {

// The real game, with the means to play its board through real taps.
class LevelFixture : public GameFixture {
protected:
    [[nodiscard]] static GameMediator& Game() { return GameMediator::Instance(); }
    [[nodiscard]] static const RuntimeGameData& Board() { return Game().GameData(); }
    [[nodiscard]] static int TilesOnGrid();

    // Boots a player who is at that level, and waits until the board takes taps. Not for the guide's level.
    void EnterLevel(int level);
    // Waits until that level's board takes taps, closing the pop-ups that come before it.
    void WaitForLevel(int level);
    // Follows the guide's finger to its end.
    void FollowGuide();

    // Taps the lit tile of a cell. No frame passes.
    void TapTile(int cell);
    // Waits until nothing moves on the board and it takes taps, or the revive is offered, or it is won. Any other
    // pop-up is closed.
    void WaitForRest();
    // The bot plays until so many tiles are left on the grid, opening boxes and moving tiles out for free when it is
    // stuck. It returns right after the last tap.
    void PlayDownTo(int tilesLeft);
    // Parks tiles that no box takes until the bar holds so many.
    void FillBar(int tiles);

    // Asked in every frame of a wait until the pop-up is gone. By default the window manager closes it, so that it
    // claims and starts nothing.
    virtual void Dismiss(const std::string& window);

    // The pop-ups that the waits have closed, in order.
    std::vector<std::string> dismissed;

private:
    void DismissPopups();
    [[nodiscard]] static bool TakesTaps();
};

}  // namespace tessaly
