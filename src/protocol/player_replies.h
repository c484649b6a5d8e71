#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/record.h"
#include "protocol/base_net_receive_data.h"
#include "protocol/money.h"

// The replies about the player, the balances and the videos. Each member is a wire key. A Money is a number of yuan on
// the wire; a "wxCoin" is a diamond. Times are epoch milliseconds. The eCPM, revenue and roi figures are the ad
// network's measures of the player's worth, not money that the player is shown or paid, and stay floating-point.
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
        io("CashOutLevel", CashOutLevel)("Visible", Visible)("RateValue", RateValue)("VipRateValue", VipRateValue);
    }
};

// The end of the year 9999 in epoch milliseconds. A time after it, or one before 1970, is no clock's, and sums of times
// stay far from overflowing below it.
inline constexpr std::int64_t kLatestTime = 253'402'300'799'999;

// A reply with a time outside [0, kLatestTime] is unreadable.
struct UserLoginNetReceiveData : BaseNetReceiveData {
    std::int64_t nowTime = 0;
    std::int64_t CreateTime = 0;
    int drawSum = 0;  // Cashed out so far, in whole yuan.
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
        io("drawSum", drawSum)("redCoin", redCoin);
        io("wxCoin", wxCoin)("isBind", isBind)("isBindQuanYiAlipay", isBindQuanYiAlipay)("isSign", isSign);
        io("userBindInfo", userBindInfo)("videoCount", videoCount)("configVersion", configVersion)("roi", roi);
        io("playerValue", playerValue)("videoRevenue", videoRevenue)("tolvarLevel", tolvarLevel);
        io("extraGridState", extraGridState)("AppleLevelReward", AppleLevelReward)("sk", sk)("playMoney", playMoney);
    }
};

struct HomeInfoReceiveData : BaseNetReceiveData {
    Money uMoney;
    int wxCoin = 0;
    int videoCount = 0;

    void Fields(RecordIo& io) { io("error", error)("uMoney", uMoney)("wxCoin", wxCoin)("videoCount", videoCount); }
};

struct HeartBeatReceiveData : BaseNetReceiveData {
    int uMoney = 0;
    int thousandRedPoint = 0;
    bool taskRedPoint = false;

    void Fields(RecordIo& io) {
        io("error", error)("uMoney", uMoney)("thousandRedPoint", thousandRedPoint)("taskRedPoint", taskRedPoint);
    }
};

struct GameAdInfoNetReceiveData : BaseNetReceiveData {
    double PlayerValue = 0;  // The average eCPM.
    int todayVideoCount = 0;
    double roi = 0;

    void Fields(RecordIo& io) {
        io("error", error)("PlayerValue", PlayerValue)("todayVideoCount", todayVideoCount)("roi", roi);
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
    // The amount of a cash-out that the server had left unpaid and has now paid, in whole yuan; 0 for none.
    int fakeDrawSend = 0;
    // The same in hundredths of a yuan, so that any amount can be named. A server that sends only the whole yuan leaves
    // it 0, and a server that sends it leaves the whole yuan 0 for an amount with a fraction.
    std::int64_t fakeDrawSendCents = 0;

    // Zero when nothing was paid.
    [[nodiscard]] Money PaidHeldCashOut() const {
        if (fakeDrawSendCents > 0) return Money::Hundredths(fakeDrawSendCents);
        return fakeDrawSend > 0 ? Money::Yuan(fakeDrawSend) : Money();
    }

    void Fields(RecordIo& io) {
        io("error", error)("VideoCount", VideoCount)("currentUMoney", currentUMoney)("currentWXCoin", currentWXCoin);
        io("videoRevenue", videoRevenue)("roi", roi)("userNearestEcpm20", userNearestEcpm20)("uMoney", uMoney);
        io("eliminateCount", eliminateCount)("fakeDrawSend", fakeDrawSend)("fakeDrawSendCents", fakeDrawSendCents);
    }
};

// Both amounts are credits.
struct TimeOutVideoNetReceiveData : BaseNetReceiveData {
    std::string msg;
    int currentRedCoin = 0;
    int currentWxCoin = 0;

    void Fields(RecordIo& io) {
        io("error", error)("msg", msg)("currentRedCoin", currentRedCoin)("currentWxCoin", currentWxCoin);
    }
};

struct NoDataReceiveData : BaseNetReceiveData {};

}  // namespace tessaly
