#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/record.h"
#include "protocol/base_net_receive_data.h"
#include "protocol/money.h"

// The replies about the player, the balances and the videos. Each member is a wire key. A Money is a number of yuan on
// the wire unless its entry names another unit; a "wxCoin" is a diamond. A rate is a percentage from 0 to 100. Times
// are epoch milliseconds. The eCPM, revenue and roi figures are the ad network's measures of the player's worth, not
// money that the player is shown or paid, and stay floating-point.
namespace tessaly {

struct UserBindInfo {
    std::string nickName;
    std::string avatarUrl;

    void Fields(RecordIo& io) { io("nickName", nickName)("avatarUrl", avatarUrl); }
};

// What one level pays.
struct LevelRewardDraw {
    int Id = 0;  // The level.
    Money AnswerRed;
    std::vector<Money> AnswerVideoRed;
    Money PassReward;
    int CashOutLevel = 0;  // The level at which a cash-out is offered.
    int Visible = 0;
    float RateValue = 0;                // The share of the balance that a cash-out pays.
    std::optional<float> VipRateValue;  // The same for a member, when the server names it.

    void Fields(RecordIo& io) {
        io("Id", Id)("AnswerRed", AnswerRed)("AnswerVideoRed", AnswerVideoRed)("PassReward", PassReward);
        io("CashOutLevel", CashOutLevel)("Visible", Visible)("RateValue", RateValue, 0.0F, 100.0F);
        io("VipRateValue", VipRateValue, 0.0F, 100.0F);
    }
};

// The end of the year 9999 in epoch milliseconds. A time after it, or one before 1970, is no clock's, and sums of times
// stay far from overflowing below it.
inline constexpr std::int64_t kLatestTime = 253'402'300'799'999;

// A reply with a time outside [0, kLatestTime] is unreadable.
struct UserLoginNetReceiveData : BaseNetReceiveData {
    std::int64_t nowTime = 0;
    std::int64_t CreateTime = 0;
    Money drawSum;  // Cashed out so far.
    Money redCoin;
    int wxCoin = 0;
    bool isBind = false;
    bool isBindQuanYiAlipay = false;
    bool isSign = false;
    std::optional<UserBindInfo> userBindInfo;
    int videoCount = -1;  // -1 when the server sent none.
    std::string configVersion;
    float roi = 0;
    double playerValue = 0;  // The recent average eCPM.
    double videoRevenue = 0;
    int tolvarLevel = 0;
    int extraGridState = 0;
    std::vector<LevelRewardDraw> AppleLevelReward;
    std::string sk;          // The login key, encrypted to the client's public key, as Base64.
    bool playMoney = false;  // Only the development server sends it: none of its money is real.

    void Fields(RecordIo& io) {
        io("error", error)("nowTime", nowTime, 0, kLatestTime)("CreateTime", CreateTime, 0, kLatestTime);
        io("drawSum", drawSum, MoneyUnit::kWholeYuan)("redCoin", redCoin);
        io("wxCoin", wxCoin, 0, kMostDiamonds)("isBind", isBind)("isBindQuanYiAlipay", isBindQuanYiAlipay)("isSign",
                                                                                                           isSign);
        io("userBindInfo", userBindInfo)("videoCount", videoCount, -1, kMostTimes)("configVersion", configVersion);
        io("roi", roi)("playerValue", playerValue)("videoRevenue", videoRevenue)("tolvarLevel", tolvarLevel);
        io("extraGridState", extraGridState)("AppleLevelReward", AppleLevelReward)("sk", sk)("playMoney", playMoney);
    }
};

struct HomeInfoReceiveData : BaseNetReceiveData {
    Money uMoney;
    int wxCoin = 0;
    int videoCount = 0;

    void Fields(RecordIo& io) {
        io("error", error)("uMoney", uMoney)("wxCoin", wxCoin, 0, kMostDiamonds)("videoCount", videoCount, 0,
                                                                                 kMostTimes);
    }
};

struct HeartBeatReceiveData : BaseNetReceiveData {
    Money uMoney;
    int thousandRedPoint = 0;
    bool taskRedPoint = false;

    void Fields(RecordIo& io) {
        io("error", error)("uMoney", uMoney, MoneyUnit::kWholeYuan)("thousandRedPoint", thousandRedPoint);
        io("taskRedPoint", taskRedPoint);
    }
};

struct GameAdInfoNetReceiveData : BaseNetReceiveData {
    double PlayerValue = 0;  // The average eCPM.
    int todayVideoCount = 0;
    double roi = 0;

    void Fields(RecordIo& io) {
        io("error", error)("PlayerValue", PlayerValue)("todayVideoCount", todayVideoCount, 0, kMostTimes)("roi", roi);
    }
};

// A negative figure is one that the server did not send.
struct EndVideoNetReceiveData : BaseNetReceiveData {
    int VideoCount = -1;
    Money currentUMoney;    // The balance, not a credit.
    int currentWXCoin = 0;  // The balance, not a credit.
    double videoRevenue = -1;
    double roi = -1;
    double userNearestEcpm20 = 0;
    Money uMoney;
    int eliminateCount = 0;
    // The amount of a cash-out that the server had left unpaid and has now paid, sent in whole yuan; 0 for none.
    Money fakeDrawSend;
    // The same sent in hundredths of a yuan, so that any amount can be named. A server that sends only the whole yuan
    // leaves it 0, and a server that sends it leaves the whole yuan 0 for an amount with a fraction.
    Money fakeDrawSendCents;

    // Zero when nothing was paid.
    [[nodiscard]] Money PaidHeldCashOut() const {
        if (fakeDrawSendCents > Money()) return fakeDrawSendCents;
        return fakeDrawSend > Money() ? fakeDrawSend : Money();
    }

    void Fields(RecordIo& io) {
        io("error", error)("VideoCount", VideoCount, -1, kMostTimes)("currentUMoney", currentUMoney);
        io("currentWXCoin", currentWXCoin, 0, kMostDiamonds)("videoRevenue", videoRevenue)("roi", roi);
        io("userNearestEcpm20", userNearestEcpm20)("uMoney", uMoney)("eliminateCount", eliminateCount);
        io("fakeDrawSend", fakeDrawSend, MoneyUnit::kWholeYuan)("fakeDrawSendCents", fakeDrawSendCents,
                                                                MoneyUnit::kHundredths);
    }
};

// Both amounts are credits.
struct TimeOutVideoNetReceiveData : BaseNetReceiveData {
    std::string msg;
    Money currentRedCoin;
    int currentWxCoin = 0;

    void Fields(RecordIo& io) {
        io("error", error)("msg", msg)("currentRedCoin", currentRedCoin, MoneyUnit::kWholeYuan);
        io("currentWxCoin", currentWxCoin, 0, kMostDiamonds);
    }
};

struct NoDataReceiveData : BaseNetReceiveData {};

}  // namespace tessaly
