/*
 * Counts clears and idle seconds towards limits from the remote configuration, and asks ADManager
 * for an interstitial when a count reaches its limit. Clears come in through AddMergeCNT; seconds
 * come from a timer that StartInterAdLoop sets up, and a tap on the stage puts them back to zero.
 * A limit of zero means off, and is looked up again at the next call.
 */
#include "game/ads/auto_ad_mgr.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "framework/core/log_util.h"
#include "framework/timers/time_manager.h"
#include "game/ads/ab_group_mgr.h"
#include "game/ads/ad_manager.h"
#include "game/state/game_mgr.h"
#include "platform/base/json.h"
#include "platform/base/record.h"
#include "platform/toolkit/stage.h"
#include "sdk/tavo.h"

namespace tessaly {
namespace {

// A number from the entry of the player's marketing platform, or else of "0". Zero when there is none above zero.
int ChannelSetting(const std::string& key) {
    const Json* channels = Tavo::TavoConfig().Find("interad_channel");
    if (channels == nullptr || Tavo::GlobalData() == nullptr) return 0;
    auto channel = channels->find(Tavo::GlobalData()->marketingPlatform);
    if (channel == channels->end()) channel = channels->find("0");
    if (channel == channels->end() || !channel->contains(key)) return 0;

    int value = 0;
    try {
        ReadJson(channel->at(key), value);
    } catch (const JsonError& error) {
        LogUtil::LogError(fmt::format("{}->{}: {}", AutoAdMgr::TAG, key, error.what()));
    }
    return std::max(value, 0);
}

void CountTowards(int& count, int limit, int positionID) {
    // With a limit of 3, two calls only count and the third shows the ad. The count starts over
    // before the request, so an interstitial that is refused still costs a full round.
    if (++count < limit) return;
    count = 0;
    ADManager::ShowInterstitial(positionID);
}

}  // namespace

void AutoAdMgr::AddMergeCNT() {
    if (mergeMax == 0) mergeMax = ChannelSetting("interad_mergecnt");
    LogUtil::Log(fmt::format("{}::AddMergeCNT-> {}", TAG, mergeMax));
    if (mergeMax > 0) CountTowards(mergeCNT, mergeMax, InterstitialAdPositionID::WinShowCount);
}

void AutoAdMgr::StartInterAdLoop() {
    // A limit above zero means that the timer and the tap handler are in place; adding them again
    // would count each second twice.
    if (checkTimeMax1 > 0 || GameMgr::Instance().RemoteData().Level() <= 1) return;
    checkTimeMax1 = ChannelSetting("interad_loopdelay");
    LogUtil::Log(fmt::format("{}::StartInterAdLoop-> {}", TAG, checkTimeMax1));
    if (checkTimeMax1 == 0) return;
    Tavo::Rule().InterstitialRule().PreLoad();
    TimeManager::Start(TimeManager::kForever, 1.0F, {this, &AutoAdMgr::CheckSmallCash});
    toolkit::Stage::Current().Root().OnClick().Add({this, &AutoAdMgr::TouchedRoot});
}

void AutoAdMgr::CheckSmallCash() {
    if (ABGroupMgr::Instance().getConfigByKey(ABGroupKey::SHIJIANCHAPING) == 1) return;
    CountTowards(checkTimeCnt1, checkTimeMax1, InterstitialAdPositionID::TimeLoop);
}

}  // namespace tessaly
