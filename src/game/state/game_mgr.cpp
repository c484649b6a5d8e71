/*
 * Keeps the player's figures in step with the server and derives the game's clock from the login
 * reply. The handlers hooked up in OnInit copy replies into the GameRemoteData that the data store
 * holds, and AddCoin raises the balances there between replies. A one-second tick runs from
 * creation, while the day and balance checks wait for InitDataTimer. DoubtBalances only raises a
 * flag: CheckBalances turns it into a request, and a lost answer starts a growing wait that
 * OnReplyRead ends.
 */
#include "game/state/game_mgr.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "framework/core/log_util.h"
#include "framework/data/data_key.h"
#include "framework/data/data_manager.h"
#include "framework/net/net_result.h"
#include "framework/timers/time_manager.h"
#include "game/net/http_net_setting.h"
#include "game/net/net.h"
#include "game/net/reply_keys.h"
#include "game/ports/economy_ports.h"
#include "game/ports/guide_port.h"
#include "game/ports/level_table_port.h"
#include "game/state/game_data.h"
#include "game/state/game_def.h"
#include "game/state/time_util.h"
#include "game/util/services.h"
#include "platform/base/port.h"
#include "platform/engine/clock.h"
#include "protocol/message_type.h"
#include "sdk/tavo.h"

namespace tessaly {
namespace {

constexpr DataKey<GameRemoteData> kRemoteData{RuntimeDataKey::RemoteData};

constexpr float kNewDayCheckSeconds = 5;
constexpr float kBalanceCheckSeconds = 5;
constexpr float kLongestBalanceWait = 60;
constexpr float kSecondDayCheckDelay = 0.25F;

// The server sends a negative figure for one that it does not know.
template <class T>
void TakeIfSent(T& figure, T sent) {
    if (sent >= 0) figure = sent;
}

}  // namespace

void GameMgr::OnInit() {
    IDataManager& store = DataStore();
    for (const auto& login : {ReplyKey::UserLogin, ReplyKey::UserDebugLogin}) {
        store.Subscribe(login, {this, &GameMgr::OnUserLoginReceive});
    }
    store.Subscribe(ReplyKey::Home, {this, &GameMgr::OnHomeReceive});
    store.Subscribe(ReplyKey::EndVideo, {this, &GameMgr::OnEndVideoReceive});
    TimeManager::Start(TimeManager::kForever, 1.0F, {this, &GameMgr::OnSecond});
}

// The store owns the object; the pointer is fetched on first use and kept from then on.
GameLocalData& GameMgr::Data() {
    if (data == nullptr) data = &DataStore().LoadData(kGameLocalData);
    return *data;
}

GameRemoteData& GameMgr::RemoteData() {
    if (remoteData == nullptr) remoteData = &DataStore().GetRuntimeData(kRemoteData);
    return *remoteData;
}

// The time since the login comes from the engine's running clock. A LoginTime of 1'000'000 with
// loginRealTime 50 gives 1'012'500 when RealTime reads 62.5.
std::int64_t GameMgr::NowTime() {
    const std::int64_t loginTime = RemoteData().LoginTime;
    if (loginTime <= 0) return TimeUtil::DateNow();
    return loginTime + static_cast<std::int64_t>((engine::Time().RealTime() - loginRealTime) * TimeUtil::kSecondMs);
}

void GameMgr::AddCoin(AddRewardData reward) {
    // The room left is worked out by subtraction, since adding first could overflow int. With a
    // balance of 2'147'483'640 there is room for 7, so a reward of 10 is refused. A negative
    // balance counts as 0, or the subtraction itself would overflow.
    if (const int balance = RemoteData().WxCoin();
        reward.WxCoin > std::numeric_limits<int>::max() - std::max(balance, 0)) {
        LogUtil::LogError(fmt::format("GameMgr::AddCoin->钻石超出范围 {} + {}", balance, reward.WxCoin));
        DoubtBalances();
        // Clearing both parts sends the reward down the nothing-to-add path, so the callback still
        // runs and the caller is not left waiting.
        reward.RedCoin = Money();
        reward.WxCoin = 0;
    }
    if (reward.RedCoin > Money() || reward.WxCoin > 0) {
        GameRemoteData& player = RemoteData();
        if (reward.RedCoin > Money()) player.SetMoney(player.Money() + reward.RedCoin);
        if (reward.WxCoin > 0) player.SetWxCoin(player.WxCoin() + reward.WxCoin);
        Port<ICashPort>::Get().RefreshCashPage();

        if (reward.OnlyFly) {
            // The fly port gets each amount with the balance already raised by it. It also takes
            // over the callback, so the return keeps that from running here as well.
            Port<IRewardFlyPort>::Get().Fly(
                {reward.RedCoin, player.Money(), reward.WxCoin, player.WxCoin(), std::move(reward.Callback)});
            return;
        }
        if (reward.ShowGetRewardWindow) return;
    }
    if (reward.Callback) reward.Callback();
}

void GameMgr::RequestHomeInfo() {
    Net::Request<HomeInfoReceiveData>(MessageType::Home);
}

void GameMgr::InitDataTimer() {
    TimeManager::Start(TimeManager::kForever, kNewDayCheckSeconds, {this, &GameMgr::CheckNewDay});
    TimeManager::Start(TimeManager::kForever, kBalanceCheckSeconds, {this, &GameMgr::CheckBalances});
}

void GameMgr::GuideOpenGame() {
    if (Port<IGuidePort>::Get().IsGuiding()) return;
    TimeManager::Start(kSecondDayCheckDelay, {this, &GameMgr::CheckSecondDay});
}

bool GameMgr::IsNewPlayer() {
    return RemoteData().LoginTime > 0 && RemoteData().LoginTime == RemoteData().CreateTime;
}

bool GameMgr::IsFirstDay() {
    return TimeUtil::IsSameDay(RemoteData().CreateTime, NowTime());
}

std::string GameMgr::DotFormat(double value) {
    return fmt::format("{:.2f}", value);
}

void GameMgr::OnUserLoginReceive(const UserLoginNetReceiveData& reply) {
    // The client has taken the key out before: without it, the reply is no login. The login state refuses a reply
    // without a playable level too, and logs in again.
    if (!reply.Success() || HttpNetSetting::Instance().SecretKey().empty() || !IsPlayableLevel(reply.tolvarLevel)) {
        return;
    }
    GameRemoteData& player = RemoteData();
    player.SetIsSign(reply.isSign);
    player.IsBindQuanYiAlipay = reply.isBindQuanYiAlipay;
    player.SetMoney(reply.redCoin);
    player.SetWxCoin(reply.wxCoin);
    player.LoginTime = reply.nowTime;
    player.CreateTime = reply.CreateTime;
    // Taken together with LoginTime: NowTime adds the time since this reading to that value, so
    // changing one without the other would shift the clock.
    loginRealTime = engine::Time().RealTime();
    player.IsBind = reply.isBind;
    player.SetLevel(reply.tolvarLevel);
    player.roi = reply.roi;
    player.userNearestEcpm20 = reply.playerValue;
    Tavo::Account().SetEcpmAve(reply.playerValue);
    player.videoRevenue = reply.videoRevenue;
    player.DrawSum = reply.drawSum;
    player.AppleLevelReward = reply.AppleLevelReward;
    if (reply.isBind && reply.userBindInfo) {
        HttpNetSetting::Instance().NickName = reply.userBindInfo->nickName;
        HttpNetSetting::Instance().IconUrl = reply.userBindInfo->avatarUrl;
    }
    TakeIfSent(player.VideoCount, reply.videoCount);
}

void GameMgr::OnHomeReceive(const HomeInfoReceiveData& reply) {
    if (!reply.Success()) return;
    RemoteData().SetMoney(reply.uMoney);
    RemoteData().SetWxCoin(reply.wxCoin);
    RemoteData().VideoCount = reply.videoCount;
}

void GameMgr::OnEndVideoReceive(const EndVideoNetReceiveData& reply) {
    if (!reply.Success()) return;
    GameRemoteData& player = RemoteData();
    TakeIfSent(player.roi, reply.roi);
    TakeIfSent(player.userNearestEcpm20, reply.userNearestEcpm20);
    TakeIfSent(player.VideoCount, reply.VideoCount);
    TakeIfSent(player.videoRevenue, reply.videoRevenue);
}

// A turn is reported when two ticks in a row lie in neighbouring hours: 05:59:59 and then 06:00:00
// dispatches true. A clock that jumps from 04 to 07 reports nothing.
void GameMgr::OnSecond() {
    int& online = Data().DailyOnLineTime;
    if (online < GameLocalData::kMostOnLineSeconds) ++online;

    const std::int64_t now = NowTime();
    const auto before = std::exchange(lastSecondTime, now);
    if (!before) return;
    const int hour = TimeUtil::TickToDate(now).Hour;
    const bool hourHasTurned = TimeUtil::TickToDate(*before).Hour == hour - 1;
    if (hourHasTurned && (hour == TimeUtil::kDawnHour || hour == TimeUtil::kDuskHour)) {
        Events().Dispatch(EventDefine::DayNightChange, hour == TimeUtil::kDawnHour);
    }
}

void GameMgr::CheckNewDay() {
    const std::int64_t now = NowTime();
    if (Data().loginTime == 0) Data().loginTime = now;
    if (TimeUtil::IsSameDay(Data().loginTime, now)) return;
    // Moved on before the reset, so that the next check, five seconds later, finds the same day
    // and does not reset again.
    Data().loginTime = now;
    Data().ResetDailyData();
    LogUtil::Log("数据跨天了");
    RequestHomeInfo();
}

// The timer's id is cleared too, because CheckBalances sends nothing while it is non-zero. A doubt
// already raised stays flagged for the next check.
void GameMgr::OnReplyRead() {
    balanceWait = 0;
    TimeManager::Stop(std::exchange(balanceWaitTimer, 0));
}

// One request at a time: each is answered, if only by a failure once it has timed out.
void GameMgr::CheckBalances() {
    // The exchange stands last so that the doubt is used up only when a request really goes out.
    // One raised while a request or a wait is running survives and is sent later.
    if (balanceRequestSent || balanceWaitTimer != 0 || !std::exchange(balancesInDoubt, false)) return;
    balanceRequestSent = true;
    Net::Send<HomeInfoReceiveData>(MessageType::Home, [this](const auto& result) { OnBalanceAnswer(result); });
}

// While no reply can be read, each wait is twice as long as the one before it, up to a minute. A lost answer has left
// the balances in doubt, so the request goes out again when the wait is over.
void GameMgr::OnBalanceAnswer(const NetResult<HomeInfoReceiveData>& result) {
    balanceRequestSent = false;
    if (result.Data) return;
    // From 0 the waits run 10, 20, 40 and then 60 seconds, since 80 is cut to the longest wait.
    balanceWait = std::min(std::max(balanceWait, kBalanceCheckSeconds) * 2, kLongestBalanceWait);
    balanceWaitTimer = TimeManager::Start(balanceWait, {this, &GameMgr::OnBalanceWaitOver});
}

void GameMgr::OnBalanceWaitOver() {
    // Cleared first, or CheckBalances would take the wait for a running one and return.
    balanceWaitTimer = 0;
    CheckBalances();
}

void GameMgr::CheckSecondDay() {
    // For an account created on Monday at 23:00, all of Tuesday counts. IsFirstDay is tested too,
    // because on a 25-hour day an account created at 00:10 is still on its first day 24 hours
    // later.
    if (!IsFirstDay() && TimeUtil::IsSameDay(RemoteData().CreateTime + TimeUtil::kDayMs, NowTime())) {
        Data().HaveSecondDayFirstLogin = true;
    }
}

}  // namespace tessaly
