#pragma once

#include <array>

namespace tessaly {

class fui_LobbyRedProg;
class fui_StatisticsComponent;

// The level-progress bar: twelve milestones, and how far the player's level has come through them. Amounts and cash-out
// marks are the server's, and a milestone that the server says nothing about shows its level alone.
class GameSceneLevelStar {
public:
    static constexpr std::array kMilestones{1, 2, 3, 4, 5, 15, 18, 20, 25, 30, 35, 40};

    // Follows the player's level from now on.
    void Init(fui_LobbyRedProg& gObject);
    void updateUI();

    // Another filling of the bar, straight from the server's list: its first five rows, and its last as the sixth.
    void updateNormalItem();
    void updateFinalItem();

private:
    void UpdateItem();
    void updateProgress();
    void ShowMilestone(int index, int level);

    fui_LobbyRedProg* rootUI = nullptr;
};

// The revive window's statistics, which the game does not collect.
class GlobalRankPart {
public:
    void Init(fui_StatisticsComponent& gObject) { rootUI = &gObject; }
    // Hides them.
    void Update();

private:
    fui_StatisticsComponent* rootUI = nullptr;
};

}  // namespace tessaly
