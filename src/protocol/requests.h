#pragma once

#include <string>

#include "platform/base/record.h"
#include "protocol/ad_play_info.h"
#include "protocol/money.h"

// The bodies of the requests. Each member is a wire key, misspellings included. The client appends the four keys
// openId, gameId, marketingPlatform and timeStramp, so no body holds one of them. An eCPM is the ad network's figure,
// not money of the player's, and stays a double.
namespace tessaly {

struct RequestEmptyData {
    void Fields(RecordIo&) {}
};

// A request that is sent again on purpose, with the id of the first, so that the server applies it once. The client
// gives every other request an id of its own.
struct RequestOnceData {
    std::string requestId;

    void Fields(RecordIo& io) { io("requestId", requestId); }
};

struct RequestUserLoginData {
    std::string token;  // The client's public RSA key.
    std::string tavoUserId;
    bool isdebug = false;

    void Fields(RecordIo& io) { io("token", token)("tavoUserId", tavoUserId)("isdebug", isdebug); }
};

// The device and the channel, copied from the host's data.
struct RequestRundleData {
    int channelCode = 0;
    int apkChannelCode = 0;
    int umsGroup = 0;
    std::string tavoUserId;
    std::string marketName;
    std::string signatureD;
    std::string shumengId;
    std::string oaid;
    std::string imei;
    std::string androidId;
    std::string packageName;
    std::string versionName;
    std::string phoneModel;
    std::string phoneBrand;
    std::string bd_did;
    std::string scId;
    std::string gyId;

    void Fields(RecordIo& io) {
        io("channelCode", channelCode)("apkChannelCode", apkChannelCode)("umsGroup", umsGroup);
        io("tavoUserId", tavoUserId)("marketName", marketName)("signatureD", signatureD)("shumengId", shumengId);
        io("oaid", oaid)("imei", imei)("androidId", androidId)("packageName", packageName);
        io("versionName", versionName)("phoneModel", phoneModel)("phoneBrand", phoneBrand)("bd_did", bd_did);
        io("scId", scId)("gyId", gyId);
    }
};

// The revenue of one ad that was shown, or only loaded.
struct RequestGameAdInfoData : AdPlayInfo {
    bool isPreLoad = false;

    void Fields(RecordIo& io) {
        AdPlayInfo::Fields(io);
        io("isPreLoad", isPreLoad);
    }
};

struct RequestClearRedData {
    int type = 0;  // 0 claims without a video, 1 after one.

    void Fields(RecordIo& io) { io("type", type); }
};

struct RequestMatchClearData {
    int type = 0;  // The gem of the completed box.

    void Fields(RecordIo& io) { io("type", type); }
};

struct RequestCashMainGetVideoValue {
    double videoValue = 0;  // The highest eCPM of the loaded reward ads, or -1.

    void Fields(RecordIo& io) { io("videoValue", videoValue); }
};

struct RequestStartVideoData {
    int type = 0;  // A VideoEndType.

    void Fields(RecordIo& io) { io("type", type); }
};

struct RequestEndVideoData {
    int type = 0;  // A VideoEndType.
    std::string extraParam;

    void Fields(RecordIo& io) { io("type", type)("extraParam", extraParam); }
};

struct RequestAlipayRTAStateData {
    std::string OAID;

    void Fields(RecordIo& io) { io("OAID", OAID); }
};

struct RequestWeiXinBindData {
    std::string wxOpenId;
    std::string unionId;
    std::string nickName;
    std::string avatarUrl;

    void Fields(RecordIo& io) {
        io("wxOpenId", wxOpenId)("unionId", unionId)("nickName", nickName)("avatarUrl", avatarUrl);
    }
};

// No path takes it at present.
struct RequestTolvarAnswerData {
    int answer = 0;
    int isOk = 0;
    int level = 0;

    void Fields(RecordIo& io) { io("answer", answer)("isOk", isOk)("level", level); }
};

struct RequestBindAlipayData {
    std::string authCode;

    void Fields(RecordIo& io) { io("authCode", authCode); }
};

struct RequestSignStateData {
    int signTye = 0;  // 0 after a payment, 1 after a signing.

    void Fields(RecordIo& io) { io("signTye", signTye); }
};

struct RequestCashTestData {
    Money money;

    void Fields(RecordIo& io) { io("money", money); }
};

struct RequestReducePropData {
    int index = 0;

    void Fields(RecordIo& io) { io("index", index); }
};

struct RequestDiamondAddPropData {
    int type = 0;  // The prop's index.

    void Fields(RecordIo& io) { io("type", type); }
};

struct RequestTaskRewardData {
    int taskType = 0;
    int taskId = 0;

    void Fields(RecordIo& io) { io("taskType", taskType)("taskId", taskId); }
};

struct RequestPayRedData {
    int redType = 0;

    void Fields(RecordIo& io) { io("redType", redType); }
};

}  // namespace tessaly
