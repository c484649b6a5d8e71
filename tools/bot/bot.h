#pragma once

#include <array>

#include "bot/sight.h"
#include "gameplay/rules/map_data.h"
#include "gameplay/rules/props.h"

// A player of fair skill who looks one move ahead and sees no more than a person does. It decides from a `Sight`, so it
// plays the plain rules and the real game alike.
namespace tessaly::bot {

// The help that is still to be had on this board.
struct Help {
    bool unlocks = false;
    // By `PropIndex`.
    std::array<int, kPropCount> props{};
};

enum class Action { Tap, Unlock, MoveOut, Clear, Shuffle, Revive, GiveUp };

struct Choice {
    Action action = Action::GiveUp;
    // The tile to tap.
    int cell = -1;
};

// The next move on a board at rest. Help is used only when the bar is about to fill.
[[nodiscard]] Choice Choose(const Sight& sight, const Help& help);

// Plays one board over the plain rules, and answers whether it was won.
[[nodiscard]] bool Play(const BaseMapData& map, int level, Help help, int seed);

// The share of so many consecutive seeds that are won.
[[nodiscard]] double WinRate(const BaseMapData& map, int level, const Help& help, int seeds, int firstSeed = 0);

}  // namespace tessaly::bot
