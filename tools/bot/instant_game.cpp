/*
 * Applies one move at a time to a board through the rules' own functions, then lets ComeToRest
 * carry out what follows from it. Only Shuffle and the start from a map skip that settling. One
 * generator serves the building, refills, unlocks, shuffles and revives, so the order of calls
 * decides which draws each of them gets.
 */
#include "bot/instant_game.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "gameplay/rules/board_builder.h"
#include "gameplay/rules/jewelry_box_data.h"
#include "gameplay/rules/map_data.h"
#include "gameplay/rules/map_setting.h"
#include "gameplay/rules/moves.h"
#include "gameplay/rules/props.h"
#include "gameplay/rules/runtime_game_data.h"
#include "platform/base/random.h"

namespace tessaly::bot {

InstantGame::InstantGame(const BaseMapData& map, int level, Random generator) : random(generator) {
    BuildBoard(board, map, level, random);
}

InstantGame::InstantGame(RuntimeGameData saved, Random generator) : board(std::move(saved)), random(generator) {
    ResumeBoard(board, random);
    ComeToRest();
}

void InstantGame::Tap(int cell) {
    TapTile(board, cell);
    ComeToRest();
}

void InstantGame::Unlock() {
    board.JewelryBoxData.UnlockNewBox(random);
    ComeToRest();
}

void InstantGame::MoveOut() {
    MoveOutBar(board);
    ComeToRest();
}

void InstantGame::Clear() {
    // With no gem group the search is not made, and with no type found the board keeps its tiles.
    const std::optional<int> type = board.JewelryBoxData.HasGemGroup() ? FindCanClear(board) : std::nullopt;
    if (type) ClearTriple(board, *type);
    ComeToRest();
}

void InstantGame::Shuffle() {
    ShuffleBoard(board, random);
}

void InstantGame::Revive() {
    // The bar is moved out only when no box could be unlocked.
    if (!UnlockBoxForRevive(board, random)) MoveOutBar(board);
    ComeToRest();
}

void InstantGame::ComeToRest() {
    auto& boxes = board.JewelryBoxData.GetBoxes();
    // A completed box is replaced before it is opened, so the new one can take tiles in the same
    // pass. Those tiles may complete a box in turn, hence another pass until none is complete.
    do {
        for (JewelryBox& box : boxes) {
            if (box.Completed()) board.JewelryBoxData.GenerateBoxData(box, random);
            if (!box.Locked) OpenBox(board, box);
        }
        for (int slot = 0; slot < MapSetting::selectedAreaLength; ++slot) ReleaseParkedTile(board, slot);
    } while (std::ranges::any_of(boxes, &JewelryBox::Completed));
}

}  // namespace tessaly::bot
