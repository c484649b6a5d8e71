#pragma once

#include <functional>
#include <string>

namespace tessaly {

class RecordIo;

// What the host tells the game at launch. It is full of device identifiers: never log it.
struct TavoGlobalData {
    bool debug = false;
    std::string gameid;
    std::string gameName;
    std::string hotupdateurl;
    std::string versionCode;
    std::string versionName;
    std::string userId;
    std::string deviceId;
    std::string signatureD;
    bool isNatureChannel = false;
    int channelCode = 0;
    int apkChannelCode = 0;
    int stationInOut = 0;
    std::string marketingPlatform;
    std::string gameserverurl;
    std::string packageName;
    std::string oaid;
    std::string shumengId;
    bool isBindWx = false;
    int umsGroup = 0;  // The player's A/B group.
    std::string imei;
    std::string androidId;
    std::string phoneModel;
    std::string phoneBrand;
    std::string bd_did;
    std::string scId;
    std::string gyId;
    std::string authorizationToken;

    void Fields(RecordIo& io);
};

// The apkChannelCode of a host that ships without ads.
inline constexpr int kAdFreeChannel = 70;

using CompleteDelegate = std::function<void(const TavoGlobalData&)>;

struct UserInfoData {
    std::string nickName;
    std::string iconUrl;
    int sex = 0;

    void Fields(RecordIo& io);
};

// An account on an outside login platform. It holds an access token: never log it.
struct PlatformData {
    std::string type;
    std::string openId;
    std::string unionId;
    std::string accessToken;
    int expireIn = 0;
    bool hasBindBefore = false;
    UserInfoData userInfo;

    void Fields(RecordIo& io);
};

}  // namespace tessaly
