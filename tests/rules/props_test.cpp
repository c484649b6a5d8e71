/*
 * Covers the helps a player can use: moving the bar out, clearing a triple, shuffling and reviving
 * with a new box. What links them is the balance between tiles and boxes: a triple that leaves
 * play must have an undealt triple or an empty box to pay for it. The tests therefore compare tile
 * counts with Undealt or HasGemGroup after each move.
 */
#include "gameplay/rules/props.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <tuple>
#include <utility>

#include "gameplay/rules/jewelry_box_data.h"
#include "gameplay/rules/map_setting.h"
#include "gameplay/rules/moves.h"
#include "gameplay/rules/runtime_game_data.h"
#include "platform/base/random.h"
#include "rules/boards.h"

namespace tessaly {
namespace {

// With 1 waiting and 2 parked, three tiles of type 4 use up one undealt triple and none wait. Six
// parked tiles still use up one triple, so 3 stay waiting. Without an undealt triple of type 4,
// all three wait.
TEST(MoveOut, ConsumesOneTripleOfATypeAndOnlyOneThatExists) {
    const struct {
        int waiting, parked, undealt, waitingAfter, undealtAfter;
    } cases[] = {{1, 2, 2, 0, 1}, {0, 2, 2, 2, 2}, {0, 6, 2, 3, 1}, {0, 3, 0, 3, 0}};
    for (const auto& [waiting, parked, undealt, waitingAfter, undealtAfter] : cases) {
        RuntimeGameData board;
        // Where type 4 has nothing undealt, a triple of type 5 stands in, so the boxes still have
        // something to deal.
        board.JewelryBoxData = BoxesOf({{0}}, {{undealt > 0 ? 4 : 5, std::max(undealt, 1)}});
        board.ExtraBlock[4] = waiting;
        for (int i = 0; i < parked; ++i) Park(board, {4});

        EXPECT_EQ(std::ssize(MoveOutBar(board)), parked);
        EXPECT_EQ(board.GetSelectedCount(), 0);
        EXPECT_EQ(board.ExtraBlock[4], waitingAfter);
        EXPECT_EQ(board.JewelryBoxData.Undealt(4), undealtAfter);
    }
}

// Types 1 and 2 have three tiles each and type 3 has two, so 3 can never be cleared. A box that
// already holds a tile cannot take a whole triple; type 2 then goes against its undealt triple
// instead.
TEST(ClearProp, PicksOnlyATypeThatItCanFinish) {
    const struct {
        const char* what;
        OpenedBox box;
        std::map<int, int> undealt;
        int type;
        bool intoBox;
    } cases[] = {{"an empty box comes first", {2}, {{1, 1}}, 2, true},
                 {"but not without three tiles", {3}, {{1, 1}}, 1, false},
                 {"nor before it is ready", {2, 0, false}, {{1, 1}}, 1, false},
                 {"a type needs an undealt triple", {1, 1}, {{2, 1}}, 2, false},
                 {"there may be none", {3}, {{3, 1}}, kNoType, false}};
    for (const auto& [what, box, undealt, type, intoBox] : cases) {
        SCOPED_TRACE(what);
        auto board = RowOfTypes({1, 1, 1, 2, 2, 2, 3, 3});
        board.JewelryBoxData = BoxesOf({box}, undealt);
        EXPECT_EQ(FindCanClear(board).value_or(kNoType), type);

        const ClearedTriple cleared = ClearTriple(board, 1).value_or(ClearedTriple{});
        EXPECT_EQ(cleared.type, type);
        EXPECT_EQ(cleared.box != nullptr, intoBox);
        EXPECT_EQ(board.VisibleDic.Count(), type == kNoType ? 8 : 5);
        // The one undealt triple is used up only when the cleared tiles did not go into a box.
        EXPECT_EQ(board.JewelryBoxData.HasGemGroup(), intoBox || type == kNoType);
    }
}

// Ids follow the listing, so 3 and 5 are the tiles of type 0 around the 7 at row 40, and 1 is the
// lower one at row 20. Taking from the bottom leaves a tile in each of the three cells, all of
// them lit.
TEST(ClearProp, TakesFromTheLastCellsAndTheBottomOfAStack) {
    auto board = BoardOf({{0, 0}, {20, 0, 0}, {20, 0, 1}, {40, 0, 0}, {40, 0, 1, 7}, {40, 0, 2}});
    board.JewelryBoxData = BoxesOf({{9}}, {{0, 2}});
    const auto [type, tiles, cells, box] = ClearTriple(board, 0).value();
    EXPECT_EQ((std::vector{tiles[0].Id, tiles[1].Id, tiles[2].Id}), (std::vector{3, 5, 1}));
    EXPECT_EQ(board.VisibleDic.Count(), 3);
}

// Type and id travel together while layers belong to the places: the tile with id 4 arrives at the
// bottom of cell 0 and takes layer 0. Cell 4 therefore stays covered by layer 3 beside it.
TEST(Shuffle, MovesTheGemsAndKeepsThePlaces) {
    auto board = BoardOf({{0, 0, 0, 1}, {0, 0, 3, 2}, {0, 4, 1, 3}, {30, 0, 0, 4}, {30, 0, 1, 5}});
    const TypeCounts before = board.CountTilesOnGrid();
    Random random(2);
    ShuffleBoard(board, random);

    EXPECT_EQ(board.CountTilesOnGrid(), before);
    const Tile first = board.blockArray[0].ItemList[0];
    EXPECT_EQ(std::tuple(first.Type, first.Id, first.Layer), std::tuple(5, 4, 0));
    EXPECT_FALSE(board.VisibleDic.Contains(4));
}

// Slot 0 holds a 3, so the third box takes the only triple of type 3 and the two waiting tiles of
// that type. The next box falls back to the 2 in slot 1, and with all four boxes open there is
// nothing left to unlock.
TEST(Revive, OpensABoxForTheLeftmostTileWhichTakesItsMovedOutTiles) {
    RuntimeGameData board;
    board.JewelryBoxData = BoxesOf({{0}, {1}}, {{2, 1}, {3, 1}, {4, 1}});
    Park(board, {3, 2});
    board.ExtraBlock[3] = 2;
    Random random;

    JewelryBox* box = UnlockBoxForRevive(board, random);
    // Comparing addresses proves that the result points into the board's own boxes, so that
    // opening it changes the board.
    ASSERT_EQ(box, &board.JewelryBoxData.GetBoxByPos(2));
    EXPECT_EQ(OpenBox(board, *box), 2);
    EXPECT_EQ(std::pair(box->Type, box->Count), std::pair(3, 2));

    EXPECT_EQ(UnlockBoxForRevive(board, random)->Type, 2) << "no triple of type 3 is left";
    EXPECT_EQ(UnlockBoxForRevive(board, random), nullptr);
}

}  // namespace
}  // namespace tessaly
