#include "level_maker/level_design.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <numeric>
#include <utility>
#include <vector>

#include "bot/bot.h"
#include "gameplay/rules/board_builder.h"
#include "gameplay/rules/map_data.h"
#include "gameplay/rules/map_setting.h"
#include "level_maker/pile.h"
#include "level_maker/shapes.h"
#include "platform/base/random.h"

namespace tessaly::levels {
namespace {

// The curves run from level 2 to the last level.
constexpr double kFirstTiles = 42;
constexpr double kLastTiles = 300;
constexpr double kFirstGems = 4;
constexpr double kLastGems = 22;
constexpr double kLastWinRate = 0.1;
constexpr int kLastGentleLevel = 3;

// Each round plays the remaining candidates on more seeds, and keeps the best of them.
constexpr int kCandidates = 300;
constexpr struct {
    int seeds;
    size_t kept;
} kRounds[] = {{12, 50}, {60, 8}, {200, 1}};

struct Interval {
    float low;
    float high;

    [[nodiscard]] float Draw(Random& random) const { return random.Range(low, high); }
};

// What the candidates differ in. Lean and blur are counted in layers.
constexpr Interval kCrownShare{0.08f, 0.3f};
constexpr Interval kRareShare{0.1f, 0.7f};
constexpr Interval kLean{0.3f, 1.0f};
constexpr Interval kBlur{0.1f, 1.2f};
constexpr int kSmallestCrown = 10;

struct Goal {
    int tiles;
    int gems;
    double winRate;
};

Goal GoalOf(int level, int levelCount) {
    const double progress = (level - 2.0) / std::max(levelCount - 2, 1);
    const double tiles = std::lerp(kFirstTiles, kLastTiles, std::pow(progress, 0.85));
    const double gems = std::lerp(kFirstGems, kLastGems, progress);
    return {static_cast<int>(std::lround(tiles / kTriple)) * kTriple, static_cast<int>(std::lround(gems)),
            level <= kLastGentleLevel ? 1 : std::pow(kLastWinRate, std::pow(progress, 1.3))};
}

// Picks the gems and shares the triples out among them. The last `rare` gems get one triple each and the others an even
// share. Mixing then makes one stretch of the list for each rare gem, with a triple of every common gem in it, which
// suits a deal that goes round all the gems in turn.
std::vector<int> DrawCounts(const Goal& goal, int rare, Random& random) {
    std::vector<int> gems(MapSetting::itemTypeLength);
    std::iota(gems.begin(), gems.end(), 0);
    random.Shuffle(gems.begin(), gems.end());
    gems.resize(goal.gems);
    std::ranges::sort(gems);

    std::vector<int> counts(gems.back() + 1);
    const int common = goal.gems - rare;
    for (int i = common; i < goal.gems; ++i) counts[gems[i]] = 1;
    for (int triple = 0; triple < goal.tiles / kTriple - rare; ++triple) ++counts[gems[common - 1 - triple % common]];
    return counts;
}

// Lists the pile roughly by layer. The rougher the order, the more layers a triple is strewn over, and the more the
// player has to dig for it. A whole stack leans early or late, and each tile is blurred by itself.
std::vector<BlockData> Reorder(const std::vector<BlockData>& pile, Random& random) {
    const float lean = kLean.Draw(random);
    const float blur = kBlur.Draw(random);
    std::vector<float> stackKey(kCellCount);
    for (float& key : stackKey) key = lean * random.Unit();

    std::vector<std::pair<float, BlockData>> keyed;
    std::vector<float> keyBelow(kCellCount, 0);
    for (const BlockData& block : pile) {
        const int cell = CellAt(block.Row, block.Column);
        keyBelow[cell] =
            std::max(keyBelow[cell], static_cast<float>(block.Layer) + stackKey[cell] + blur * random.Unit());
        keyed.emplace_back(keyBelow[cell], block);
    }
    std::ranges::stable_sort(keyed, {}, [](const auto& entry) { return entry.first; });

    std::vector<BlockData> reordered;
    reordered.reserve(keyed.size());
    for (const auto& entry : keyed) reordered.push_back(entry.second);
    return reordered;
}

BaseMapData DrawMap(const Shape& shape, const Goal& goal, Random& random) {
    const int crown = static_cast<int>(static_cast<float>(goal.tiles) * kCrownShare.Draw(random));
    const int rare = std::max(1, static_cast<int>(static_cast<float>(goal.gems) * kRareShare.Draw(random)));
    std::vector<int> counts = DrawCounts(goal, rare, random);
    return {std::move(counts), Reorder(PileUp(shape, goal.tiles, std::max(crown, kSmallestCrown)), random)};
}

Design DesignGuide(const Shape& shape) {
    Design design{{std::vector<int>(kTriple), GuidePile(shape)}};
    for (size_t triple = 0; triple < design.map.BlockDataArray.size() / kTriple; ++triple) {
        ++design.map.ItemTypeCount[triple % kTriple];
    }
    if (!FindMapFault(design.map, kGuideLevel)) {
        design.winRate = bot::WinRate(design.map, kGuideLevel, {}, std::rbegin(kRounds)->seeds);
    }
    return design;
}

}  // namespace

Design DesignLevel(const Shape& shape, int level, int levelCount, std::uint64_t seed) {
    if (level == kGuideLevel) return DesignGuide(shape);

    Random random(Random(seed).Next() + level);
    const Goal goal = GoalOf(level, levelCount);

    std::vector<Design> candidates;
    candidates.reserve(kCandidates);
    for (int i = 0; i < kCandidates; ++i) candidates.push_back({DrawMap(shape, goal, random)});
    for (const auto& [seeds, kept] : kRounds) {
        for (Design& candidate : candidates) candidate.winRate = bot::WinRate(candidate.map, level, {}, seeds);
        std::ranges::stable_sort(candidates, {},
                                 [&goal](const Design& d) { return std::abs(d.winRate - goal.winRate); });
        candidates.resize(kept);
    }
    return candidates.front();
}

}  // namespace tessaly::levels
