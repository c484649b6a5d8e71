#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/base/record.h"
#include "protocol/base_net_receive_data.h"
#include "protocol/money.h"

// The replies about red packets and tasks. Each member is a wire key. An amount is what was won or is on offer, never a
// balance. A Money is a number of yuan on the wire unless its entry names another unit; a "wxCoin" is a diamond.
namespace tessaly {

struct ClearRedReceiveData : BaseNetReceiveData {
    Money currentRedCoin;
    int currentWxCoin = 0;

    void Fields(RecordIo& io) {
        io("error", error)("currentRedCoin", currentRedCoin)("currentWxCoin", currentWxCoin, 0, kMostDiamonds);
    }
};

struct GetAppleRedByFreeReceiveData : BaseNetReceiveData {
    Money RedCoin;
    int WxCoin = 0;

    void Fields(RecordIo& io) { io("error", error)("RedCoin", RedCoin)("WxCoin", WxCoin, 0, kMostDiamonds); }
};

struct InterBtnHomeReceiveData : BaseNetReceiveData {
    int wxCoin = 0;
    Money redCoin;

    void Fields(RecordIo& io) {
        io("error", error)("wxCoin", wxCoin, 0, kMostDiamonds)("redCoin", redCoin, MoneyUnit::kWholeYuan);
    }
};

struct InterBtnGetReceiveData : BaseNetReceiveData {
    int wxCoin = 0;
    Money redCoin;

    void Fields(RecordIo& io) {
        io("error", error)("wxCoin", wxCoin, 0, kMostDiamonds)("redCoin", redCoin, MoneyUnit::kWholeYuan);
    }
};

struct TaskRewardStateData {
    int PassState = 0;
    int ClearState = 0;
    int PassCount = 0;
    int ClearCount = 0;

    void Fields(RecordIo& io) {
        io("PassState", PassState)("ClearState", ClearState)("PassCount", PassCount)("ClearCount", ClearCount);
    }
};

struct TaskRewardStateReceiveData : BaseNetReceiveData {
    std::map<int, TaskRewardStateData> rewardState;  // By the row of the task table.

    void Fields(RecordIo& io) { io("error", error)("rewardState", rewardState); }
};

struct TaskGetRewardReceiveData : BaseNetReceiveData {
    int wxCoin = 0;

    void Fields(RecordIo& io) { io("error", error)("wxCoin", wxCoin, 0, kMostDiamonds); }
};

struct GetPayRedReceiveData : BaseNetReceiveData {
    Money reward;

    void Fields(RecordIo& io) { io("error", error)("reward", reward); }
};

struct GetInflateRedRewardReceiveData : BaseNetReceiveData {
    Money addRedCoin;

    void Fields(RecordIo& io) { io("error", error)("addRedCoin", addRedCoin); }
};

struct QuanYiNormalGetReceiveData : BaseNetReceiveData {
    Money currentRedCoin;

    void Fields(RecordIo& io) { io("error", error)("currentRedCoin", currentRedCoin); }
};

struct QuanYiVideoGetReceiveData : BaseNetReceiveData {
    Money currentRedCoin;

    void Fields(RecordIo& io) { io("error", error)("currentRedCoin", currentRedCoin); }
};

struct HorseRunItem {
    std::string nickName;
    std::string avatarUrl;
    int count = 0;
    Money reward;

    void Fields(RecordIo& io) {
        io("nickName", nickName)("avatarUrl", avatarUrl)("count", count)("reward", reward, MoneyUnit::kWholeYuan);
    }
};

// Nothing asks for it at present.
struct HorseRunReceiveData : BaseNetReceiveData {
    int peopleCount = 0;
    float avgeCount = 0;
    Money avgeReward;
    std::vector<HorseRunItem> list;

    void Fields(RecordIo& io) {
        io("error", error)("peopleCount", peopleCount)("avgeCount", avgeCount)("avgeReward", avgeReward);
        io("list", list);
    }
};

// No path answers with it at present.
struct GetEliminateRedReceiveData : BaseNetReceiveData {
    int eliminateCount = 0;

    void Fields(RecordIo& io) { io("error", error)("eliminateCount", eliminateCount); }
};

}  // namespace tessaly
