/*
 * Pins down which tiles are lit and what may be done with them: covering by distance and layer,
 * relighting after a tile is taken, taps, releases from the bar, and when a board is lost. BoardOf
 * lights the tiles, and UpdateVisibleItem and TapTile then change that state, which is read back
 * through VisibleDic. Bar tests park tiles first and use boxes that do or do not fit them.
 */
#include "gameplay/rules/covering.h"

#include <gtest/gtest.h>

#include "gameplay/rules/map_setting.h"
#include "gameplay/rules/moves.h"
#include "gameplay/rules/runtime_game_data.h"
#include "rules/boards.h"

namespace tessaly {
namespace {

// Lighting is kept by cell, so this speaks of the top tile of the stack.
bool IsLit(const RuntimeGameData& board, int row, int column) {
    return board.VisibleDic.Contains(CellAt(row, column));
}

// A tile covers when it is on a higher layer and at most 7 cells away both down and across. A
// distance of 8 in one direction is enough to clear it.
TEST(Covering, ReachesSevenCellsAndOnlyFromAbove) {
    const struct {
        int down, right, layer;
        bool covered;
    } cases[] = {{7, 7, 2, true},   {-7, -7, 2, true}, {8, 0, 2, false},
                 {0, -8, 2, false}, {1, 1, 1, false},  {1, 1, 0, false}};
    for (const auto& [down, right, layer, covered] : cases) {
        const auto board = BoardOf({{20, 20, 1}, {20 + down, 20 + right, layer}});
        EXPECT_EQ(IsLit(board, 20, 20), !covered) << down << " down, " << right << " right, layer " << layer;
    }
}

// Cells are numbered row by row, 57 to a row, so row 0, column 56 and row 1, column 0 are
// neighbours as cells 56 and 57 but far apart on the grid. All four tiles must stay lit.
TEST(Covering, DoesNotWrapAroundTheGridsEdges) {
    const auto board = BoardOf({{0, 56, 0}, {1, 0, 5}, {64, 0, 0}, {63, 56, 5}});
    EXPECT_EQ(board.VisibleDic.Count(), 4);
}

// The taken tile covered columns 16, 20 and 24. Column 24 stays grey because the tile at column 28
// is 4 away and covers it too. The types shown are those newly lit, 4 and 6; type 0, lit from the
// start, is not added.
TEST(Covering, TakingATileLightsWhatItAloneCovered) {
    auto board = BoardOf({{20, 16, 0, 4}, {20, 24, 0, 5}, {20, 20, 0, 6}, {20, 20, 1}, {20, 28, 1}});
    UpdateVisibleItem(board, CellAt(20, 20), 1);
    EXPECT_TRUE(IsLit(board, 20, 16));
    EXPECT_TRUE(IsLit(board, 20, 20));
    EXPECT_FALSE(IsLit(board, 20, 24));
    EXPECT_EQ(board.JewelryBoxData.ShownTypes(), (std::vector{4, 6}));
}

TEST(Covering, TakingABuriedTileLeavesTheTopLit) {
    auto board = BoardOf({{5, 5, 0, 1}, {5, 5, 1, 2}});
    EXPECT_EQ(UpdateVisibleItem(board, CellAt(5, 5), 0).Type, 1);
    EXPECT_EQ(TapTile(board, CellAt(5, 5)).value().tile.Type, 2);
    EXPECT_EQ(board.VisibleDic.Count(), 0);
}

TEST(Tap, IsIgnoredOffTheGridOnAGreyTileAndWithAFullBar) {
    auto board = BoardOf({{5, 5, 0}, {6, 6, 1}});
    // Cell 0 is on the grid but empty, and the tile at 5, 5 is covered by the one at 6, 6.
    for (const int cell : {-1, kCellCount, 0, CellAt(5, 5)}) EXPECT_FALSE(TapTile(board, cell)) << cell;

    board.JewelryBoxData = BoxesOf({{0}}, {});
    // Six parked tiles fill the bar. The tap is refused even though the tile is of type 0 and a
    // box of that type is open.
    Park(board, {1, 1, 2, 2, 3, 3});
    EXPECT_FALSE(TapTile(board, CellAt(6, 6)));
}

// Slot 0 empties into the box of type 1, slot 1 has no box, and slot 2 has one but is still
// moving. The tapped 7 fits no box and takes slot 0, while the 2 stays in slot 1.
TEST(Tap, TakesTheLowestFreeSlotAndSlotsNeverCloseUp) {
    auto board = RowOfTypes({7});
    Park(board, {1, 2, 3});
    board.JewelryBoxData = BoxesOf({{1}, {3}}, {});
    board.selectedArea[2]->PlayingAnimation = true;

    EXPECT_TRUE(ReleaseParkedTile(board, 0));
    EXPECT_FALSE(ReleaseParkedTile(board, 1));
    EXPECT_FALSE(ReleaseParkedTile(board, 2)) << "it has not arrived yet";
    EXPECT_EQ(TapTile(board, 0).value().slot, 0);
    EXPECT_EQ(board.selectedArea[1]->Item.Type, 2);
}

// Five parked tiles never lose, whatever the box; the sixth fills the bar and decides. The board
// lives on if a box fits or will soon change its type, as when three moved-out tiles of type 9 are
// waiting for the box of 9 to become ready.
TEST(DeadBoard, NeedsAFullBarThatNoBoxCanHelp) {
    const struct {
        const char* what;
        OpenedBox box;
        int waiting;
        bool dead;
    } cases[] = {{"nothing fits", {9}, 0, true},
                 {"a box that is not ready yet fits", {3, 0, false}, 0, false},
                 {"a full box will be dealt anew", {9, 3}, 0, false},
                 {"moved-out tiles will fill a box", {9, 0, false}, 3, false}};
    for (const auto& [what, box, waiting, dead] : cases) {
        RuntimeGameData board;
        board.JewelryBoxData = BoxesOf({box}, {});
        board.ExtraBlock[9] = waiting;
        Park(board, {1, 1, 2, 2, 3});
        EXPECT_FALSE(IsDead(board));
        Park(board, {3});
        EXPECT_EQ(IsDead(board), dead) << what;
    }
}

}  // namespace
}  // namespace tessaly
