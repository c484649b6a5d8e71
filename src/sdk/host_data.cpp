#include "sdk/host_data.h"

#include "platform/base/record.h"

namespace tessaly {

void TavoGlobalData::Fields(RecordIo& io) {
    io("debug", debug);
    io("gameid", gameid);
    io("gameName", gameName);
    io("hotupdateurl", hotupdateurl);
    io("versionCode", versionCode);
    io("versionName", versionName);
    io("userId", userId);
    io("deviceId", deviceId);
    io("signatureD", signatureD);
    io("isNatureChannel", isNatureChannel);
    io("channelCode", channelCode);
    io("apkChannelCode", apkChannelCode);
    io("stationInOut", stationInOut);
    io("marketingPlatform", marketingPlatform);
    io("gameserverurl", gameserverurl);
    io("packageName", packageName);
    io("oaid", oaid);
    io("shumengId", shumengId);
    io("isBindWx", isBindWx);
    io("umsGroup", umsGroup);
    io("imei", imei);
    io("androidId", androidId);
    io("phoneModel", phoneModel);
    io("phoneBrand", phoneBrand);
    io("bd_did", bd_did);
    io("scId", scId);
    io("gyId", gyId);
    io("authorizationToken", authorizationToken);
}

void UserInfoData::Fields(RecordIo& io) {
    io("nickName", nickName)("iconUrl", iconUrl)("sex", sex);
}

void PlatformData::Fields(RecordIo& io) {
    io("type", type);
    io("openId", openId);
    io("unionId", unionId);
    io("accessToken", accessToken);
    io("expireIn", expireIn);
    io("hasBindBefore", hasBindBefore);
    io("userInfo", userInfo);
}

}  // namespace tessaly
