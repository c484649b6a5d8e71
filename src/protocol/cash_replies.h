#pragma once

#include <string>
#include <vector>

#include "platform/base/record.h"
#include "protocol/base_net_receive_data.h"
#include "protocol/money.h"

// The replies about cash-outs and member rights. Each member is a wire key, misspellings included. A Money is a number
// of yuan on the wire unless its entry names another unit: the campaign and the sign-in send hundredths of a yuan,
// the sums cashed out whole yuan.
// The eCPM figures are the ad network's, not the player's money, and stay doubles.
namespace tessaly {

struct MainCashInfoReceiveData : BaseNetReceiveData {
    Money uMoney;
    int wxCoin = 0;
    int mCount = 0;  // The cash-outs made.

    void Fields(RecordIo& io) {
        io("error", error)("uMoney", uMoney)("wxCoin", wxCoin, 0, kMostDiamonds)("mCount", mCount, 0, kMostTimes);
    }
};

struct MainCashOutReceiveData : BaseNetReceiveData {
    double ecpmSum = 0;
    double ecpmVal = 0;
    Money drawSum;  // Cashed out so far.
    Money money;    // The pay-out.
    int dailyDrawCount = 0;
    Money dailyDrawSum;
    int sumDrawCount = 0;
    std::string errorInfo;
    // True when the server has not paid it. Anything but true or false, null too, makes the reply unreadable: a
    // result that cannot be told is never taken for a paid one.
    bool fake = false;

    void Fields(RecordIo& io) {
        io("error", error)("ecpmSum", ecpmSum)("ecpmVal", ecpmVal)("drawSum", drawSum, MoneyUnit::kWholeYuan);
        io("money", money)("dailyDrawCount", dailyDrawCount, 0, kMostTimes);
        io("dailyDrawSum", dailyDrawSum, MoneyUnit::kWholeYuan)("sumDrawCount", sumDrawCount, 0, kMostTimes);
        io("errorInfo", errorInfo)("fake", fake, kFlagOnly);
    }
};

struct MainCashGetVideoValueReceiveData : BaseNetReceiveData {
    Money videoMoney;  // Below zero for an amount that the server does not name.
    Money noVideoMoney;

    void Fields(RecordIo& io) {
        io("error", error)("videoMoney", videoMoney, MoneyUnit::kHundredths);
        io("noVideoMoney", noVideoMoney, MoneyUnit::kHundredths);
    }
};

struct AlipayRTAStateNetReceiveData : BaseNetReceiveData {
    int RTAState = 0;
    Money RTAMoney;

    void Fields(RecordIo& io) {
        io("error", error)("RTAState", RTAState)("RTAMoney", RTAMoney, MoneyUnit::kHundredths);
    }
};

struct DrawAlipayRTANetReceiveData : BaseNetReceiveData {
    Money money;

    void Fields(RecordIo& io) { io("error", error)("money", money, MoneyUnit::kHundredths); }
};

struct SignHomePageReceiveData : BaseNetReceiveData {
    std::vector<Money> showList;   // The amounts of the seven days.
    std::vector<int> drawHistroy;  // Their states.

    void Fields(RecordIo& io) {
        io("error", error)("showList", showList, MoneyUnit::kHundredths)("drawHistroy", drawHistroy);
    }
};

struct SignDrawByDayReceiveData : BaseNetReceiveData {
    Money money;

    void Fields(RecordIo& io) { io("error", error)("money", money, MoneyUnit::kHundredths); }
};

struct AuthInfoReceiveData : BaseNetReceiveData {
    std::string AuthInfo;  // For the host. Never log it.

    void Fields(RecordIo& io) { io("error", error)("AuthInfo", AuthInfo); }
};

struct PayInfoReceiveData : BaseNetReceiveData {
    int PayState = 0;     // 0 when the player may pay.
    std::string PayInfo;  // For the host. Never log it.

    void Fields(RecordIo& io) { io("error", error)("PayState", PayState)("PayInfo", PayInfo); }
};

struct SignInfoReceiveData : BaseNetReceiveData {
    int SignState = 0;     // 0 when the player may sign.
    std::string SignInfo;  // For the host. Never log it.

    void Fields(RecordIo& io) { io("error", error)("SignState", SignState)("SignInfo", SignInfo); }
};

struct SignStateReceiveData : BaseNetReceiveData {
    int state = 0;  // 1 when signed.
    int signType = 0;

    void Fields(RecordIo& io) { io("error", error)("state", state)("signType", signType); }
};

struct HadSignReceiveData : BaseNetReceiveData {
    bool hadSign = false;

    void Fields(RecordIo& io) { io("error", error)("hadSign", hadSign); }
};

// No path answers with it at present.
struct DrawRedAlipayNetReceiveData : BaseNetReceiveData {
    Money addMoney;

    void Fields(RecordIo& io) { io("error", error)("addMoney", addMoney, MoneyUnit::kHundredths); }
};

// No path answers with it at present.
struct QuanYiUrlReceiveData : BaseNetReceiveData {
    std::string url;

    void Fields(RecordIo& io) { io("error", error)("url", url); }
};

}  // namespace tessaly
