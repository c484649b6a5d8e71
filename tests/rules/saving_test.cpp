/*
 * Checks that a board survives being written to JSON and read back, even in the middle of a move,
 * and that damaged saves are refused. Reading applies the limits and the balance, and a board that
 * fails them comes back unbuilt. ResumeBoard then has to settle whatever was in motion when the
 * board was saved. The last test plays whole games at random, with saves in between, and checks
 * the board after each move.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bot/instant_game.h"
#include "gameplay/rules/map_setting.h"
#include "gameplay/rules/moves.h"
#include "gameplay/rules/props.h"
#include "gameplay/rules/runtime_game_data.h"
#include "gameplay/rules/soundness.h"
#include "platform/base/json.h"
#include "platform/base/random.h"
#include "platform/base/record.h"
#include "rules/boards.h"
#include "support/log_capture.h"

namespace tessaly {
namespace {

RuntimeGameData Reloaded(const RuntimeGameData& board) {
    return FromJsonText<RuntimeGameData>(ToJsonText(board));
}

// One box is full with a tile in the air, the other is playing its completion, and a tile is on its way to the bar.
RuntimeGameData BusyBoard() {
    // The counts must balance or the reader refuses the board. Type 5 has two tiles here and one
    // in the bar for its undealt triple; type 2 has one here and two moved out for the empty box;
    // the three of type 1 are already in their box.
    auto board = BoardOf({{1, 2, 0, 5}, {1, 2, 1, 5}, {1, 4, 0, 2}});
    board.CurLevel = 7;
    board.JewelryBoxData = BoxesOf({{1, 3}, {2, 0, false}}, {{5, 1}}, {5, 1}, 0);
    board.JewelryBoxData.GetBoxByPos(0).AnimationCount = 1;
    board.ExtraBlock[2] = 2;
    Park(board, {5});
    board.selectedArea[0]->PlayingAnimation = true;
    return board;
}

// The grid is 65 rows of 57 columns, 3705 cells, and empty ones are stored as null. Cell 61 is row
// 1, column 4. Cell 59 is the only lit one, since its upper tile covers cell 61 two columns away.
TEST(SavedBoard, HasItsStoredForm) {
    const Json json = Json::parse(ToJsonText(BusyBoard()));
    ASSERT_EQ(json["blockArray"].size(), 3705u);
    EXPECT_TRUE(json["blockArray"][0].is_null());
    EXPECT_EQ(json["blockArray"][61],
              Json::parse(R"({"Row":1,"Column":4,"ItemList":[{"Type":2,"Layer":0,"Rotation":0}]})"));
    EXPECT_EQ(json["selectedArea"][0]["Item"]["Type"], 5);
    EXPECT_EQ(json["CurLevel"], 7);
    EXPECT_EQ(json["VisibleDic"].dump(), R"({"59":1})");
    EXPECT_EQ(json["ExtraBlock"].dump(), R"({"2":2})");
    // Writing the reloaded board again must give the same JSON, so nothing that is stored gets
    // lost or altered by reading.
    EXPECT_EQ(Json::parse(ToJsonText(Reloaded(BusyBoard()))), json);
}

TEST(SavedBoard, ResumesAtRestFromTheMiddleOfPlay) {
    RuntimeGameData board = Reloaded(BusyBoard());
    Random random;
    // Motion is not replayed. The full box is emptied and dealt the last undealt triple, type 5,
    // while the other becomes ready and takes the two moved-out tiles of type 2.
    EXPECT_EQ(ResumeBoard(board, random), std::vector{5}) << "the full box's clear is still to be reported";

    const auto& boxes = board.JewelryBoxData.GetBoxes();
    EXPECT_EQ(boxes[0], (JewelryBox{.PosIndex = 0, .Type = 5, .Ready = true, .Locked = false}));
    EXPECT_EQ(boxes[1], (JewelryBox{.PosIndex = 1, .Type = 2, .Count = 2, .Ready = true, .Locked = false}));
    // This needs two things from the resume: the parked tile no longer counts as moving, and box 0
    // now wants its type.
    EXPECT_TRUE(ReleaseParkedTile(board, 0));
    EXPECT_EQ(FindBoardFault(board), std::nullopt);
}

// The clear prop reports the triple that it puts into a box at once, so the box's completion must not report it again,
// however long after a save it comes.
TEST(SavedBoard, ResumesABoxThatTheClearPropFilledWithoutReportingItAgain) {
    // Six tiles of type 1 match the empty box and one undealt triple. The prop fills the box with
    // three of them; resuming then deals that last triple into the same box, so the type is
    // unchanged and only the count starts again.
    auto board = RowOfTypes({1, 1, 1, 2, 2, 2, 1, 1, 1});
    board.JewelryBoxData = BoxesOf({{1}, {2}}, {{1, 1}});
    ASSERT_EQ(ClearTriple(board, 2).value().box, &board.JewelryBoxData.GetBoxByPos(0));

    RuntimeGameData reloaded = Reloaded(board);
    Random random;
    EXPECT_EQ(ResumeBoard(reloaded, random), std::vector<int>{});
    EXPECT_EQ(reloaded.JewelryBoxData.GetBoxByPos(0),
              (JewelryBox{.PosIndex = 0, .Type = 1, .Ready = true, .Locked = false}))
        << "the triple that it was dealt next is its own, to be reported when it clears";
}

// The saved board is sound, so each change is the sole cause of refusal. Some break a limit, such
// as type 25 or a count of 4. Others break the order or the balance: layer 2 below layer 1, or
// cell 61 emptied, which leaves type 2 a tile short. Writing to index 3705 appends a cell too
// many. The group count is the largest int, so multiplying it by three would overflow.
TEST(SavedBoard, IsRefusedWhenItBreaksTheLimitsOrTheBalance) {
    const std::pair<const char*, Json> cases[] = {{"/blockArray/59/ItemList/0/Type", 25},
                                                  {"/blockArray/59/ItemList/1/Layer", 201},
                                                  {"/blockArray/59/ItemList/0/Layer", 2},
                                                  {"/blockArray/61", nullptr},
                                                  {"/blockArray/3705", nullptr},
                                                  {"/selectedArea/0/Item/Type", -1},
                                                  {"/ExtraBlock/99", 1},
                                                  {"/JewelryBoxData/boxes/0/Count", 4},
                                                  {"/JewelryBoxData/boxes/1/PosIndex", 9},
                                                  {"/JewelryBoxData/boxes/2/Type", 3},
                                                  {"/JewelryBoxData/gemGroupData/0/GroupCount", 2147483647},
                                                  {"/JewelryBoxData/preIndex", -5}};
    for (const auto& [path, value] : cases) {
        Json json = Json::parse(ToJsonText(BusyBoard()));
        json[Json::json_pointer(path)] = value;
        const LogCapture log;
        const auto board = FromJsonText<RuntimeGameData>(json.dump());
        // A refused board reads as passed too, so it takes IsBuilt to tell it from a real one.
        EXPECT_TRUE(board.Passed() && !board.IsBuilt()) << path;
        EXPECT_TRUE(log.Contains("The saved board is refused")) << path;
    }
}

// Refused like any other, so that the data store keeps the file aside: a refusal that is only logged is lost with the
// next save.
TEST(SavedBoard, ATowerOfTilesIsRefusedAsAnyOtherFault) {
    for (const int tiles : {201, 10'000}) {
        Json json = Json::parse(ToJsonText(BusyBoard()));
        Json& stack = json[Json::json_pointer("/blockArray/59/ItemList")];
        // This has to be a copy, because the next line replaces the array that holds the tile.
        const Json tile = stack[0];
        stack = Json::array();
        for (int layer = 0; layer < tiles; ++layer) {
            stack.push_back(tile);
            stack.back()["Layer"] = layer;
        }
        const LogCapture log;
        // The faults are gathered while this object lives, so it is created before the reading.
        // The refusal must be the last of them.
        const TolerantReading reading;
        const auto board = FromJsonText<RuntimeGameData>(json.dump());
        EXPECT_TRUE(board.Passed() && !board.IsBuilt()) << tiles;
        ASSERT_FALSE(reading.Faults().empty()) << tiles;
        EXPECT_TRUE(reading.Faults().back().starts_with("the saved board is refused: ")) << reading.Faults().back();
    }
}

// Two faults are expected, in this order: the member that could not be read, then the refusal of
// the board without it. Without ExtraBlock, for instance, type 2 has one tile left for a box that
// needs three.
TEST(SavedBoard, AMemberThatCannotBeReadLeavesTheBoardToTheSameChecks) {
    const std::pair<const char*, Json> cases[] = {{"/blockArray/59/ItemList/0/Type", "x"},
                                                  {"/ExtraBlock", "x"},
                                                  {"/JewelryBoxData/boxes/0/Count", Json::array()}};
    for (const auto& [path, value] : cases) {
        Json json = Json::parse(ToJsonText(BusyBoard()));
        json[Json::json_pointer(path)] = value;
        const LogCapture log;
        const TolerantReading reading;
        const auto board = FromJsonText<RuntimeGameData>(json.dump());
        EXPECT_TRUE(board.Passed() && !board.IsBuilt()) << path;
        ASSERT_EQ(reading.Faults().size(), 2U) << path;
        EXPECT_TRUE(reading.Faults()[1].starts_with("the saved board is refused: ")) << path;
    }
}

int RandomLitCell(const RuntimeGameData& board, Random& random) {
    // Starts at a random cell and walks on to the next lit one, wrapping at the end of the grid.
    // With no lit cell it would not return, so callers must know that there is one.
    int cell = random.Range(0, kCellCount);
    while (!board.VisibleDic.Contains(cell)) cell = (cell + 1) % kCellCount;
    return cell;
}

// Mostly taps, with every kind of help, and saves that are taken before the tap's consequences have run.
void MakeRandomMove(bot::InstantGame& game, Random& random) {
    // A full bar blocks taps, and the test has just made sure that such a board is dead, so
    // reviving is the way on.
    if (game.Board().IsBarFull()) return game.Revive();
    const int roll = random.Range(0, 100);
    if (roll < 4) return game.MoveOut();
    if (roll < 8) return game.Clear();
    if (roll < 11) return game.Shuffle();
    if (roll < 12) return game.Unlock();
    if (roll < 13) return game.Revive();
    // Rolls of 13 to 15 fall through to the save below; 16 and up are taps.
    if (roll >= 16) return game.Tap(RandomLitCell(game.Board(), random));

    RuntimeGameData board = game.Board();
    // The tap is made on a copy of the board and not through the game, so the save holds the tile
    // just as the tap left it. The new game has to carry on from there.
    TapTile(board, RandomLitCell(board, random));
    game = bot::InstantGame(Reloaded(board), Random(random.Next()));
}

TEST(RandomPlay, KeepsTheBalanceAndAlwaysReachesTheEnd) {
    const auto maps = ShippedMaps();
    const LogCapture log;
    for (int seed = 0; seed < 60; ++seed) {
        // The squares scatter the seeds over levels 1 to 40: seed 7 gives 49 % 40 + 1, level 10.
        const int level = 1 + seed * seed % 40;
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", level " << level);
        // Moves and game both draw from this one seed, so a failing seed replays the same way.
        Random random(seed);
        bot::InstantGame game(maps[level - 1], level, Random(random.Next()));
        while (!game.Board().Passed()) {
            const RuntimeGameData& board = game.Board();
            // Between moves the board must be at rest. A full bar that a box could still help
            // would mean that some step was left undone, and a free bar without a lit tile would
            // leave nothing to tap. The reference is used only before the move, which may replace
            // the whole game.
            ASSERT_TRUE(board.IsBarFull() ? IsDead(board) : board.VisibleDic.Count() > 0)
                << "neither lost nor playable";
            MakeRandomMove(game, random);
            ASSERT_EQ(FindBoardFault(game.Board()), std::nullopt);
        }
    }
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace tessaly
