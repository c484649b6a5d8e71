// A saved board is either refused or can be played to its end.

#include <array>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>

#include "bot/instant_game.h"
#include "bot/sight.h"
#include "fuzz/fuzzer.h"
#include "fuzz/records.h"
#include "gameplay/rules/map_setting.h"
#include "gameplay/rules/runtime_game_data.h"
#include "gameplay/rules/soundness.h"
#include "platform/base/json.h"
#include "platform/base/random.h"
#include "platform/base/text.h"

namespace tessaly::fuzz {
namespace {

// A save spells out thousands of empty cells, on which nearly every mutation would be wasted. So an input may give its
// grid as an object, by cell.
std::string WithWholeGrid(std::string_view input) try {
    Json save = ParseJson(input);
    if (!save.contains("blockArray") || !save["blockArray"].is_object()) return std::string(input);
    Json grid = Json::array_t(kCellCount);
    for (const auto& [key, tiles] : save["blockArray"].items()) {
        const std::int64_t cell = ParseInteger(key).value_or(-1);
        if (cell >= 0 && cell < kCellCount) grid[cell] = tiles;
    }
    save["blockArray"] = std::move(grid);
    return DumpJson(save);
} catch (const JsonError&) {
    return std::string(input);
}

void MakeSomeMove(bot::InstantGame& game, Random& random) {
    constexpr int kMovesPerHelp = 4;
    constexpr std::array kHelps{&bot::InstantGame::Unlock, &bot::InstantGame::Clear, &bot::InstantGame::Shuffle,
                                &bot::InstantGame::Revive};
    if (random.Range(0, kMovesPerHelp) == 0) (game.*kHelps[random.Next() % kHelps.size()])();

    const bot::Sight sight = bot::Look(game.Board());
    if (sight.freeSlots == 0 || sight.tiles.empty()) return game.MoveOut();
    game.Tap(sight.tiles.front().cell);
}

}  // namespace

void Try(std::string_view input) {
    auto saved = TryReading<RuntimeGameData>(WithWholeGrid(input));
    if (!saved || !saved->IsBuilt()) return;

    // Every move takes a tile off the grid or empties the bar, and no input spells a tile in under ten bytes.
    std::size_t movesLeft = input.size();
    Random random(input.size());
    for (bot::InstantGame game(std::move(*saved), random); !game.Board().Passed(); --movesLeft) {
        Expect(movesLeft > 0, "a board that is taken up can be won");
        MakeSomeMove(game, random);
        const auto fault = FindBoardFault(game.Board());
        Expect(!fault, fault.value_or(""));
    }
}

}  // namespace tessaly::fuzz
