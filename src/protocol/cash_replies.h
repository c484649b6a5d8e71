#pragma once

#include <string>
#include <vector>

#include "platform/base/record.h"
#include "protocol/base_net_receive_data.h"
#include "protocol/money.h"

// The replies about cash-outs and member rights. Each member is a wire key, misspellings included. A Money is a number
// of yuan on the wire; the integers of the campaign and the sign-in are hundredths of a yuan.
// The eCPM figures are the ad network's, not the player's money, and stay doubles.
namespace tessaly {

struct MainCashInfoReceiveData : BaseNetReceiveData {
    Money uMoney;
    int wxCoin = 0;
    int mCount = 0;  // The cash-outs made.

    void Fields(RecordIo& io) { io("error", error)("uMoney", uMoney)("wxCoin", wxCoin)("mCount", mCount); }
};

struct MainCashOutReceiveData : BaseNetReceiveData {
    double ecpmSum = 0;
    double ecpmVal = 0;
    int drawSum = 0;  // Whole yuan, like dailyDrawSum.
    Money money;      // The pay-out.
    int dailyDrawCount = 0;
    int dailyDrawSum = 0;
    int sumDrawCount = 0;
    std::string errorInfo;
    bool fake = false;  // True when the server has not paid it.

    void Fields(RecordIo& io) {
        io("error", error)("ecpmSum", ecpmSum)("ecpmVal", ecpmVal)("drawSum", drawSum)("money", money);
        io("dailyDrawCount", dailyDrawCount)("dailyDrawSum", dailyDrawSum)("sumDrawCount", sumDrawCount);
        io("errorInfo", errorInfo)("fake", fake);
    }
};

struct MainCashGetVideoValueReceiveData : BaseNetReceiveData {
    int videoMoney = 0;
    int noVideoMoney = 0;

    void Fields(RecordIo& io) { io("error", error)("videoMoney", videoMoney)("noVideoMoney", noVideoMoney); }
};

struct AlipayRTAStateNetReceiveData : BaseNetReceiveData {
    int RTAState = 0;
    int RTAMoney = 0;

    void Fields(RecordIo& io) { io("error", error)("RTAState", RTAState)("RTAMoney", RTAMoney); }
};

struct DrawAlipayRTANetReceiveData : BaseNetReceiveData {
    int money = 0;

    void Fields(RecordIo& io) { io("error", error)("money", money); }
};

struct SignHomePageReceiveData : BaseNetReceiveData {
    std::vector<int> showList;     // The amounts of the seven days.
    std::vector<int> drawHistroy;  // Their states.

    void Fields(RecordIo& io) { io("error", error)("showList", showList)("drawHistroy", drawHistroy); }
};

struct SignDrawByDayReceiveData : BaseNetReceiveData {
    int money = 0;

    void Fields(RecordIo& io) { io("error", error)("money", money); }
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
    int addMoney = 0;

    void Fields(RecordIo& io) { io("error", error)("addMoney", addMoney); }
};

// No path answers with it at present.
struct QuanYiUrlReceiveData : BaseNetReceiveData {
    std::string url;

    void Fields(RecordIo& io) { io("error", error)("url", url); }
};

}  // namespace tessaly
