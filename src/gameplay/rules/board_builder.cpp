/*
 * Checks level maps and turns a sound one into a playable board. FindMapFault establishes what
 * BuildBoard relies on without checking again: valid cells, stacks listed from the bottom up, and
 * a tile count that divides into triples. BuildBoard chooses a type for each tile, fills and
 * lights the grid, records the types on show and only then deals the boxes. The guide level takes
 * its own branch for the types and for what is shown.
 */
#include "gameplay/rules/board_builder.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <vector>

#include "gameplay/rules/covering.h"
#include "gameplay/rules/jewelry_box_data.h"
#include "gameplay/rules/map_data.h"
#include "gameplay/rules/map_setting.h"
#include "gameplay/rules/runtime_game_data.h"
#include "platform/base/random.h"

namespace tessaly {
namespace {

// The present types that are played first.
constexpr int kOpeningTypes = 3;

int CellOf(const BlockData& block) {
    return CellAt(block.Row, block.Column);
}

long SumOf(const std::vector<int>& counts) {
    return std::accumulate(counts.begin(), counts.end(), 0L);
}

// Types without triples are dropped and the rest stay in ascending order: {2, 0, 1} gives type 0
// with 2 triples and type 2 with 1.
std::vector<GemGroupData> GroupsOf(const std::vector<int>& triples) {
    std::vector<GemGroupData> groups;
    for (int type = 0; type < std::ssize(triples); ++type) {
        if (triples[type] > 0) groups.push_back({type, triples[type]});
    }
    return groups;
}

std::optional<std::string> FindTileFault(const std::vector<BlockData>& blocks) {
    std::vector<int> topLayer(kCellCount, 0);
    for (const BlockData& block : blocks) {
        const auto fault = [&block](const char* what) {
            return fmt::format("the tile at row {}, column {}, layer {} {}", block.Row, block.Column, block.Layer,
                               what);
        };
        // The grid check has to come first, because the next lines use the cell as an index.
        if (!IsOnGrid(block.Row, block.Column) || !IsLayer(block.Layer)) return fault("lies outside the board");
        // BuildBoard appends tiles in list order and the last one counts as the top, so a cell
        // listed with layers 1, 3, 2 would end with the wrong tile on top.
        if (block.Layer < topLayer[CellOf(block)]) return fault("is listed after a higher tile of its cell");
        topLayer[CellOf(block)] = block.Layer;
    }
    return std::nullopt;
}

std::optional<std::string> FindGuideFault(const BaseMapData& map) {
    const auto& blocks = map.BlockDataArray;
    // With fewer than 15 + 3 = 18 tiles the span below would run past the end of the list.
    if (std::ssize(blocks) < kFirstGuideTile + kTriple) return "it has too few tiles for the guide";
    if (std::ssize(map.ItemTypeCount) <= kGuideType || map.ItemTypeCount[kGuideType] == 0) {
        return "it has no triple of the guide's type";
    }
    for (const BlockData& marked : std::span(blocks).subspan(kFirstGuideTile, kTriple)) {
        if (std::ranges::count(blocks, CellOf(marked), CellOf) > 1) return "a tile of the guide shares its cell";
    }
    return std::nullopt;
}

void AppendTriples(std::vector<int>& sequence, int type, int triples) {
    sequence.insert(sequence.end(), static_cast<size_t>(triples) * kTriple, type);
}

// The guide's tiles in their places, and the other tiles in any order around them.
std::vector<int> GuideTypes(std::vector<int> tilesLeft, Random& random) {
    for (int& count : tilesLeft) count *= kTriple;
    // Sets aside the triple that is inserted at the guide's places below. FindGuideFault has made
    // sure that this type has one.
    tilesLeft[kGuideType] -= kTriple;

    std::vector<int> sequence;
    for (auto open = GroupsOf(tilesLeft); !open.empty();) {
        // Draws among the types still open and not among the tiles, so the number a type has left
        // does not weigh in.
        const auto drawn = open.begin() + random.Range(0, static_cast<int>(open.size()));
        sequence.push_back(drawn->Type);
        if (--drawn->GroupCount == 0) open.erase(drawn);
    }
    // At least 15 tiles stand here, since a sound guide map has 18 or more and only three were set
    // aside.
    sequence.insert(sequence.begin() + kFirstGuideTile, kTriple, kGuideType);
    return sequence;
}

// Runs after LightBoard, whose result it reads, and before the deal, which prefers the types
// recorded here. The guide records types 0, 1 and 2 whatever is lit.
void ShowStartingTypes(RuntimeGameData& board, bool guide) {
    board.JewelryBoxData.InitShownType();
    if (guide) {
        for (int type = 0; type < kOpeningTypes; ++type) board.JewelryBoxData.AddShowType(type);
        return;
    }
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (board.VisibleDic.Contains(cell))
            board.JewelryBoxData.AddShowType(board.blockArray[cell].ItemList.back().Type);
    }
}

}  // namespace

