/*
 * Shows the windows that follow a settled level, in two linked stages over one shared reply.
 * `Execute` stores the context, `QueueWindows` hands `ShowNextWindow` to the pop-up queue, and
 * that takes one window off the stage's list, shows it and queues itself again until the list is
 * empty. `OnWindowsDone` then ends the stage: the first unlocks the level screen and passes the
 * context on, and the second refreshes the cash page and asks for the next level.
 */
#include "gameplay/level/game_over_chain.h"

#include <fmt/core.h>

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/log_util.h"
#include "framework/timers/time_manager.h"
#include "game/notice/view_util.h"
#include "game/ports/economy_ports.h"
#include "game/ports/level_economy_ports.h"
#include "gameplay/game_mediator.h"
#include "gameplay/level/settlement_windows.h"
#include "gameplay/screen/screen_lock.h"
#include "platform/base/json.h"
#include "platform/base/port.h"
#include "protocol/level_replies.h"
#include "protocol/money.h"
#include "ui/ui_manager.h"

namespace tessaly {
namespace {

constexpr float kPauseAfterLevel = 0.5F;

// Throws when the reply lacks the value, or when it is no number or no amount.
template <class Value>
Value Parameter(const PassLevelNetReceiveData& reply, EWinType window, const std::string& name) {
    // `at` throws for a missing window or name, and `value` for an empty optional. `showWinByType`
    // catches either, so a bad parameter costs one window and not the rest of the chain.
    return FromJsonText<std::optional<Value>>(reply.winParamMap.at(static_cast<int>(window)).at(name).text).value();
}

// A whole percentage from 0 to 100; throws for any other.
int RateIn(const PassLevelNetReceiveData& reply, const char* name) {
    const int rate = Parameter<int>(reply, EWinType::CashMain, name);
    if (rate < 0 || rate > 100) throw JsonError(fmt::format("{}: a rate is out of range", name));
    return rate;
}

CashOutOffer OfferIn(const PassLevelNetReceiveData& reply) {
    return {Parameter<Money>(reply, EWinType::CashMain, "currentRedCoin"), RateIn(reply, "vipRatio"),
            RateIn(reply, "noVipRatio"), Parameter<int>(reply, EWinType::CashMain, "signType")};
}

void ShowWindow(EWinType type, const PassLevelNetReceiveData& reply) {
    IMemberRightsPort& memberRights = Port<IMemberRightsPort>::Get();
    IRedPacketPort& redPackets = Port<IRedPacketPort>::Get();
    switch (type) {
        case EWinType::CashMain:
            memberRights.ShowCashOut(OfferIn(reply));
            return;
        case EWinType::PassLevel:
            Ui().Show<WinPassLevel>();
            return;
        case EWinType::NewPlayer:
            Ui().Show<WinNewPlayerWelfare>();
            return;
        case EWinType::APPLELEVEL:
            redPackets.ShowAppleRed(Parameter<Money>(reply, type, "redCoin"));
            return;
        case EWinType::AppleRed:
            redPackets.ShowAppleRed2(Parameter<Money>(reply, type, "redCoin"));
            return;
        case EWinType::LevelTurnTable:
            memberRights.ShowLevelTurnTable();
            return;
        case EWinType::OTHER:
            return LogUtil::LogError("没有该窗口:OTHER");
    }
    LogUtil::LogError(fmt::format("没有该窗口:{}", static_cast<int>(type)));
}

}  // namespace

void AbstractGameOverChain::Next() {
    if (nextChain) nextChain->Execute(context);
}

void AbstractGameOverChain::QueueWindows() {
    ViewUtil::ShowWindowByQueue({this, &AbstractGameOverChain::ShowNextWindow}, true);
}

// The end is found on a pass of its own, after the last window: a list of two takes three passes,
// two that show a window and one that finds the list empty and ends the stage.
void AbstractGameOverChain::ShowNextWindow() {
    if (!HasWindows()) return OnWindowsDone();
    std::vector<EWinType>& windows = (*context.Data).*list;
    const EWinType type = windows.front();
    // Taken off whether or not it then opens. A window that failed and stayed at the front would
    // be met again on every pass.
    windows.erase(windows.begin());
    showWinByType(type);
    QueueWindows();
}

void AbstractGameOverChain::showWinByType(EWinType winType) const {
    try {
        ShowWindow(winType, *context.Data);
    } catch (const std::exception& error) {
        LogUtil::LogError(fmt::format("Settlement window {} is skipped: {}", static_cast<int>(winType), error.what()));
    }
}

GameOverInChain::GameOverInChain()
    : AbstractGameOverChain(&PassLevelNetReceiveData::gameWinList, std::make_unique<GameOverOutChain>()) {}

void GameOverInChain::Execute(GameOverChainData chainData) {
    AbstractGameOverChain::Execute(std::move(chainData));
    // With nothing to show, the stage ends at once and does not wait its turn in the pop-up queue.
    if (HasWindows()) return QueueWindows();
    OnWindowsDone();
}

void GameOverInChain::OnWindowsDone() {
    LockLevelScreen(false);
    Next();
}

GameOverOutChain::GameOverOutChain() : AbstractGameOverChain(&PassLevelNetReceiveData::overWinList, nullptr) {}

void GameOverOutChain::Execute(GameOverChainData chainData) {
    AbstractGameOverChain::Execute(std::move(chainData));
    // Without a reply the chain ends here, and no level is asked for. The timer holds a bare
    // `this`, so the chain has to live past the pause.
    if (context.Data) TimeManager::Start(kPauseAfterLevel, [this] { QueueWindows(); });
}

void GameOverOutChain::OnWindowsDone() {
    // For a reward that came without a window. Asked any sooner, a window's credit would count its reward twice.
    Port<ICashPort>::Get().RefreshCashPage();
    GameMediator::Instance().StartRequestGame();
}

}  // namespace tessaly
