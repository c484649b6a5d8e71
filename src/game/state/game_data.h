#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/data/data_key.h"
#include "framework/events/event.h"
#include "platform/base/record.h"
#include "protocol/money.h"
#include "protocol/player_replies.h"

namespace tessaly {

// What the server says about the player. It is never saved: each start's login fills it anew.
class GameRemoteData {
public:
    // The red-packet balance, and the diamonds. Every set raises MoneyChanged, even to the same value.
    [[nodiscard]] tessaly::Money Money() const { return curMoney; }
    void SetMoney(tessaly::Money value);
    [[nodiscard]] int WxCoin() const { return curWxCoin; }
    void SetWxCoin(int value);

    // A change raises UpdateLevel.
    [[nodiscard]] int Level() const { return level; }
    void SetLevel(int value);

    // Whether the player has member rights. A change raises VipStateUpdate.
    [[nodiscard]] bool IsSign() const { return isSign; }
    void SetIsSign(bool value);

    int VideoCount = 0;
    tessaly::Money DrawSum;       // Cashed out so far, which the server counts in whole yuan.
    std::int64_t LoginTime = 0;   // On the server's clock; 0 before the login.
    std::int64_t CreateTime = 0;  // Of the account.
    // The ad network's figures of the player's worth: no money that the player is shown or paid.
    double videoRevenue = 0;
    double roi = 0;
    double userNearestEcpm20 = 0;  // The recent average eCPM.
    bool IsBind = false;           // A WeChat account.
    bool IsBindAlipay = false;
    bool IsBindQuanYiAlipay = false;  // The Alipay account for member rights and cash-outs.
    std::vector<LevelRewardDraw> AppleLevelReward;
    // A level that offers a cash-out was settled, and its answer, with the offer, could not be had from the server.
    int SettledOfferUnseen = 0;

private:
    int level = 0;
    bool isSign = false;
    tessaly::Money curMoney;
    int curWxCoin = 0;
};

// What the device remembers of the player. It is saved whenever the game goes to the background. A saved counter
// outside its plausible range is refused, and the file kept aside; counting stops at the top of the range.
struct GameLocalData {
    static constexpr int kMostOnLineSeconds = 7 * 24 * 60 * 60;
    static constexpr int kMostTimes = 1'000'000;

    int DailyOnLineTime = 0;  // Seconds.
    bool HaveSecondDayFirstLogin = false;
    std::int64_t loginTime = 0;  // When the present day's counters began.
    int PushSignByVideoCount = 0;
    int AliRTAResult = 0;
    bool TodaySignShowed = false;
    int ForceEliminateRedVideoCount = 0;
    std::vector<std::string> CashRecord{"", "", ""};  // Only carried along.
    bool ShowNewPlayer = false;
    bool Guided = false;
    int reduceCashLevel = 0;  // Only carried along.

    // Nothing in here belongs to one run alone.
    void Reset() {}
    void ResetDailyData();

    void Fields(RecordIo& io);
};

inline constexpr DataKey<GameLocalData> kGameLocalData{"GameLocalData"};

namespace EventDefine {

// The player has bound a WeChat account.
inline constexpr BusEvent<> BindWXSuccess{5};
// A balance has been set, changed or not.
inline constexpr BusEvent<> MoneyChanged{300};
// The player's level has changed.
inline constexpr BusEvent<> UpdateLevel{600};
// The membership has begun or ended.
inline constexpr BusEvent<> VipStateUpdate{1306};

}  // namespace EventDefine

}  // namespace tessaly
