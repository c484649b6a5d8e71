#include "bot/bot.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include "bot/instant_game.h"
#include "bot/sight.h"
#include "gameplay/rules/map_data.h"
#include "gameplay/rules/map_setting.h"
#include "gameplay/rules/props.h"
#include "platform/base/random.h"

namespace tessaly::bot {
namespace {

// What makes a tile worth parking in the bar.
constexpr double kUncoversWanted = 12;
constexpr double kUncoversOther = 0.3;
constexpr double kMatchesBar = 0.8;
constexpr double kMatchesLit = 0.1;
constexpr double kHeight = 0.4;

bool Covers(const SeenTile& upper, const SeenTile& lower) {
    return upper.layer > lower.layer && std::abs(RowOf(upper.cell) - RowOf(lower.cell)) <= kCoverRange &&
           std::abs(ColumnOf(upper.cell) - ColumnOf(lower.cell)) <= kCoverRange;
}

// For each tile in sight, how much taking it helps to uncover others, above all those that a box asks for.
std::vector<double> UncoveringWorth(const Sight& sight) {
    std::vector<double> worth(sight.tiles.size());
    std::vector<size_t> blockers;
    for (const SeenTile& covered : sight.tiles) {
        if (covered.lit) continue;
        blockers.clear();
        for (size_t i = 0; sight.tiles[i].layer > covered.layer; ++i) {
            if (Covers(sight.tiles[i], covered)) blockers.push_back(i);
        }
        const double prize = sight.room[covered.type] > 0 ? kUncoversWanted : kUncoversOther;
        for (const size_t i : blockers) worth[i] += prize / static_cast<double>(blockers.size() * blockers.size());
    }
    return worth;
}

// The best lit tile that a box takes, or else the best one to park. Null when no tile is lit.
const SeenTile* BestTile(const Sight& sight) {
    TypeCounts lit{};
    for (const SeenTile& tile : sight.tiles) lit[tile.type] += tile.lit;
    const std::vector<double> uncovering = UncoveringWorth(sight);

    const SeenTile* best = nullptr;
    std::pair<bool, double> bestRank;
    for (size_t i = 0; i < sight.tiles.size(); ++i) {
        const SeenTile& tile = sight.tiles[i];
        if (!tile.lit) continue;
        const std::pair rank(sight.room[tile.type] > 0, uncovering[i] + kMatchesBar * sight.inBar[tile.type] +
                                                            kMatchesLit * lit[tile.type] + kHeight * tile.layer);
        if (!best || rank > bestRank) {
            best = &tile;
            bestRank = rank;
        }
    }
    return best;
}

// Carries a choice out, and counts the help as used whether or not the rules let it work.
void Apply(const Choice& choice, InstantGame& game, Help& help) {
    switch (choice.action) {
        case Action::Tap:
            game.Tap(choice.cell);
            break;
        case Action::Unlock:
            game.Unlock();
            break;
        case Action::MoveOut:
            --help.props[kMoveOutProp];
            game.MoveOut();
            break;
        case Action::Clear:
            --help.props[kClearProp];
            game.Clear();
            break;
        case Action::Shuffle:
            --help.props[kShuffleProp];
            game.Shuffle();
            break;
        case Action::Revive:
            --help.props[kReviveProp];
            game.Revive();
            break;
        case Action::GiveUp:
            break;
    }
}

}  // namespace

Choice Choose(const Sight& sight, const Help& help) {
    if (sight.freeSlots == 0) return {help.props[kReviveProp] > 0 ? Action::Revive : Action::GiveUp};
    const SeenTile* tile = BestTile(sight);
    if (!tile) return {};

    if (sight.freeSlots == 1 && sight.room[tile->type] == 0) {
        if (help.unlocks && sight.lockedBoxes > 0) return {Action::Unlock};
        if (help.props[kClearProp] > 0) return {Action::Clear};
        if (help.props[kMoveOutProp] > 0) return {Action::MoveOut};
        // A shuffle scatters the triples, so it is the last resort.
        if (help.props[kShuffleProp] > 0 && help.props[kReviveProp] == 0) return {Action::Shuffle};
    }
    return {Action::Tap, tile->cell};
}

bool Play(const BaseMapData& map, int level, Help help, int seed) {
    InstantGame game(map, level, Random(seed));
    while (!game.Board().Passed()) {
        const Choice choice = Choose(Look(game.Board()), help);
        if (choice.action == Action::GiveUp) return false;
        Apply(choice, game, help);
    }
    return true;
}

double WinRate(const BaseMapData& map, int level, const Help& help, int seeds, int firstSeed) {
    int won = 0;
    for (int seed = 0; seed < seeds; ++seed) won += Play(map, level, help, firstSeed + seed);
    return static_cast<double>(won) / seeds;
}

}  // namespace tessaly::bot
