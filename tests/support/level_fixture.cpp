/*
 * Plays levels through the running game: it sets the player's level, waits for the board, and taps
 * tiles chosen by the bot or by a rule of its own. The playing loops wait for rest before each
 * choice, since a choice made from a moving board could be outdated. The waits also close pop-ups
 * as a side effect of asking their condition, and note the names in `dismissed`.
 */
#include "support/level_fixture.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>
#include <utility>

#include "bot/bot.h"
#include "bot/sight.h"
#include "devserver/player.h"
#include "framework/core/app.h"
#include "game/notice/view_util.h"
#include "gameplay/rules/jewelry_box_data.h"
#include "gameplay/rules/map_setting.h"
#include "gameplay/rules/moves.h"
#include "gameplay/rules/runtime_game_data.h"
#include "ui/fgui_manager.h"
#include "ui/ui_manager.h"

namespace tessaly {
namespace {

// Tells whether the rules have nothing left to do. A locked box never counts as busy, while an
// open one does until it is ready, unanimated and not complete.
bool IsStill(const RuntimeGameData& board) {
    const auto busy = [](const JewelryBox& box) {
        return !box.Locked && (!box.Ready || box.AnimationCount > 0 || box.Completed());
    };
    return board.AnimationCount() == 0 && !CanFill(board) &&
           std::ranges::none_of(board.JewelryBoxData.GetBoxes(), busy);
}

}  // namespace

int LevelFixture::TilesOnGrid() {
    const TypeCounts counts = Board().CountTilesOnGrid();
    return std::accumulate(counts.begin(), counts.end(), 0);
}

void LevelFixture::EnterLevel(int level) {
    // Server makes the game, but it boots only in its first frame, so the level is in place before
    // the game can ask for it.
    Server().EditPlayer([level](devserver::Player& player) { player.level = level; });
    WaitForLevel(level);
}

void LevelFixture::WaitForLevel(int level) {
    WaitForWindow("GameScene");
    const auto ready = [this, level] {
        DismissPopups();
        return Game().CurLevel() == level && !Game().Passed() && TakesTaps();
    };
    WaitUntil(ready, "the level's board");
    Step(2);  // A pop-up may follow the board's entrance.
    WaitUntil(ready, "the level's board");
}

void LevelFixture::FollowGuide() {
    WaitForWindow("WinGameGuide");
    for (int touch = 0; touch < kTriple; ++touch) {
        // The position is looked up for each touch, because the guide may have moved on after the
        // last.
        Driver().Tap(Find("WinGameGuide", "pos").GlobalPosition());
        Step();
    }
}

void LevelFixture::TapTile(int cell) {
    Driver().Tap(Game().GetGlobalPos(cell));
}

void LevelFixture::WaitForRest() {
    WaitUntil(
        [this] {
            // Comes before DismissPopups, which could otherwise close the revive window that ends
            // this wait. A full bar is not rest: the wait goes on until the revive is offered.
            if (IsOpen("WinGameReLife") || Game().Passed()) return true;
            DismissPopups();
            // A window that has been asked for opens once its pictures are ready, a few frames later.
            const auto* windows = App::GetSystem<FGUIManager>();
            return IsStill(Board()) && !Board().IsBarFull() && TakesTaps() && !(windows && windows->IsShowPending());
        },
        "the board to come to rest");
    Step();  // The last landing is looked at a frame later.
}

void LevelFixture::PlayDownTo(int tilesLeft) {
    while (TilesOnGrid() > tilesLeft) {
        WaitForRest();
        const bot::Choice choice = bot::Choose(bot::Look(Board()), {.unlocks = true, .props = {1}});
        if (choice.action == bot::Action::Unlock) {
            Game().Unlock();
        } else if (choice.action == bot::Action::MoveOut) {
            Game().MoveOut();
        } else {
            const int before = TilesOnGrid();
            TapTile(choice.cell);
            // A tap takes its tile off the grid at once, without a frame. Without this check a
            // lost tap would repeat forever.
            if (TilesOnGrid() == before) throw std::runtime_error("a tap did not reach a lit tile");
        }
    }
}

void LevelFixture::FillBar(int tiles) {
    // Counts the tiles in the bar and not the taps, since a tapped tile may go to a box instead.
    while (Board().GetSelectedCount() < tiles) {
        WaitForRest();
        const bot::Sight sight = bot::Look(Board());
        // Failing a tile that no box takes, any lit one will uncover others.
        const auto worst = std::ranges::max_element(sight.tiles, {}, [&sight](const bot::SeenTile& tile) {
            // Pairs compare by `lit` first: a lit tile without room in a box beats a lit one with
            // room, and both beat any unlit tile.
            return std::pair(tile.lit, sight.room[tile.type] == 0);
        });
        if (worst == sight.tiles.end()) throw std::runtime_error("the board ran out of tiles");
        TapTile(worst->cell);
    }
}

void LevelFixture::DismissPopups() {
    // Windows returns a list of its own, so closing a window does not disturb the loop.
    for (const std::string& name : Windows()) {
        if (name == "GameScene" || dynamic_cast<PassingWindow*>(Ui().FindWindow(name))) continue;
        Dismiss(name);
    }
}

void LevelFixture::Dismiss(const std::string& window) {
    // A pop-up that takes several frames to close is noted once for each time it is asked.
    dismissed.push_back(window);
    Ui().CloseWindow(window, NavigationMode::Navigation);
}

bool LevelFixture::TakesTaps() {
    // The button can be reached only when nothing covers it, which stands for the whole board.
    return Game().Initialized() && CanTap("GameScene", "BtnPropMove");
}

}  // namespace tessaly
