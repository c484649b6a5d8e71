/*
 * Fills the rate page from the player's balance, level and the server's reward rows, and leads on
 * to the cash-out dialog. OnShow takes the figures afresh and groups the rows into runs of one
 * rate, which the list renderer then reads by index. When a cash-out is open, the dialog comes up
 * by the green button or by itself after a few seconds, and closing the dialog closes the page as
 * well.
 */
#include "economy/cash/win_cash_main.h"

#include <fmt/core.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "economy/cash/cash_dialogs.h"
#include "economy/cash/cash_rates.h"
#include "economy/cash/win_cash_main_record.h"
#include "economy/reports.h"
#include "framework/timers/time_manager.h"
#include "game/notice/notice_mgr.h"
#include "game/state/game_data.h"
#include "game/state/game_mgr.h"
#include "game/util/audio_define.h"
#include "platform/engine/engine.h"
#include "ui/bindings/fui_CashRateItem.h"
#include "ui/ui_manager.h"
#include "ui/window.h"

namespace tessaly {
namespace {

constexpr float kSecondsUntilAsked = 4;

}  // namespace

std::string RateConfig::getText1(int currentLevel) const {
    // Levels 3, 4 and 5 give "3关-5关", and a run of level 3 alone gives "3关". An empty levelList
    // must not get here, since front() needs an element.
    std::string text = fmt::format("{}关", levelList.front());
    if (levelList.size() > 1) text += fmt::format("-{}关", levelList.back());
    return isCurrent(currentLevel) ? text + " (当前)" : text;
}

std::string RateConfig::getText2() const {
    return fmt::format("{}%", rate);
}

std::vector<RateConfig> getRateList(std::span<const LevelRewardDraw> rows) {
    std::vector<RateConfig> list;
    for (const LevelRewardDraw& row : rows) {
        // Compares with the last run only, so equal rates that are not neighbours stay apart:
        // levels 1 to 4 at 10, 10, 20 and 10 give the runs 1-2, 3 and 4. The rates are compared
        // exactly, and the rows are taken to come in ascending order of level.
        if (list.empty() || list.back().rate != row.RateValue) list.push_back({.rate = row.RateValue});
        list.back().levelList.push_back(row.Id);
    }
    return list;
}

void WinCashMain::OnInitialize() {
    const auto& content = *view->Content;
    content.rateList->SetItemRenderer({this, &WinCashMain::RenderRate});
    content.btnClose->OnClick().Add({this, &WinCashMain::OnClickClose});
    content.btnGreen->OnClick().Add({this, &WinCashMain::AskToCashOut});
    content.btnGray->OnClick().Add([] { NoticeMgr::Instance().Show(NotQualifiedText()); });
    content.btnRecord->OnClick().Add([] { Ui().Show<WinCashMainRecord>(); });
}

void WinCashMain::OnShow() {
    Window::OnShow();
    const auto& content = *view->Content;
    const GameRemoteData& player = Player();
    content.txtMoney->SetText(player.Money().YuanText());
    const std::optional<Money> payOut = PayOut();
    content.txtCash->SetText(payOut ? payOut->YuanText() : "比例未公布，金额未知");

    // The runs must be in place before the item count is set, because RenderRate looks them up by
    // index.
    rateConfigs = getRateList(player.AppleLevelReward);
    content.rateList->SetItemCount(static_cast<int>(rateConfigs.size()));

    const bool canDraw = Args().CanDraw;
    content.c1->SetSelectedIndex(canDraw ? 0 : 1);
    // The player may have pressed the green button before the time is up; AskToCashOut then finds
    // the dialog open and does nothing.
    if (canDraw) TimeManager::Start(kSecondsUntilAsked, WhileOpen([this] { AskToCashOut(); }));
    ShowDistanceToCashOut();
    PlayNextSound();
}

void WinCashMain::OnClose() {
    Window::OnClose();
    ReportButton("提现记录弹窗-返回");
}

void WinCashMain::ShowDistanceToCashOut() {
    const std::optional<int> next = NextCashOutLevel();
    view->Content->distance->SetVisible(next.has_value());
    if (!next) return;
    // With the next cash-out at level 12 and the player at level 9 the text says 3; zero means
    // that the present level is the one to pass.
    const int distance = *next - Player().Level();
    view->Content->txtHasLevel->SetText(
        distance == 0 ? std::string("通过本关即可提现")
                      : fmt::format("距提现关卡还有[color=#E2432C][b]{}[/b][/color]关", distance));
}

void WinCashMain::PlayNextSound() {
    // The first sound is drawn at random, and each later call takes the other one.
    firstSound = firstSound ? !*firstSound : engine::Rng().Range(0, 2) == 0;
    PlaySound(*firstSound ? AudioDefine::Cash1 : AudioDefine::Cash2);
}

void WinCashMain::RenderRate(int index, toolkit::Component& row) {
    auto* item = dynamic_cast<fui_CashRateItem*>(&row);
    if (item == nullptr) return;
    const RateConfig& rate = rateConfigs.at(index);
    item->txt1->SetText(rate.getText1(CurrentRateLevel()));
    item->txt2->SetText(rate.getText2());
    item->c1->SetSelectedIndex(rate.isCurrent(CurrentRateLevel()) ? 1 : 0);
}

void WinCashMain::AskToCashOut() {
    if (Ui().IsOpen<WinCashTip>()) return;
    Ui().Show<WinCashTip>(CashTipData{.Amount = PayOut(), .OnClosed = [] { Ui().Close<WinCashMain>(); }});
}

void WinCashMain::OnClickClose() {
    // While a cash-out is open, the close button brings up WinCashCloseTips instead of closing the
    // page.
    Args().CanDraw ? Ui().Show<WinCashCloseTips>() : Close();
}

std::optional<Money> WinCashMain::PayOut() {
    // An empty result differs from a zero amount: OnShow then writes that the rate is not
    // published, and the dialog receives the empty Amount.
    const std::optional<float> rate = RatesAt(CurrentRateLevel()).Own();
    if (!rate) return std::nullopt;
    return Player().Money().Share(*rate);
}

}  // namespace tessaly