// Levels below 1 play the first map. With 10 maps, level 0 gives index 0 and level 12 gives 9. An
// empty table would give -1.
int MapIndexOf(int level, int mapCount) {
    return std::min(std::max(level, 1), mapCount) - 1;
}

std::optional<std::string> FindMapFault(const BaseMapData& map, int level) {
    const long tiles = std::ssize(map.BlockDataArray);
    if (tiles == 0 || map.ItemTypeCount.empty()) return "it has no tiles or no counts";
    if (tiles % kTriple != 0) return fmt::format("its {} tiles are not a multiple of three", tiles);
    if (std::ssize(map.ItemTypeCount) > MapSetting::itemTypeLength) return "it counts more types than there are gems";
    if (std::ranges::min(map.ItemTypeCount) < 0) return "it has a negative count";
    // Counting too few triples is no fault, because BuildBoard gives the remainder to type 0.
    if (SumOf(map.ItemTypeCount) * kTriple > tiles) return "it counts more triples than its tiles make";
    if (auto fault = FindTileFault(map.BlockDataArray)) return fault;
    return level == kGuideLevel ? FindGuideFault(map) : std::nullopt;
}

// Traced for {5, 1, 1, 2}: type 0 lends 2 triples to the bucket of type 3 and keeps 3. The
// sequence is then 12 shuffled tiles of types 0 and 3, followed by 15 shuffled tiles of types 0, 1
// and 2.
std::vector<int> MixTypes(const std::vector<int>& triples, Random& random) {
    std::vector<GemGroupData> left = GroupsOf(triples);
    const int present = static_cast<int>(left.size());

    std::vector<std::vector<int>> buckets(present);
    for (int i = 0; i < present; ++i) {
        auto& [type, count] = left[i];
        for (int j = std::max(i + 1, kOpeningTypes); j < present; ++j) {
            // The strict comparison leaves a lender at least one triple for its own bucket. Entry
            // j still has its full count here, since lending only goes to later entries.
            if (left[j].GroupCount >= count) continue;
            count -= left[j].GroupCount;
            AppendTriples(buckets[j], type, left[j].GroupCount);
        }
        // The opening types share the first bucket, which ends the sequence.
        AppendTriples(buckets[i < kOpeningTypes ? 0 : i], type, count);
    }

    std::vector<int> sequence;
    for (auto& bucket : std::views::reverse(buckets)) {
        if (present > kOpeningTypes) random.Shuffle(bucket.begin(), bucket.end());
        sequence.insert(sequence.end(), bucket.begin(), bucket.end());
    }
    return sequence;
}

std::vector<int> GuideCells(const BaseMapData& map, int level) {
    std::vector<int> cells;
    // The fault check also guarantees that the three places read below exist.
    if (level != kGuideLevel || FindMapFault(map, level)) return cells;
    for (int i = 0; i < kTriple; ++i) cells.push_back(CellOf(map.BlockDataArray[kFirstGuideTile + i]));
    return cells;
}

std::vector<int> BuildBoard(RuntimeGameData& board, const BaseMapData& map, int level, Random& random) {
    const auto& blocks = map.BlockDataArray;
    const bool guide = level == kGuideLevel;

    std::vector<int> triples = map.ItemTypeCount;
    // Gives the uncounted tiles to type 0. With 30 tiles and counts {3, 4, 1}, 10 - 8 = 2 triples
    // are added and type 0 has 5. The types then match the tiles one to one, as the loop below
    // needs.
    triples[0] += static_cast<int>(std::ssize(blocks) / kTriple - SumOf(triples));
    const std::vector<int> types = guide ? GuideTypes(triples, random) : MixTypes(triples, random);

    board.Reset();
    board.CurLevel = level;
    for (int id = 0; id < std::ssize(blocks); ++id) {
        board.blockArray[CellOf(blocks[id])].ItemList.push_back({types[id], blocks[id].Layer, blocks[id].Rotation, id});
    }
    LightBoard(board);
    ShowStartingTypes(board, guide);
    // Uses the same triples that were laid out, so the boxes ask for exactly the tiles on the
    // grid.
    board.JewelryBoxData.UpdateGemGroupData(GroupsOf(triples), random);
    return GuideCells(map, level);
}

}  // namespace tessaly
