#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/json.h"
#include "platform/base/record.h"
#include "protocol/base_net_receive_data.h"
#include "protocol/money.h"

// The replies about levels and props. Each member is a wire key. A Money is a number of yuan on the wire; a "wxCoin" is
// a diamond.
namespace tessaly {

// The windows that may follow a won level.
enum class EWinType {
    CashMain = 1,
    PassLevel = 2,
    NewPlayer = 3,
    APPLELEVEL = 4,
    AppleRed = 6,
    LevelTurnTable = 7,
    OTHER = 999
};

// A good reply names a count of levels as a whole JSON number of at least 1; one that sends it in text, or not at all,
// is a bad reply. Whether its level has a map is for the level screen to judge.
struct LevelInfoNetReceiveData : BaseNetReceiveData {
    int level = 0;
    int levelCount = 0;

    void Fields(RecordIo& io) {
        io("error", error)("level", level)("levelCount", levelCount, NumberOnly{1, kLastLevel});
        if (io.Reading() && Success() && levelCount == 0) throw JsonError("levelCount: no count of levels is named");
    }
};

// Both amounts are what the clear won.
struct MatchClearReceiveData : BaseNetReceiveData {
    Money currentRedCoin;
    int currentWxCoin = 0;
    int cache = 0;      // 1 offers the clear's red packet in place of the credit.
    int showVideo = 0;  // Not 0 when that packet has a video button.
    // What that packet's video claim pays in all, when the server names it. The two above are its plain claim.
    std::optional<Money> videoRedCoin;
    std::optional<int> videoWxCoin;

    void Fields(RecordIo& io) {
        io("error", error)("currentRedCoin", currentRedCoin)("currentWxCoin", currentWxCoin, 0, kMostDiamonds);
        io("cache", cache)("showVideo", showVideo)("videoRedCoin", videoRedCoin);
        io("videoWxCoin", videoWxCoin, 0, kMostDiamonds);
    }
};

struct PassLevelNetReceiveData : BaseNetReceiveData {
    Money uMoney;
    int level = 0;  // The next level.
    std::vector<EWinType> gameWinList;
    std::vector<EWinType> overWinList;
    std::map<int, std::map<std::string, RawJson>> winParamMap;  // The named values of each EWinType.

    void Fields(RecordIo& io) {
        io("error", error)("uMoney", uMoney)("level", level)("gameWinList", gameWinList)("overWinList", overWinList);
        io("winParamMap", winParamMap);
    }
};

struct RePlayReceiveData : BaseNetReceiveData {
    Money currentRedCoin;  // The balance after the restart.

    void Fields(RecordIo& io) { io("error", error)("currentRedCoin", currentRedCoin); }
};

// One entry for each prop.
struct PropReceiveData : BaseNetReceiveData {
    std::vector<int> getPropCount;      // Obtained on this board.
    std::vector<int> currentPropCount;  // Held.
    std::vector<int> maxCount;          // The limit of getPropCount.

    void Fields(RecordIo& io) {
        io("error", error)("getPropCount", getPropCount)("currentPropCount", currentPropCount)("maxCount", maxCount);
    }
};

struct DiamondReLifeReceiveData : BaseNetReceiveData {
    int wxCoin = 0;  // The balance after the purchase.

    void Fields(RecordIo& io) { io("error", error)("wxCoin", wxCoin, 0, kMostDiamonds); }
};

// No path answers with it at present.
struct ExtraGridStateReceiveData : BaseNetReceiveData {
    int state = 0;

    void Fields(RecordIo& io) { io("error", error)("state", state); }
};

// No path answers with it at present.
struct UnlockExtraGridReceiveData : BaseNetReceiveData {
    int wxCoin = 0;
    int unlock = 0;

    void Fields(RecordIo& io) { io("error", error)("wxCoin", wxCoin)("unlock", unlock); }
};

}  // namespace tessaly
