#include "level_maker/level_design.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "bot/bot.h"
#include "gameplay/rules/board_builder.h"
#include "level_maker/pile.h"

namespace tessaly::levels {
namespace {

// The curves run from level 2 to the last level.
constexpr double kFirstTiles = 42;
constexpr double kLastTiles = 300;
constexpr double kFirstGems = 4;
constexpr double kLastWinRate = 0.3;
constexpr int kLastGentleLevel = 3;

// Each round plays the remaining candidates on more seeds, and keeps the best of them.
constexpr int kCandidates = 120;
constexpr struct {
    int seeds;
    size_t kept;
} kRounds[] = {{10, 30}, {50, 6}, {200, 1}};

// A tile moves by up to this many layers' worth of places in the list.
constexpr float kMaxScatter = 3;

struct Goal {
    int tiles;
    int gems;
    double winRate;
};

Goal GoalOf(int level, int levelCount) {
    const double progress = (level - 2.0) / std::max(levelCount - 2, 1);
    const double tiles = std::lerp(kFirstTiles, kLastTiles, std::pow(progress, 0.85));
    const double gems = std::lerp(kFirstGems, double{MapSetting::itemTypeLength}, progress);
    return {static_cast<int>(std::lround(tiles / kTriple)) * kTriple, static_cast<int>(std::lround(gems)),
            level <= kLastGentleLevel ? 1 : std::lerp(1.0, kLastWinRate, progress)};
}

// Picks the gems and shares the triples out among them, at least one each.
std::vector<int> DrawCounts(const Goal& goal, Random& random) {
    std::vector<int> gems(MapSetting::itemTypeLength);
    std::iota(gems.begin(), gems.end(), 0);
    random.Shuffle(gems.begin(), gems.end());

    std::vector<int> counts(MapSetting::itemTypeLength);
    for (int triple = 0; triple < goal.tiles / kTriple; ++triple) {
        ++counts[gems[triple < goal.gems ? triple : random.Range(0, goal.gems)]];
    }
    while (counts.back() == 0) counts.pop_back();
    return counts;
}

// Tiles near each other in the list get gems of the same few types. Listing them less strictly by layer spreads those
// types over more layers, so that the player has to dig.
std::vector<BlockData> Scatter(const std::vector<BlockData>& pile, float amount, Random& random) {
    std::vector<std::pair<float, BlockData>> keyed;
    std::vector<float> keyBelow(kCellCount, 0);
    for (const BlockData& block : pile) {
        float& key = keyBelow[CellAt(block.Row, block.Column)];
        key = std::max(key, static_cast<float>(block.Layer) + amount * random.Unit());
        keyed.emplace_back(key, block);
    }
    std::ranges::stable_sort(keyed, {}, [](const auto& entry) { return entry.first; });

    std::vector<BlockData> scattered;
    for (const auto& entry : keyed) scattered.push_back(entry.second);
    return scattered;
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
    const std::vector<BlockData> pile = PileUp(shape, goal.tiles);

    std::vector<Design> candidates;
    for (int i = 0; i < kCandidates; ++i) {
        const float scatter = random.Range(1.0f, kMaxScatter);
        candidates.push_back({{DrawCounts(goal, random), Scatter(pile, scatter, random)}});
    }
    for (const auto& [seeds, kept] : kRounds) {
        for (Design& candidate : candidates) candidate.winRate = bot::WinRate(candidate.map, level, {}, seeds);
        std::ranges::stable_sort(candidates, {}, [&goal](const Design& d) { return std::abs(d.winRate - goal.winRate); });
        candidates.resize(kept);
    }
    return candidates.front();
}

}  // namespace tessaly::levels
