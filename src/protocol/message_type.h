/*
 * Holds the request paths as constants, with Login choosing between the two login paths. Each
 * value is a pointer to a string literal, which lives as long as the program, so a caller may keep
 * it and frees nothing. Compare two paths by their text, for example as std::string_view, because
 * == on the pointers compares addresses. No path starts with a slash.
 */
#pragma once

// The paths of the game server. All but the two logins travel scrambled. A good reply is also published in the data
// store under its path.
namespace tessaly::MessageType {

inline constexpr const char* UserLogin = "userLoginQuanYi";
inline constexpr const char* UserDebugLogin = "userDebugLoginQuanYi";
inline constexpr const char* ReportAdInfo = "adInfo";
inline constexpr const char* SyncTavoData = "rundledata/syncTavoData";
inline constexpr const char* Home = "home";
inline constexpr const char* LevelInfo = "tolvar/levelinfo";
inline constexpr const char* GetClearRed = "tolvar/getClearRed";
// The name of a constant can differ from its text, so search for both when tracing a request: this
// one is "mainCashDrawPage", and VideoTimeOut is "timeoutVideoReward".
inline constexpr const char* MainCashInfo = "mainCashDrawPage";
inline constexpr const char* GetPropCount = "getPropCount";
inline constexpr const char* ReducePropCount = "reducePropCount";
inline constexpr const char* ResetPropCount = "resetPropCount";
inline constexpr const char* RePlay = "tolvar/rePlay";
inline constexpr const char* StartVideo = "startVideo";
inline constexpr const char* EndVideo = "endVideo";
inline constexpr const char* HeartBeat = "heartBeat";
inline constexpr const char* MainCashOutAlipay = "mainCashDrawAlipay";
inline constexpr const char* MainCashGetVideoValue = "getVideoValue";
inline constexpr const char* VideoTimeOut = "timeoutVideoReward";
inline constexpr const char* GetAliPayRTAState = "alipay/getAliPayRTAState";
inline constexpr const char* DrawAlipayRTA = "alipay/drawAlipayRTA";
inline constexpr const char* BindWeiXin = "bind/bindWX";
// The sign paths lie under two prefixes: this one and SignHomePage under "alipay/", but
// GetSignInfo, GetSignState and HadSign under "quanYi/".
inline constexpr const char* SignDrawByDay = "alipay/signDrawByDay";
inline constexpr const char* SignHomePage = "alipay/signHomePage";
inline constexpr const char* InterBtnRewardHome = "redbag/interBtnRewardHome";
inline constexpr const char* GetInterBtnFreeReward = "redbag/getInterBtnFreeReward";
inline constexpr const char* GetHorseRunList = "rank/getHorseRunList";
inline constexpr const char* DiamondAddProp = "diamondAddProp";
inline constexpr const char* TaskRewardState = "task/getRewardState";
inline constexpr const char* TaskGetReward = "task/getReward";
// Shares the "redbag/" prefix with InterBtnRewardHome and GetInterBtnFreeReward, whereas GetRed is
// under "quanYi/".
inline constexpr const char* GetAppleRedByFree = "redbag/getAppleRedByFree";
inline constexpr const char* GetSignInfo = "quanYi/getSignInfo";
inline constexpr const char* GetPayInfo = "quanYi/getPayInfo";
inline constexpr const char* GetAuthInfo = "quanYi/getAuthInfo";
inline constexpr const char* GetVideoReward = "quanYi/getVideoReward";
inline constexpr const char* GetNoVideoReward = "quanYi/getNoVideoReward";
inline constexpr const char* GetExpansionRedReward = "quanYi/getExpansionRedReward";
inline constexpr const char* GetSignState = "quanYi/getSignState";
// The 2 belongs to the path itself, here and in Answer2.
inline constexpr const char* PassLevel2 = "tolvar/passLevel2";
inline constexpr const char* Answer2 = "tolvar/answer2";
inline constexpr const char* BindAlipay = "bind/bindAlipay";
inline constexpr const char* GetRed = "quanYi/getRed";
inline constexpr const char* HadSign = "quanYi/hadSign";
inline constexpr const char* CashTest = "cashTest";

// The login that goes with the host's debug flag.
[[nodiscard]] constexpr const char* Login(bool debug) {
    // Login(true) gives "userDebugLoginQuanYi".
    return debug ? UserDebugLogin : UserLogin;
}

}  // namespace tessaly::MessageType
