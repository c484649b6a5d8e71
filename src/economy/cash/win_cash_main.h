#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "protocol/money.h"
#include "protocol/player_replies.h"
#include "ui/bindings/fui_WinCash.h"
#include "ui/window.h"

namespace tessaly {

// What may lead to the rate page. Nothing opens it at present.
enum class EPushWinCashMainType { PassLevel = 0, Eliminate = 1, Video = 2 };

// A run of levels with the same rate.
struct RateConfig {
    std::vector<int> levelList;  // Ascending, and never empty.
    float rate = 0;              // Percent.

    [[nodiscard]] bool isCurrent(int level) const { return levelList.front() <= level && level <= levelList.back(); }
    [[nodiscard]] std::string getText1(int currentLevel) const;
    [[nodiscard]] std::string getText2() const;
};

// Joins neighbouring rows of the same rate.
[[nodiscard]] std::vector<RateConfig> getRateList(std::span<const LevelRewardDraw> rows);

struct WinCashMainData {
    bool CanDraw = false;  // The level just passed has opened a cash-out.
};

// The rate page: the balance, what it pays at the present rate, and the server's rates by level.
class WinCashMain final : public Window<fui_WinCash, WinCashMainData> {
private:
    void OnInitialize() override;
    void OnShow() override;
    void OnClose() override;

    void ShowDistanceToCashOut();
    void PlayNextSound();
    void RenderRate(int index, toolkit::Component& row);
    void AskToCashOut();
    void OnClickClose();
    // What a cash-out pays now: the balance at the player's own rate for the level, or nothing where the server has
    // named no such rate.
    [[nodiscard]] static std::optional<Money> PayOut();

    std::optional<bool> firstSound;  // Which of the two sounds played last.
    std::vector<RateConfig> rateConfigs;
};

}  // namespace tessaly
