/*
 * Turns the board in play into JSON for the driver's answer. DescribeBoard first makes sure that a
 * game scene is open and its mediator initialized, then reads everything from the mediator's game
 * data without changing it. The tiles come from a walk over the cells, and the hint from the bot,
 * which is given the same board as a player would see it.
 */
#include "driver/board_report.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "bot/bot.h"
#include "bot/sight.h"
#include "driver/game_driver.h"
#include "gameplay/game_mediator.h"
#include "gameplay/rules/jewelry_box_data.h"
#include "gameplay/rules/map_setting.h"
#include "gameplay/rules/runtime_game_data.h"
#include "platform/base/json.h"
#include "platform/engine/geometry.h"

namespace tessaly::driver {
namespace {

// By cell, and in a cell from the bottom up.
Json TilesOf(const GameMediator& game) {
    const RuntimeGameData& board = game.GameData();
    Json tiles = Json::array();
    for (int cell = 0; cell < kCellCount; ++cell) {
        const std::vector<Tile>& stack = board.blockArray[cell].ItemList;
        const engine::Vec2 centre = game.GetGlobalPos(cell);
        for (const Tile& tile : stack) {
            // Only the last tile of a stack can be lit. It is told by its address, so the loop
            // must go by reference; a copy would never match. All tiles of one cell share the
            // cell's centre.
            tiles.push_back({{"cell", cell},
                             {"type", tile.Type},
                             {"layer", tile.Layer},
                             {"lit", &tile == &stack.back() && board.VisibleDic.Contains(cell)},
                             {"x", std::lround(centre.x)},
                             {"y", std::lround(centre.y)}});
        }
    }
    return tiles;
}

}  // namespace

void DescribeBoard(Json& answer) {
    if (!FindOpenWindow("GameScene") || !GameMediator::Instance().Initialized()) {
        throw std::runtime_error("no board is in play");
    }
    const GameMediator& game = GameMediator::Instance();
    const RuntimeGameData& board = game.GameData();

    answer["level"] = game.CurLevel();
    answer["tiles"] = TilesOf(game);
    // A free slot is written as null to keep the places: a bar with type 3, a gap and type 5
    // begins [3, null, 5].
    for (const auto& slot : board.selectedArea) answer["bar"].push_back(slot ? Json(slot->Item.Type) : Json());
    for (const JewelryBox& box : board.JewelryBoxData.GetBoxes()) {
        answer["boxes"].push_back(
            {{"type", box.Type}, {"count", box.Count}, {"locked", box.Locked}, {"ready", box.Ready}});
    }
    // Set up beforehand, so both keys are there even when nothing is left to list. Types with a
    // count of zero are left out.
    answer["undealt"] = Json::object();
    answer["movedOut"] = Json::object();
    for (int type = 0; type < MapSetting::itemTypeLength; ++type) {
        if (const int triples = board.JewelryBoxData.Undealt(type)) answer["undealt"][std::to_string(type)] = triples;
        if (const int waiting = board.ExtraBlock[type]) answer["movedOut"][std::to_string(type)] = waiting;
    }
    // The empty Help offers no unlock and no props, so Choose can only tap or give up. A full bar
    // or a board with no lit tile thus gives a null hint.
    const bot::Choice choice = bot::Choose(bot::Look(board), {});
    answer["hint"] = choice.action == bot::Action::Tap ? Json(choice.cell) : Json();
}

}  // namespace tessaly::driver
