#include "gameplay/screen/game_scene_level_star.h"
#include "game/state/game_data.h"

#include <fmt/core.h>

#include <algorithm>
#include <string>

#include "game/state/game_mgr.h"
#include "game/util/services.h"
#include "platform/toolkit/scroll_pane.h"
#include "protocol/player_replies.h"
#include "ui/bindings/fui_LobbyRedProg.h"
#include "ui/bindings/fui_StatisticsComponent.h"

namespace tessaly {
namespace {

constexpr int kNormalItems = 5;
// From this level on the bar is scrolled: by a fixed share at first, later so as to keep the player's place in view.
constexpr int kFirstScrolledLevel = 3;
constexpr float kFirstScroll = 0.375F;

// The pages of a milestone's controller.
struct Looks {
    int ahead;
    int reached;
    int passed;
};
constexpr Looks kCashOutLooks{6, 5, 2};
constexpr Looks kSmallRewardLooks{8, 7, 3};
constexpr Looks kPlainLooks{0, 1, 3};

Looks LooksOf(const LevelRewardDraw* row) {
    if (!row) return kPlainLooks;
    if (row->CashOutLevel == row->Id) return kCashOutLooks;
    return row->PassReward < Money::Yuan(1) ? kSmallRewardLooks : kPlainLooks;
}

}  // namespace

void GameSceneLevelStar::Init(fui_LobbyRedProg& gObject) {
    rootUI = &gObject;
    Events().Subscribe(EventDefine::UpdateLevel, {this, &GameSceneLevelStar::updateUI});
    updateUI();
}

void GameSceneLevelStar::updateUI() {
    UpdateItem();
    updateProgress();
}

void GameSceneLevelStar::updateNormalItem() {
    const auto& rows = Player().AppleLevelReward;
    for (int index = 0; index < kNormalItems && index < std::ssize(rows); ++index) ShowMilestone(index, rows[index].Id);
}

void GameSceneLevelStar::updateFinalItem() {
    if (!Player().AppleLevelReward.empty()) ShowMilestone(kNormalItems, Player().AppleLevelReward.back().Id);
}

void GameSceneLevelStar::UpdateItem() {
    for (int index = 0; const int level : kMilestones) ShowMilestone(index++, level);
}

void GameSceneLevelStar::updateProgress() {
    const int level = Player().Level();
    const auto reached = std::ranges::count_if(kMilestones, [level](int milestone) { return milestone <= level; });
    rootUI->starProg->SetMax(kMilestones.size());
    rootUI->starProg->SetValue(reached < 2 ? 0 : static_cast<double>(reached) - 0.5);

    if (level < kFirstScrolledLevel) return;
    toolkit::ScrollPane& pane = *rootUI->GetScrollPane();
    const float centred = rootUI->starProg->Share() * rootUI->starProg->Width() - rootUI->Width() / 2;
    pane.SetOffset(std::max(kFirstScroll * pane.Range(), centred), true);
}

void GameSceneLevelStar::ShowMilestone(int index, int level) {
    const auto& rows = Player().AppleLevelReward;
    const auto found = std::ranges::find(rows, level, &LevelRewardDraw::Id);
    const LevelRewardDraw* row = found == rows.end() ? nullptr : &*found;

    fui_LobbyRedProgItem& item = *rootUI->GetChild<fui_LobbyRedProgItem>(fmt::format("item_{}", index));
    item.txtMoney->SetText(row ? row->PassReward.YuanText() : "");
    for (auto* text : {item.txtBlueTxt, item.txtGrayTxt, item.txtYellowTxt}) text->SetText(std::to_string(level));

    const Looks looks = LooksOf(row);
    const int now = Player().Level();
    item.c1->SetSelectedIndex(now < level ? looks.ahead : now == level ? looks.reached : looks.passed);
}

void GlobalRankPart::Update() {
    rootUI->SetVisible(false);
}

}  // namespace tessaly
