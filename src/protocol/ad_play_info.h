#pragma once

#include <string>

namespace tessaly {

class RecordIo;

// One impression of an ad, as the host reports it. The game server is told of it under the same keys.
struct AdPlayInfo {
    std::string sourceId;
    double ecpm = 0;
    std::string stgId;
    int adSourceType = 0;  // An AdSourceType of the SDK.
    int adPositionType = 0;
    std::string sessionId;
    std::string adCodeId;
    std::string adAppPackageName;
    bool isRewardVerify = false;
    bool isSameResource = false;
    bool isClick = false;

    void Fields(RecordIo& io);
};

}  // namespace tessaly
