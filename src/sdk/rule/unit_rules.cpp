/*
 * Keeps each rule's units in step with the remote configuration and turns requests to load or show
 * an ad into bridge calls that name a unit. init() subscribes and reads the list, and OnConfig()
 * replaces it on each delivery and makes up for a waiting load-ahead. A Show whose request has no
 * code takes a unit from that list and goes out as a copy made by ForPickedUnit.
 */
#include "sdk/rule/unit_rules.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "framework/core/app.h"
#include "framework/core/log_util.h"
#include "framework/events/event_manager.h"
#include "platform/base/record.h"
#include "sdk/bridge/ad_records.h"
#include "sdk/tavo_config.h"

namespace tessaly {
namespace {

template <class Info>
Info WithCode(Info info, const std::string& code) {
    info.Code = code;
    return info;
}

// The caller's request for a unit that `rule` has picked. An error of that unit is the rule's, so it is only logged.
template <class Info>
Info ForPickedUnit(const char* rule, const Info& info, const std::string& code) {
    Info request = WithCode(info.Clone(), code);
    // The lambda keeps `rule` as a bare pointer, so it must outlive the request; the callers pass
    // string literals. `code` is copied.
    request.Error = [rule, code] { LogUtil::Log(fmt::format("{}::showNext::error->{}", rule, code)); };
    LogUtil::Log(fmt::format("{}::_showNext->{}", rule, code));
    return request;
}

}  // namespace

void UnitRule::init() {
    // Subscribing does not bring back an event that was raised earlier, so the direct call below
    // picks up a configuration that is already there.
    App::GetSystem<IEventManager>()->Subscribe(EventDefine::TAVO_UMSCONFIG_SUCCESS,
                                               subscription.Guard([this] { OnConfig(); }));
    OnConfig();
}

void UnitRule::OnConfig() {
    // The whole list is replaced, which ends pointers from UnitAt(). A missing or unreadable list
    // empties it instead of keeping the old units.
    defaultlist = ReadUnits().value_or(AdUnits{});
    // A load that was already issued is not repeated when another configuration arrives.
    if (preloadstate == PreloadState::Waiting) LoadAhead();
}

void UnitRule::LoadAhead() {
    // With no units, PreLoad leaves the state at Waiting; a delivery that brings two units then
    // loads the first and moves it to Issued.
    preloadstate = defaultlist.empty() ? PreloadState::Waiting : PreloadState::Issued;
    if (preloadstate == PreloadState::Issued) Load(defaultlist.front().code);
}

const ConfigAdBean* UnitRule::UnitAt(int position) const {
    if (defaultlist.empty()) return nullptr;
    // With three units, position 2 gives the third, while 3 and -1 both give the first. std::ssize
    // keeps the comparison signed.
    return &defaultlist[position >= 0 && position < std::ssize(defaultlist) ? position : 0];
}

void BannerRule::Load(const std::string& code) {
    bridge.LoadBannerAd(WithCode(BannerAdInfo{}, code));
}

void BannerRule::Show(const BannerAdInfo& info) {
    if (!info.Code.empty()) {
        bridge.ShowBannerAd(info);
    } else if (const ConfigAdBean* unit = UnitAt(0)) {
        bridge.ShowBannerAd(ForPickedUnit("BannerRule", info, unit->code));
    }
}

void BannerRule::CloseAll() {
    bridge.HideBannerAd(nullptr);
}

void ExpressRule::Load(const std::string& code) {
    bridge.LoadExpressAd(WithCode(ExpressAdInfo{}, code));
}

void ExpressRule::Show(const ExpressAdInfo& info) {
    if (!info.Code.empty()) {
        // A first unit with an empty code counts as no unit here, so nothing is shown.
        bridge.ShowExpressAd(info);
    } else if (const ConfigAdBean* unit = UnitAt(0); unit != nullptr && !unit->code.empty()) {
        bridge.ShowExpressAd(ForPickedUnit("ExpressRule", info, unit->code));
    }
}

void ExpressRule::CloseAll() {
    bridge.HideExpressAd(nullptr);
}

void InterstitialRule::Load(const std::string& code) {
    bridge.LoadInterstitialAd(WithCode(InterstitialAdInfo{}, code));
}

void InterstitialRule::Show(const InterstitialAdInfo& info) {
    if (!info.Code.empty()) {
        bridge.ShowInterstitialAd(info);
        return;
    }
    if (Units().empty()) {
        LogUtil::LogWaring("InterstitialRule::showNext->广告位配置出错");
        return;
    }
    // `ecpm` is a ceiling, and list order decides. For ceilings 10, 30 and -1, an average of 20
    // picks 30 and an average of 50 picks -1. A negative unit placed early hides those after it.
    const auto serves = [this](const ConfigAdBean& unit) { return unit.ecpm < 0 || unit.ecpm >= account.EcpmAve(); };
    const auto found = std::ranges::find_if(Units(), serves);
    // back() needs the check for an empty list above.
    const ConfigAdBean& unit = found == Units().end() ? Units().back() : *found;
    bridge.ShowInterstitialAd(ForPickedUnit("InterstitialRule", info, unit.code));
}

void InterstitialRule::ShowByPosition(int positionId) {
    // Naming the unit makes Show() pass the request straight on, without the eCPM comparison.
    if (const ConfigAdBean* unit = UnitAt(positionId)) Show(WithCode(InterstitialAdInfo{}, unit->code));
}

void InterstitialRule::CloseAll() {
    LogUtil::LogWaring("InterstitialRule::CloseAll->暂未实现");
}

void RewardRule::Show(const RewardAdInfo& info) {
    LogUtil::Log(fmt::format("RewardRule::Show->RewardAdInfo({})", info.Code));
    if (!info.Code.empty()) {
        bridge.ShowRewardedVideoAd(info);
    } else if (const ConfigAdBean* unit = UnitAt(0)) {
        bridge.ShowRewardedVideoAd(ForPickedUnit("RewardRule", info, unit->code));
    }
}

void RewardRule::ShowByPosition(int positionId, const RewardAdInfo& info) {
    LogUtil::Log(fmt::format("RewardRule::_showNext->{} default: {}", positionId, ToJsonText(Units())));
    if (const ConfigAdBean* unit = UnitAt(positionId)) Show(WithCode(info, unit->code));
}

void FullVideoRule::PreLoad() {
    LogUtil::LogWaring("FullVideoRule::PreLoad->暂未实现");
}

void FullVideoRule::Show(const FullVideoAdInfo&) {
    LogUtil::LogWaring("FullVideoRule::Show->暂未实现");
}

}  // namespace tessaly
