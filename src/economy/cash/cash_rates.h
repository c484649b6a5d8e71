#pragma once

#include <optional>
#include <string>

namespace tessaly {

struct LevelRewardDraw;

// The shares of the balance that a cash-out pays, in percent. Each is unknown until the server names it.
struct CashRates {
    std::optional<float> normal;
    std::optional<float> member;

    // The one that holds for this player, if known.
    [[nodiscard]] std::optional<float> Own() const;
};

// The stage of a level, which its picture shows: 1 up to level 3, 2 up to level 15, and 3 from then on.
[[nodiscard]] int GetLevelType(int level);

// The rates of a cash-out after that level, as the server's row for it names them. Without a row neither is known,
// and the member's is known only from a row that names it.
[[nodiscard]] CashRates RatesAt(int level);

// The level whose rates every screen gives as the player's own: the one last passed, since a cash-out pays at the rate
// of the level that it follows. Before any is passed, the first, whose rate the first cash-out pays.
[[nodiscard]] int CurrentRateLevel();

// The server's row for that level, or null.
[[nodiscard]] const LevelRewardDraw* RewardRowOf(int level);

// The first level, from the one in play on, that a cash-out follows.
[[nodiscard]] std::optional<int> NextCashOutLevel();

// Tells a player to whom no cash-out is open which level opens the next one.
[[nodiscard]] std::string NotQualifiedText();

}  // namespace tessaly
