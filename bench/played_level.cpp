/*
 * Runs the whole game under a driver and brings it to a level's board, so that a measurement can
 * start from a known state. The constructor fixes the screen size and the seed, has the embedded
 * server change the player's level, waits for the board and then clears what opens over it. The
 * static methods hold no state of their own. They work on the global GameMediator and the open
 * windows, so they need a game that is already on its board.
 */
#include "played_level.h"

#include <functional>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "app/options.h"
#include "bot/bot.h"
#include "bot/sight.h"
#include "devserver/player.h"
#include "devserver/server.h"
#include "driver/game_driver.h"
#include "game/notice/view_util.h"
#include "gameplay/game_mediator.h"
#include "gameplay/rules/runtime_game_data.h"
#include "platform/engine/engine.h"
#include "platform/engine/screen.h"
#include "support/temp_dir.h"
#include "ui/ui_manager.h"

namespace tessaly {
namespace {

constexpr std::string_view kLevelScreen = "GameScene";

// Size and seed override what the caller passed, while a data folder of the caller's is kept. The
// spare folder is a member declared before the game, so it exists first and outlives it.
AppOptions Repeatable(engine::EngineOptions options, const TempDir& spareFolder) {
    if (options.dataDir.empty()) options.dataDir = spareFolder.Path();
    options.size = kScreenSize;
    options.seed = 1;
    return {.engine = std::move(options)};
}

}  // namespace

PlayedLevel::PlayedLevel(std::optional<int> level, engine::EngineOptions options)
    : game(Repeatable(std::move(options), newPlayersFolder)) {
    if (level) game.Game().EmbeddedServer()->EditPlayer([&](devserver::Player& player) { player.level = *level; });
    // An open level screen is not enough: TilesLeft and NextMove read the mediator's data, so that
    // must be set up too.
    const auto playing = [] { return driver::FindOpenWindow(kLevelScreen) && GameMediator::Instance().Initialized(); };
    if (!game.WaitUntil(playing, 60)) throw std::runtime_error("the level did not start");
    // Windows may open one after another once the board is there, so a single pass could miss the
    // later ones.
    for (int second = 0; second < 3; ++second) {
        game.Wait(1);
        DismissPopUps();
    }
}

int PlayedLevel::TilesLeft() {
    const TypeCounts counts = GameMediator::Instance().GameData().CountTilesOnGrid();
    return std::accumulate(counts.begin(), counts.end(), 0);
}

void PlayedLevel::DismissPopUps() {
    for (const std::string& name : driver::OpenWindows()) {
        const bool stays = name == kLevelScreen || dynamic_cast<PassingWindow*>(Ui().FindWindow(name)) != nullptr;
        if (!stays) Ui().CloseWindow(name, NavigationMode::Navigation);
    }
}

std::function<void()> PlayedLevel::NextMove() {
    GameMediator& board = GameMediator::Instance();
    // The bot chooses here, and the returned function only carries the choice out, so a caller can
    // time the move without the choosing. A tap's point is fixed now as well: make the move before
    // the board changes.
    const auto [action, cell] = bot::Choose(bot::Look(board.GameData()), {.unlocks = true, .props = {1}});
    if (action == bot::Action::Tap) return [point = board.GetGlobalPos(cell)] { engine::MainScreen().Tap(point); };
    if (action == bot::Action::Unlock) return [&board] { board.Unlock(); };
    if (action == bot::Action::MoveOut) return [&board] { board.MoveOut(); };
    return [] {};
}

}  // namespace tessaly
