/*
 * Follows a map from its data to a finished board: the order in which types are handed out, the
 * checks that refuse a bad map, and the board that BuildBoard makes. Small flat maps with known
 * counts test single rules, and the shipped maps then go through the same checks and the same
 * building. FindMapFault judges the data and FindBoardFault the result. A last test covers what
 * the bot can see of a board.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "bot/sight.h"
#include "gameplay/rules/board_builder.h"
#include "gameplay/rules/map_data.h"
#include "gameplay/rules/map_setting.h"
#include "gameplay/rules/runtime_game_data.h"
#include "gameplay/rules/soundness.h"
#include "platform/base/random.h"
#include "rules/boards.h"

namespace tessaly {
namespace {

std::map<int, int> Tally(std::span<const int> types) {
    std::map<int, int> tally;
    for (const int type : types) ++tally[type];
    return tally;
}

// The tiles lie side by side in row 0 on the default layer, so a map keeps inside the grid up to
// 57 tiles.
BaseMapData FlatMap(std::vector<int> triples, int tiles) {
    BaseMapData map{std::move(triples)};
    for (int i = 0; i < tiles; ++i) map.BlockDataArray.push_back({0, i});
    return map;
}

// The four types have 5, 4, 3 and 2 triples, 42 tiles in all. The first 24 tiles hold two triples
// of each type, and the last 18 hold what remains: 3, 2, 1 and 0 triples. The second set of types
// has gaps between its numbers and must give the same split.
TEST(Mixing, LendsTriplesToRarerTypesWhateverTheirNumbers) {
    for (const std::vector<int>& types : {std::vector{0, 1, 2, 3}, std::vector{2, 9, 17, 24}}) {
        std::vector<int> triples(25);
        for (int i = 0; i < 4; ++i) triples[types[i]] = 5 - i;
        // A fixed seed keeps the check for an unsorted tail from depending on luck.
        Random random(1);
        const std::vector<int> sequence = MixTypes(triples, random);

        ASSERT_EQ(sequence.size(), 42u);
        EXPECT_EQ(Tally(std::span(sequence).first(24)),
                  (std::map<int, int>{{types[0], 6}, {types[1], 6}, {types[2], 6}, {types[3], 6}}));
        EXPECT_EQ(Tally(std::span(sequence).last(18)),
                  (std::map<int, int>{{types[0], 9}, {types[1], 6}, {types[2], 3}}));
        EXPECT_FALSE(std::ranges::is_sorted(std::span(sequence).last(18)));
    }
}

// Type 1 has no triples, so only 0, 2 and 3 count, and their tiles come out grouped by type.
TEST(Mixing, LeavesThreeTypesInOrder) {
    Random random(1);
    EXPECT_EQ(MixTypes({2, 0, 1, 1}, random), (std::vector{0, 0, 0, 0, 0, 0, 2, 2, 2, 3, 3, 3}));
}

// Nine tiles need three triples, but the map names just one, of type 1. The other two go to type
// 0, which gives 6 and 3 tiles.
TEST(Building, GivesMissingTriplesToTheFirstType) {
    RuntimeGameData board;
    Random random;
    BuildBoard(board, FlatMap({0, 1}, 9), 2, random);
    EXPECT_EQ(board.CountTilesOnGrid(), (TypeCounts{6, 3}));
    EXPECT_EQ(FindBoardFault(board), std::nullopt);
}

// Levels count from 1 and indexes from 0, so level 40 of 40 is index 39; levels beyond either end
// take the nearest map.
TEST(Building, ClampsTheLevelToTheTable) {
    for (const auto& [level, index] : {std::pair{-4, 0}, {0, 0}, {1, 0}, {40, 39}, {41, 39}}) {
        EXPECT_EQ(MapIndexOf(level, 40), index);
    }
}

// The sound map has 18 tiles for exactly six triples, so a seventh triple is already too many.
// Column 57 is the first one off the grid. A tile moved to column 16 on its own layer collides
// with the one there, while a tile at column 1 on layer 1 comes in the list before the lower tile
// of that cell.
TEST(Building, RefusesMapsThatCouldNotBeFinished) {
    const struct {
        const char* fault;
        std::function<void(BaseMapData&)> spoil;
    } cases[] = {{"no tiles", [](auto& map) { map.BlockDataArray.clear(); }},
                 {"multiple of three", [](auto& map) { map.BlockDataArray.pop_back(); }},
                 {"more types", [](auto& map) { map.ItemTypeCount.resize(26); }},
                 {"negative", [](auto& map) { map.ItemTypeCount[0] = -1; }},
                 {"more triples", [](auto& map) { ++map.ItemTypeCount[0]; }},
                 {"outside", [](auto& map) { map.BlockDataArray[0].Column = 57; }},
                 {"outside", [](auto& map) { map.BlockDataArray[0].Layer = 201; }},
                 {"after a higher",
                  [](auto& map) {
                      map.BlockDataArray[0] = {0, 1, 1};
                  }},
                 {"too few",
                  [](auto& map) {
                      map = FlatMap({1, 1}, 15);
                  }},
                 {"guide's type", [](auto& map) { map.ItemTypeCount[1] = 0; }},
                 {"shares", [](auto& map) { map.BlockDataArray[0].Column = 16; }}};
    const BaseMapData sound = FlatMap({2, 2, 2}, 18);
    ASSERT_EQ(FindMapFault(sound, kGuideLevel), std::nullopt);
    for (const auto& [fault, spoil] : cases) {
        // Each case spoils a fresh copy, so its fault is the only one present.
        BaseMapData map = sound;
        spoil(map);
        EXPECT_NE(FindMapFault(map, kGuideLevel).value_or("").find(fault), std::string::npos) << fault;
    }
}

TEST(ShippedMaps, GrowAndBuildSoundBoardsWithNoTileHiddenByItsOwnLayer) {
    const auto maps = ShippedMaps();
    ASSERT_GE(maps.size(), 40u);
    size_t tilesBefore = 0;
    for (int level = 1; const BaseMapData& map : maps) {
        SCOPED_TRACE(level);
        ASSERT_EQ(FindMapFault(map, level), std::nullopt);
        // The exchange hands back the previous map's size while storing this one's, so each map
        // must have strictly more tiles than the one before.
        EXPECT_GT(map.BlockDataArray.size(), std::exchange(tilesBefore, map.BlockDataArray.size()));
        for (const BlockData& a : map.BlockDataArray) {
            const auto overlaps = [&a](const BlockData& b) {
                return a.Layer == b.Layer && abs(a.Row - b.Row) <= kCoverRange &&
                       abs(a.Column - b.Column) <= kCoverRange;
            };
            // The one match is the tile itself; a second would be a neighbour on the same layer
            // within covering distance, and tiles of equal layer do not cover each other.
            ASSERT_EQ(std::ranges::count_if(map.BlockDataArray, overlaps), 1);
        }
        RuntimeGameData board;
        Random random(level);
        // The level moves on only here, after it has served as seed and trace for this map.
        BuildBoard(board, map, level++, random);
        EXPECT_EQ(FindBoardFault(board), std::nullopt);
    }
}

TEST(ShippedMaps, TheGuidesTilesAreLitAndHaveABox) {
    RuntimeGameData board;
    Random random(3);
    // BuildBoard returns the cells of the guide's three tiles. They must be lit and on top of
    // their stacks, with a box ready for them, or the guide would point at a tap that does nothing
    // useful.
    const std::vector<int> cells = BuildBoard(board, ShippedMaps().front(), kGuideLevel, random);
    ASSERT_EQ(cells.size(), 3u);
    for (const int cell : cells) {
        EXPECT_TRUE(board.VisibleDic.Contains(cell));
        EXPECT_EQ(board.blockArray[cell].ItemList.back().Type, kGuideType);
    }
    EXPECT_TRUE(board.JewelryBoxData.CanClear(kGuideType));
}

// Types 1 and 3 lie under other tiles of their own cells. Type 2 is one cell off from both tiles
// of layer 2, which leave almost nothing of it in view. Type 4 is covered as well, but by 5 and 3
// cells' distance, so part of it still shows.
TEST(Bot, DoesNotSeeBuriedTiles) {
    const auto board = BoardOf({{8, 8, 0, 1}, {8, 8, 1, 2}, {9, 9, 0, 3}, {12, 12, 0, 4}, {7, 7, 2, 5}, {9, 9, 2, 6}});
    std::vector<int> types;
    for (const bot::SeenTile& tile : bot::Look(board).tiles) types.push_back(tile.type);
    EXPECT_EQ(types, (std::vector{5, 6, 4}));
}

}  // namespace
}  // namespace tessaly
