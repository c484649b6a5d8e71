/*
 * Settles the end of a level. A win is sent under a fresh request id, and both its answer and the
 * answer to a recovery end in OnPassLevelReceive, which tells the mediator, reports the level and
 * starts the chain of windows. The id stays in `settlementId`, so Recover makes sense only after a
 * win has gone out. A loss waits for no answer and resets the game at once.
 */
#include "gameplay/level/pass_level_settlement.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "framework/core/log_util.h"
#include "framework/timers/time_manager.h"
#include "game/net/request_query.h"
#include "game/state/game_mgr.h"
#include "gameplay/game_mediator.h"
#include "gameplay/level/level_requests.h"
#include "gameplay/rules/board_builder.h"
#include "gameplay/screen/screen_lock.h"
#include "protocol/level_replies.h"
#include "sdk/analytics/report_define.h"
#include "sdk/analytics/report_util.h"

namespace tessaly {
namespace {

constexpr float kGuardSeconds = 1;

void Report(int passedLevel) {
    using NewPlayer = ReportDefine::fruit_newPlayer_Define;
    using CheckPoints = ReportDefine::fruit_check_points_Define;
    if (passedLevel == kGuideLevel) ReportUtil::ReportSingle(NewPlayer::EventName, NewPlayer::PassLevel1, 1);
    ReportUtil::Report(CheckPoints::EventName, CheckPoints::PassLevel, passedLevel);
    ReportUtil::Report(CheckPoints::EventName, CheckPoints::PassLevelCount, 1);
}

}  // namespace

void PassLevelSettlement::OnPassLevelSuccess() {
    LogUtil::Log("OnPassLevelSuccess");
    // exchange sets the flag and returns its old value, so a repeated call leaves here, before it
    // can replace `settlementId` while the first request is under way.
    if (std::exchange(request, true)) return;
    TimeManager::Start(kGuardSeconds, [this] { request = false; });
    LockLevelScreen(true);
    settlementId = NewRequestId();
    RequestPassLevel(settlementId, [this](const PassLevelNetReceiveData* reply) { OnPassLevelReceive(reply); });
}

void PassLevelSettlement::Recover(int level, std::function<void()> lost) {
    RequestPassLevel(settlementId, [this, level, lost = std::move(lost)](const PassLevelNetReceiveData* reply) {
        // An answer for another level is not the settlement that the server counted.
        if (!reply || reply->level != level) return lost();
        OnPassLevelReceive(reply);
    });
}

void PassLevelSettlement::OnPassLevelFailed() {
    GameMediator::Instance().ResetGame();
    using Core = ReportDefine2::CORE_EVENTS_QUARN;
    ReportUtil2::Report(Core::EventName, Core::activity_ststus, "失败");
}

void PassLevelSettlement::OnPassLevelReceive(const PassLevelNetReceiveData* reply) {
    // The server may have counted the win all the same.
    if (!reply) return GameMediator::Instance().OnSettlementLost();
    GameMediator::Instance().OnSettled();
    Player().SettledOfferUnseen = 0;
    // The reply's level is one past the level won: a reply with 8 reports 7 as passed.
    Report(reply->level - 1);
    // The chain gets a shared copy, so its windows do not depend on how long `reply` lives.
    firstChain.Execute({std::make_shared<PassLevelNetReceiveData>(*reply), reply->level});
}

}  // namespace tessaly
