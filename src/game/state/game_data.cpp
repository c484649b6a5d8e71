/*
 * Announces changes to the player's server-side values, and resets and lists the fields that the
 * device saves.
 */
#include "game/state/game_data.h"

#include <utility>

#include "game/util/services.h"
#include "platform/base/record.h"
#include "protocol/money.h"

namespace tessaly {

void GameRemoteData::SetMoney(tessaly::Money value) {
    curMoney = value;
    Events().Dispatch(EventDefine::MoneyChanged);
}

void GameRemoteData::SetWxCoin(int value) {
    curWxCoin = value;
    // The same event as for the money, and it carries no data, so a listener has to read both
    // balances.
    Events().Dispatch(EventDefine::MoneyChanged);
}

void GameRemoteData::SetLevel(int value) {
    // The new level is stored before the event goes out, so listeners read the new one. Setting 3
    // over 3 raises nothing.
    if (std::exchange(level, value) != value) Events().Dispatch(EventDefine::UpdateLevel);
}

void GameRemoteData::SetIsSign(bool value) {
    if (std::exchange(isSign, value) != value) Events().Dispatch(EventDefine::VipStateUpdate);
}

// Does not move loginTime, which marks when these counters began.
void GameLocalData::ResetDailyData() {
    DailyOnLineTime = 0;
    PushSignByVideoCount = 0;
    TodaySignShowed = false;
}

void GameLocalData::Fields(RecordIo& io) {
    // The two numbers are the accepted range, here 0 to 604800 seconds.
    io("DailyOnLineTime", DailyOnLineTime, 0, kMostOnLineSeconds)("HaveSecondDayFirstLogin", HaveSecondDayFirstLogin);
    io("loginTime", loginTime)("PushSignByVideoCount", PushSignByVideoCount, 0, kMostTimes);
    io("AliRTAResult", AliRTAResult)("TodaySignShowed", TodaySignShowed);
    io("ForceEliminateRedVideoCount", ForceEliminateRedVideoCount, 0, kMostTimes)("CashRecord", CashRecord);
    io("ShowNewPlayer", ShowNewPlayer)("Guided", Guided)("reduceCashLevel", reduceCashLevel);
}

}  // namespace tessaly
